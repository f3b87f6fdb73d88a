// zodi-tool: command-line queries over the chess core and maintenance of the puzzle database.

#include <CLI/CLI.hpp>

#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "notation/PgnFenModel.h"
#include "tools/BuildDatabase.h"
#include "tools/ChessCommands.h"
#include "tools/DbCommands.h"
#include "tools/Generate.h"

namespace {

const char* kUsage = R"(Usage: zodi-tool COMMAND [ARGUMENTS]

Chess queries (FEN positions in one quoted argument):
  moves FEN               every legal move of the side to move, one per line:
                          source, destination, promotion letter or -, notation
  perft FEN DEPTH [--divide]
                          number of legal move sequences of that length
  defence FEN             the defence chosen for the side to move, or none
  solve FEN               mate in one, mate in two (keys and main line), or no mate in 2

Puzzle database maintenance (FILE is the database file):
  db create FILE          create the tables, or add the columns an older file lacks
  db import FILE PACKNAME PGNFILE
                          add every game of the PGN file to the pack, all or none
  db cleanup FILE         remove problems that repeat a position, keeping the lowest Id
  db renumber FILE        renumber problems to pack Id * 1000 + position and recount packs
  db validate FILE        solve every problem not yet validated and record the outcome;
                          prints the failures and exits with 1 if any fails
  db stats FILE           the packs with their problem, solved and validated counts
  db build OUT.db --data DIR [--threads T]
                          build the shipped database from the problem sources in DIR:
                          solve, select and order, import, clean up, renumber, validate;
                          exits with 1, leaving OUT.db untouched, if anything fails

Problem generator:
  generate --pieces MIN-MAX --count N --seed S [--threads T]
                          find N new mate-in-2 problems (one quiet key, no mate in one),
                          as TSV on standard output; the same seed gives the same output

Options:
  -h, --help              show this text
  --version               show the version
)";

using Command = std::function<int(const std::vector<std::string>&)>;

int Db(const std::vector<std::string>& args) {
    if (!args.empty() && args.front() == "build")
        return zodi::tool::BuildDatabase({args.begin() + 1, args.end()});
    return zodi::tool::Db(args);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Chess queries and puzzle database maintenance", "zodi-tool");
    // The help text is the program's own; each command reads its arguments itself, exactly as given.
    app.set_help_flag();
    bool help = false;
    app.add_flag("-h,--help", help);
    app.set_version_flag("--version", std::string("zodi-tool ") + ZODI_VERSION);
    app.require_subcommand(0, 1);
    app.allow_extras();

    const std::vector<std::pair<std::string, Command>> commands = {
        {"moves", zodi::tool::Moves}, {"perft", zodi::tool::PerftCommand}, {"defence", zodi::tool::Defence},
        {"solve", zodi::tool::Solve}, {"generate", zodi::tool::Generate},  {"db", Db},
    };
    for (const auto& [name, run] : commands) {
        CLI::App* sub = app.add_subcommand(name);
        sub->set_help_flag();
        sub->prefix_command();
    }
    app.add_subcommand("help")->set_help_flag();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --version, or a malformed option before the command.
        return app.exit(e);
    }
    if (help || app.got_subcommand("help")) {
        std::cout << kUsage;
        return 0;
    }
    if (!app.remaining().empty()) {
        std::cerr << "zodi-tool: unknown command " << zodi::Quote(app.remaining().front()) << "\n" << kUsage;
        return 2;
    }
    for (const auto& [name, run] : commands) {
        const CLI::App* sub = app.get_subcommand(name);
        if (!sub->parsed())
            continue;
        try {
            return run(sub->remaining());
        } catch (const std::exception& e) {
            std::cerr << "zodi-tool " << name << ": " << e.what() << '\n';
            return 2;
        }
    }
    std::cerr << kUsage;
    return 2;
}
