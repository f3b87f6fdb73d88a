/*
 * Builds one CLI11 parser holding the tool's commands, reads argv with it and runs the command
 * found. The Add functions register subcommands, bind their arguments to text values on the heap
 * and return Commands whose Run holds those values and converts or passes them on. RunCommandLine
 * sets the parser's defaults, collects the commands, parses, asks Given which one was read and
 * hands it to Run. A misfit the parser finds in a known command, or an exception out of a command,
 * ends as a message on standard error and the status 2.
 */
#include "tools/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "core/Errors.h"
#include "notation/PgnFenModel.h"
#include "tools/BuildDatabase.h"
#include "tools/ChessCommands.h"
#include "tools/DbCommands.h"
#include "tools/Generate.h"

namespace zodi::tool {

namespace {

// Printed for the tool as a whole: on standard output with status 0 when asked for, on standard
// error with status 2 when the command is unknown or absent. The help of a single command comes
// from the descriptions in the Add functions instead, so a changed option needs both texts
// changed.
const char* kUsage = R"(Usage: zodi-tool COMMAND [ARGUMENTS]

Chess queries (FEN positions in one quoted argument):
  moves FEN               every legal move of the side to move, one per line:
                          source, destination, promotion letter or -, notation
  perft FEN DEPTH [--divide]
                          number of legal move sequences of that length
  defence FEN             the defence chosen for the side to move, or none
  solve FEN               mate in one, mate in two (keys and main line), or no mate in 2
  book FEN                the full solution of a mate in two, White to move, as the
                          puzzle page shows it (key, variations, tries), or no mate in 2

Puzzle database maintenance (FILE is the database file):
  db create FILE          create the tables, or add the columns an older file lacks
  db import FILE PACKNAME PGNFILE
                          add every game of the PGN file to the pack, all or none
  db cleanup FILE         remove problems that repeat a position, keeping the lowest Id
  db renumber FILE        renumber problems to pack Id * 1000 + position and recount packs
  db validate FILE        solve every problem not yet validated and record the outcome;
                          prints the failures and exits with 1 if any fails
  db stats FILE           the packs with their problem, solved and validated counts
  db figures FILE         judge every problem and print, per pack and origin, its play,
                          keys, duals, near-copies, and the rating and effort of each tenth
  db build OUT.db --data DIR [--threads T] [--report FILE] [--terms FILE]
                          build the shipped database from the problem sources in DIR:
                          solve, select and order, import, clean up, renumber, validate;
                          exits with 1, leaving OUT.db untouched, if anything fails;
                          with --report, the full report goes to FILE and only its
                          summary line to standard output; with --terms, the rating
                          terms of every sound source problem go to FILE

Problem generator:
  generate --pieces MIN-MAX --count N --seed S [--threads T]
                          find N new mate-in-2 problems (one quiet key, no mate in one),
                          as TSV on standard output; the same seed gives the same output
  search --pieces MIN-MAX [--radius R] [--material UNITS] [--jobs N] [--threads T]
                          every problem of MIN to MAX units (at most 5), all units within
                          R files and ranks of the black king (7, the whole board, unless
                          given), one of each family of symmetric positions; as TSV on
                          standard output, the count of each test passed on standard error;
                          --material searches one set of units besides the kings (FEN
                          letters: QP, Rp), --jobs N only the first N material sets and
                          king squares

Options:
  -h, --help              show this text
  --version               show the version
)";

// One command as the parser holds it: its subcommand, what it runs once its line is read, and what
// it says when the line does not fit. The parser reads every value as text; the commands convert them
// and name a bad one.
struct Command {
    // Not unique: db and the commands under it all carry "db", so their error lines begin
    // "zodi-tool db:".
    std::string Name; // as its error lines name it
    CLI::App* App = nullptr;
    std::string Usage;      // for a missing argument, or any it does not take
    std::string Unexpected; // when given: said before the first argument it does not take
    std::function<int()> Run;
};

constexpr const char* kFen = "the position, in one quoted argument";

Command AddFenCommand(CLI::App& app, const std::string& name, const std::string& description,
                      int (*run)(const std::string&)) {
    // The parser's option writes into this string through a reference, long after this function
    // has returned. The copy of the pointer captured by Run keeps the string alive, so the Command
    // must exist until parsing is over.
    auto fen = std::make_shared<std::string>();
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("FEN", *fen, kFen)->type_name("")->required();
    // An unquoted FEN arrives as several words: the first fills FEN and the rest are left over,
    // which Run answers with this usage text because Unexpected is empty.
    return {name, sub, "expected a FEN position in one argument (quote it)", "", [=] { return run(*fen); }};
}

Command AddPerft(CLI::App& app) {
    struct Values {
        std::string Fen, Depth;
        bool Divide = false;
    };
    auto values = std::make_shared<Values>();
    CLI::App* sub = app.add_subcommand("perft", "number of legal move sequences of that length");
    sub->add_option("FEN", values->Fen, kFen)->type_name("")->required();
    sub->add_option("DEPTH", values->Depth, "the length, in half-moves")->type_name("")->required();
    sub->add_flag("--divide", values->Divide, "the count after each first move as well");
    return {"perft", sub, "perft needs a FEN position and a depth", "",
            [=] { return PerftCommand(values->Fen, values->Depth, values->Divide); }};
}

// The --pieces value MIN-MAX (or one number), each from 3 to most.
std::pair<int, int> PieceRange(const std::string& pieces, int most) {
    // "3-5" splits into "3" and "5". Without a dash, dash is npos, substr(0, npos) is the whole
    // text and the same number serves as both ends: "4" gives {4, 4}.
    const std::size_t dash = pieces.find('-');
    const int low = WholeNumber("--pieces", pieces.substr(0, dash), 3, most);
    const int high = WholeNumber("--pieces", dash == std::string::npos ? pieces : pieces.substr(dash + 1), 3, most);
    // Both ends are within bounds by now, but "5-3" still passes the two checks above.
    if (low > high)
        throw UsageError("--pieces needs MIN-MAX with MIN <= MAX: " + pieces);
    return {low, high};
}

Command AddGenerate(CLI::App& app) {
    struct Values {
        std::string Pieces, Count, Seed, Threads;
    };
    auto values = std::make_shared<Values>();
    CLI::App* sub = app.add_subcommand("generate", "find N new mate-in-2 problems (one quiet key, no mate in one), as "
                                                   "TSV on standard output; the same seed gives the same output");
    sub->add_option("--pieces", values->Pieces, "the number of units, kings included (3-32)")
        ->type_name("MIN-MAX")
        ->required();
    sub->add_option("--count", values->Count, "how many problems to find")->type_name("N")->required();
    sub->add_option("--seed", values->Seed, "the seed of the positions drawn")->type_name("S")->required();
    sub->add_option("--threads", values->Threads, "threads to search with (default: one per core)")->type_name("T");
    return {"generate", sub, "generate needs --pieces MIN-MAX --count N --seed S [--threads T]", "unknown option ",
            [=] {
                // Converted here and not while parsing, so that a UsageError is thrown inside
                // Run's try block and is reported under the command's name.
                GeneratorSettings settings;
                std::tie(settings.MinPieces, settings.MaxPieces) = PieceRange(values->Pieces, 32);
                settings.Count = WholeNumber("--count", values->Count, 1, 100000);
                // The upper bound is the largest 32-bit int, as WholeNumber works in int; the
                // lower bound 0 keeps the cast to unsigned from wrapping.
                settings.Seed = static_cast<std::uint64_t>(WholeNumber("--seed", values->Seed, 0, 2147483647));
                settings.Threads = ThreadCount(values->Threads);
                return Generate(settings);
            }};
}

Command AddSearch(CLI::App& app) {
    struct Values {
        std::string Pieces, Radius, Material, Jobs, Threads;
    };
    auto values = std::make_shared<Values>();
    CLI::App* sub = app.add_subcommand(
        "search", "every problem of MIN to MAX units, one of each family of symmetric positions, as TSV on standard "
                  "output; the count of each test passed on standard error");
    sub->add_option("--pieces", values->Pieces, "the number of units, kings included (at most 5)")
        ->type_name("MIN-MAX")
        ->required();
    sub->add_option("--radius", values->Radius,
                    "every unit within R files and ranks of the black king (7, the whole board, unless given)")
        ->type_name("R");
    sub->add_option("--material", values->Material, "one set of units besides the kings, as FEN letters (QP, Rp)")
        ->type_name("UNITS");
    sub->add_option("--jobs", values->Jobs, "only the first N material sets and king squares")->type_name("N");
    sub->add_option("--threads", values->Threads, "threads to search with (default: one per core)")->type_name("T");
    return {"search", sub, "search needs --pieces MIN-MAX [--radius R] [--material UNITS] [--jobs N] [--threads T]",
            "unknown option ", [=] {
                SearchSettings settings;
                std::tie(settings.MinPieces, settings.MaxPieces) = PieceRange(values->Pieces, 5);
                // Empty text stands for an option that was not given, so the default in
                // SearchSettings stays. Jobs is treated the same way below.
                if (!values->Radius.empty())
                    settings.Radius = WholeNumber("--radius", values->Radius, 1, 7);
                // K and k are missing from the list, so naming a king is refused: "QP" passes,
                // "KQ" does not. Empty text passes too, since find_first_not_of then returns npos.
                if (values->Material.find_first_not_of("PNBRQpnbrq") != std::string::npos)
                    throw UsageError("--material takes the units besides the kings as FEN letters: " +
                                     values->Material);
                settings.Material = values->Material;
                if (!values->Jobs.empty())
                    settings.Jobs = WholeNumber("--jobs", values->Jobs, 1, 1000000);
                settings.Threads = ThreadCount(values->Threads);
                return SearchProblems(settings);
            }};
}

// The db commands that take the database file alone.
void AddDbFileCommands(CLI::App* db, std::vector<Command>& commands) {
    using OnFile = int (*)(const std::string&);
    struct OnFileCommand {
        const char* Name;
        const char* Description;
        OnFile Run;
    };
    const OnFileCommand onFile[] = {
        {"create", "create the tables, or add the columns an older file lacks", DbCreate},
        {"cleanup", "remove problems that repeat a position, keeping the lowest Id", DbCleanUp},
        {"renumber", "renumber problems to pack Id * 1000 + position and recount packs", DbRenumber},
        {"validate",
         "solve every problem not yet validated and record the outcome; prints the failures and exits with 1 "
         "if any fails",
         DbValidate},
        {"stats", "the packs with their problem, solved and validated counts", DbStats},
        {"figures",
         "judge every problem and print, per pack and origin, its play, keys, duals, near-copies, and the "
         "rating and effort of each tenth",
         DbFigures}};
    for (const auto& [name, description, run] : onFile) {
        auto file = std::make_shared<std::string>();
        CLI::App* sub = db->add_subcommand(name, description);
        sub->add_option("FILE", *file, "the database file")->type_name("")->required();
        // run is a structured binding, and not every compiler or language standard lets a default
        // capture take one; run = run makes an ordinary copy.
        commands.push_back({"db", sub, std::string("usage: zodi-tool db ") + name + " FILE", "",
                            [=, run = run] { return run(*file); }});
    }
}

Command AddDbImport(CLI::App* db) {
    struct Import {
        std::string File, Pack, Pgn;
    };
    auto import = std::make_shared<Import>();
    CLI::App* sub = db->add_subcommand("import", "add every game of the PGN file to the pack, all or none");
    sub->add_option("FILE", import->File, "the database file")->type_name("")->required();
    sub->add_option("PACKNAME", import->Pack, "the pack's name")->type_name("")->required();
    sub->add_option("PGNFILE", import->Pgn, "the PGN file")->type_name("")->required();
    return {"db", sub, "usage: zodi-tool db import FILE PACKNAME PGNFILE", "",
            [=] { return DbImport(import->File, import->Pack, import->Pgn); }};
}

Command AddDbBuild(CLI::App* db) {
    struct Build {
        std::string Output, Data, Threads, Report, Terms;
    };
    auto build = std::make_shared<Build>();
    CLI::App* sub =
        db->add_subcommand("build", "build the shipped database from the problem sources in DIR: solve, select and "
                                    "order, import, clean up, renumber, validate; exits with 1, leaving OUT.db "
                                    "untouched, if anything fails");
    sub->add_option("OUT.db", build->Output, "the database file to write")->type_name("")->required();
    sub->add_option("--data", build->Data, "the folder of the problem sources")->type_name("DIR")->required();
    sub->add_option("--threads", build->Threads, "threads to solve with (default: one per core)")->type_name("T");
    sub->add_option("--report", build->Report,
                    "the full report goes there and only its summary line to standard output")
        ->type_name("FILE");
    sub->add_option("--terms", build->Terms, "the rating terms of every sound source problem go there")
        ->type_name("FILE");
    // The braces fill BuildDatabase's argument by position, so their order must match its fields.
    // Report and Terms go on as empty text when their options are absent; only Threads is
    // converted.
    return {"db", sub, "db build needs OUT.db --data DIR [--threads T]", "unexpected argument ", [=] {
                return BuildDatabase(
                    {build->Output, build->Data, ThreadCount(build->Threads), build->Report, build->Terms});
            }};
}

// db and its commands; db alone, or with a word that is none of its commands, is the first.
std::vector<Command> AddDbCommands(CLI::App& app) {
    CLI::App* db = app.add_subcommand("db", "puzzle database maintenance (FILE is the database file)");
    // Lets "db foo" get through the parser with foo left over, so that Run can name the unknown
    // word.
    db->allow_extras();
    // db goes in ahead of its commands, as Given takes the last parsed entry: for "db stats FILE"
    // both db and stats count as parsed, and stats has to win.
    std::vector<Command> commands = {
        {"db", db, "usage: zodi-tool db create|import|cleanup|renumber|validate|stats|figures FILE ...", "", nullptr}};
    AddDbFileCommands(db, commands);
    commands.push_back(AddDbImport(db));
    commands.push_back(AddDbBuild(db));
    return commands;
}

// The command whose line was being read, the innermost one: the db commands come after db.
const Command* Given(const std::vector<Command>& commands) {
    // Stays null when no command was reached, as for an empty line or for help, which is not in
    // the list.
    const Command* given = nullptr;
    for (const Command& command : commands)
        if (command.App->parsed())
            given = &command;
    return given;
}

// What the command says of a line that does not fit it.
std::string Misfit(const Command& command, const CLI::ParseError& error, const std::string& last) {
    // ArgumentMismatch is what CLI11 throws when an option lacks its value. "generate --pieces"
    // ends in the option itself and gives "missing value after --pieces"; "perft FEN" lacks a
    // required argument, a different error, and gets the usage line.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && last.starts_with("--"))
        return "missing value after " + last;
    return command.Usage;
}

int Report(const Command& command, const std::string& message) {
    std::cerr << "zodi-tool " << command.Name << ": " << message << '\n';
    return 2;
}

int Run(const Command& command) {
    const std::vector<std::string> extras = command.App->remaining();
    // The name alone does not tell bare db from its commands; the missing Run does. It must be
    // caught here, since calling an empty std::function throws.
    if (command.Name == "db" && !command.Run)
        return Report(command, extras.empty() ? command.Usage : "unknown db command " + Quote(extras.front()));
    // Leftovers are refused before the command starts, so a mistyped option never begins work on a
    // database. Only the first is named: for "--foo 4" that is "--foo".
    if (!extras.empty())
        return Report(command, command.Unexpected.empty() ? command.Usage : command.Unexpected + Cut(extras.front()));
    try {
        // The command's own status goes through unchanged, such as the 1 of a failed db validate;
        // only an exception becomes 2.
        return command.Run();
    } catch (const std::exception& e) {
        return Report(command, Described(e));
    }
}

// Every command on the parser, each with its own help, made by the parser from its description and options.
std::vector<Command> AddCommands(CLI::App& app) {
    std::vector<Command> commands = {
        AddFenCommand(app, "moves",
                      "every legal move of the side to move, one per line: source, destination, promotion letter "
                      "or -, notation",
                      Moves),
        AddPerft(app),
        AddFenCommand(app, "defence", "the defence chosen for the side to move, or none", Defence),
        AddFenCommand(app, "solve", "mate in one, mate in two (keys and main line), or no mate in 2", Solve),
        AddFenCommand(app, "book",
                      "the full solution of a mate in two, White to move, as the puzzle page shows it (key, "
                      "variations, tries), or no mate in 2",
                      Book),
        AddGenerate(app),
        AddSearch(app)};
    for (Command& command : AddDbCommands(app))
        commands.push_back(std::move(command));
    for (Command& command : commands) {
        // RunCommandLine takes the root's help flag away before the subcommands are made, so none
        // inherits one and each gets its own here.
        command.App->set_help_flag("-h,--help", "show this text");
        if (!command.Unexpected.empty())
            command.App->allow_extras();
    }
    return commands;
}

} // namespace

int WholeNumber(const std::string& option, const std::string& text, int low, int high) {
    int value = 0;
    try {
        value = ParseInt(text);
    } catch (const std::exception&) {
        throw UsageError(option + " needs a whole number: " + Quote(text));
    }
    // Both bounds are allowed values. "--radius 8" against 1 to 7 gives "--radius must be between
    // 1 and 7: 8".
    if (value < low || value > high)
        throw UsageError(option + " must be between " + std::to_string(low) + " and " + std::to_string(high) + ": " +
                         text);
    return value;
}

std::string Described(const std::exception& failure) {
    // The pointer form of dynamic_cast gives null for other exceptions instead of throwing, so
    // they fall through to their plain message.
    if (const auto* fen = dynamic_cast<const MalformedFenException*>(&failure))
        return std::string(fen->what()) + " (" + fen->Reason() + ")";
    return failure.what();
}

int ThreadCount(const std::string& text) {
    // hardware_concurrency may return 0 when the count is unknown; the max turns that into one
    // thread. The limit of 256 below applies to a given value only.
    if (text.empty())
        return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return WholeNumber("--threads", text, 1, 256);
}

int RunCommandLine(int argc, char** argv, const std::string& version) {
    CLI::App app("Chess queries and puzzle database maintenance", "zodi-tool");
    // The help text is the program's own (kUsage), for the whole tool and for no command alone.
    app.set_help_flag();
    // An ordinary flag, which parse merely records. A real CLI11 help flag would throw CallForHelp
    // and show the generated text in place of kUsage.
    bool help = false;
    app.add_flag("-h,--help", help);
    app.set_version_flag("--version", "zodi-tool " + version);
    // Zero commands is allowed so that an empty line gets past the parser and is answered at the
    // end with kUsage.
    app.require_subcommand(0, 1);
    app.allow_extras();
    // Subcommands copy the parent's settings when they are created, so this and allow_extras must
    // come before AddCommands. With TakeLast, "--seed 1 --seed 2" means 2 and is no error.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

    const std::vector<Command> commands = AddCommands(app);
    app.add_subcommand("help")->set_help_flag();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Reached by -h after a command, as the root has no help flag of its own; the root's
        // help() passes on to the selected subcommand. CallForHelp is itself a ParseError, so this
        // clause has to stand first.
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --version by throwing as well. Testing the count first means the version
        // is printed even when something else in the line does not fit.
        if (app.get_option("--version")->count() > 0) {
            std::cout << "zodi-tool " << version << '\n';
            return 0;
        }
        if (const Command* given = Given(commands))
            return Report(*given, Misfit(*given, e, argc > 1 ? argv[argc - 1] : ""));
        // No command was reached, so CLI11 prints its own message and chooses the status.
        return app.exit(e);
    }
    // Asked for help, the tool shows it whatever else was left over: "-h foo" prints kUsage with
    // status 0 and does not complain of foo.
    if (help || app.got_subcommand("help")) {
        std::cout << kUsage;
        return 0;
    }
    // Comes before Given is asked, so a stray word on the root stops a command that was also read.
    if (!app.remaining().empty()) {
        std::cerr << "zodi-tool: unknown command " << Quote(app.remaining().front()) << "\n" << kUsage;
        return 2;
    }
    if (const Command* given = Given(commands))
        return Run(*given);
    std::cerr << kUsage;
    return 2;
}

} // namespace zodi::tool
