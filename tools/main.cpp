// zodi-tool: command-line queries over the chess core and maintenance of the puzzle database.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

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
)";

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "-h" || command == "--help" || command == "help") {
        std::cout << kUsage;
        return 0;
    }
    try {
        if (command == "moves")
            return zodi::tool::Moves(args);
        if (command == "perft")
            return zodi::tool::PerftCommand(args);
        if (command == "defence")
            return zodi::tool::Defence(args);
        if (command == "solve")
            return zodi::tool::Solve(args);
        if (command == "generate")
            return zodi::tool::Generate(args);
        if (command == "db" && !args.empty() && args.front() == "build")
            return zodi::tool::BuildDatabase({args.begin() + 1, args.end()});
        if (command == "db")
            return zodi::tool::Db(args);
        std::cerr << "zodi-tool: unknown command '" << command << "'\n" << kUsage;
        return 2;
    } catch (const zodi::tool::UsageError& e) {
        std::cerr << "zodi-tool " << command << ": " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "zodi-tool " << command << ": " << e.what() << '\n';
        return 2;
    }
}
