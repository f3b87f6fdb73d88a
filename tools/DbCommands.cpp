/*
 * Carries out the db commands on one database file. Each entry point goes through OnFile, which
 * points the shared DatabaseService at the file, checks that it exists unless it may be created,
 * and adds the file name to errors; the functions in the unnamed namespace then work through that
 * service without seeing the path. Import reads and checks the whole PGN file before it adds
 * anything. Validation solves in parallel but reports and stores its outcomes afterwards on the
 * calling thread.
 */
#include "tools/DbCommands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "board/BoardVM.h"
#include "board/MateSolver.h"
#include "board/Position.h"
#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "notation/PGNParser.h"
#include "tools/ChessCommands.h"
#include "tools/CommandLine.h"
#include "tools/Parallel.h"
#include "tools/ProblemFigures.h"

namespace zodi::tool {

namespace {

// Bad input named by its file and record; reported as it stands.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Spaces alone count as blank, so a line that only looks empty still separates header from
// movetext.
bool IsBlank(const std::string& line) { return Trim(line).empty(); }

// One game of a PGN file, as the parser delimits it: header lines, a blank line, movetext lines and
// a blank line.
struct PgnChunk {
    std::string Text;
    // Counted from 1 at the first line that is not blank; ReadProblems puts it in its error
    // messages.
    int FirstLine = 0;
};

// Walks the text line by line, and each blank line flips between header and movetext; the one that
// closes movetext ends the game. For a header, a blank line, "1. Qa1", a blank line and another
// header, the first chunk ends at the second blank line and the next starts with the new header.
std::vector<PgnChunk> SplitGames(const std::string& data) {
    std::vector<PgnChunk> chunks;
    PgnChunk current;
    bool inMovetext = false;
    bool hasContent = false;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t end = data.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = data.size();
        const std::string line = data.substr(pos, end - pos);
        ++lineNumber;
        if (!hasContent && !IsBlank(line)) {
            hasContent = true;
            current.FirstLine = lineNumber;
        }
        // Line ends are rewritten as "\n", so the parser sees the same text whether the file used
        // CR, LF or both.
        current.Text += line + "\n";
        if (IsBlank(line)) {
            if (inMovetext) {
                // A blank line that closes nothing but blank lines adds no chunk.
                if (hasContent)
                    chunks.push_back(std::move(current));
                current = PgnChunk();
                hasContent = false;
            }
            inMovetext = !inMovetext;
        }
        pos = end + 1;
        // Takes CR LF as one line end. Otherwise the LF would read as an extra blank line,
        // flipping the state and throwing off the line numbers.
        if (end < data.size() && data[end] == '\r' && pos < data.size() && data[pos] == '\n')
            ++pos;
    }
    // Keeps a last game that is not followed by a blank line.
    if (hasContent)
        chunks.push_back(std::move(current));
    return chunks;
}

std::string ReadTextFile(const std::string& path) {
    std::error_code error;
    // The error_code form does not throw, so a missing path, a directory or an inaccessible file
    // all give the same message.
    if (!std::filesystem::is_regular_file(path, error))
        throw InputError(path + ": no such file");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that exists but cannot be opened leaves the stream failed without reaching its end.
    // An empty file passes and is turned down by ReadProblems instead.
    if (!in && !in.eof())
        throw InputError(path + ": cannot be read");
    return text.str();
}

// Every game of the file, checked: a position that analyses and a solution with numbered moves.
std::vector<PgnModel> ReadProblems(const std::string& path) {
    std::vector<PgnModel> problems;
    int index = 0;
    for (const PgnChunk& chunk : SplitGames(ReadTextFile(path))) {
        ++index;
        const std::string where =
            path + ": record " + std::to_string(index) + " (line " + std::to_string(chunk.FirstLine) + "): ";
        try {
            // SplitGames has already cut out a single game, so the first parsed model is the one
            // wanted.
            PgnModel model = PGNParser::Parse(chunk.Text).front();
            if (!model.FEN)
                throw InputError("no FEN tag");
            BoardVM board(BoardVM::Detached{});
            LoadPosition(board, *model.FEN);
            if (model.FEN->ActiveColor() != "w")
                throw InputError("White must be to move in " + Quote(model.FEN->Raw()));
            model.PiecesCount = static_cast<int>(model.FEN->Pieces.size());
            if (IsBlank(model.Movetext))
                throw InputError("no solution movetext");
            // Moves are resolved on a copy for the check alone; the model that is returned keeps
            // its movetext as parsed.
            PgnModel moves = model;
            moves.ResolveMoveText();
            if (moves.Moves.empty())
                throw InputError("no numbered move in the solution " + Quote(model.Movetext));
            problems.push_back(std::move(model));
        } catch (const std::exception& e) {
            throw InputError(where + Described(e));
        }
    }
    if (problems.empty())
        throw InputError(path + ": holds no problem");
    return problems;
}

// Empty when the problem validates: no mate in one, exactly one key, and the stored solution
// starts with the key, replays with the board's own notation and ends in mate.
std::string ValidationFailure(const PgnRecord& record) {
    try {
        BoardVM board(BoardVM::Detached{});
        PgnFenModel fen(record.FEN);
        LoadPosition(board, fen);
        const MateSolution solution = MateSolver::Solve(board, 2, true);
        if (!solution.MatesInOne.empty())
            return "mate in one: " + solution.MatesInOne.front().Command;
        if (solution.Keys.empty())
            return "no mate in two";
        // Two keys are enough to prove the failure, so just the first two are named.
        if (solution.Keys.size() > 1)
            return "more than one key: " + solution.Keys[0].Command + ", " + solution.Keys[1].Command;

        PgnModel model;
        model.Movetext = record.Solution;
        model.ResolveMoveText();
        // Flattens numbered moves into single plies, each move followed by its reply if it has
        // one: "1. Qa1 Kb8 2. Qa8#" gives three entries. The pointers refer into model, which must
        // stay unchanged while line is in use.
        std::vector<const PgnMoveModel*> line;
        for (const PgnMoveModel& move : model.Moves) {
            line.push_back(&move);
            if (move.CounterMove)
                line.push_back(move.CounterMove.get());
        }
        if (line.empty())
            return "no solution moves in " + Quote(record.Solution);
        for (const PgnMoveModel* move : line) {
            // Each ply is resolved against the board left by the plies before it, so the line must
            // be replayed in order on this one board.
            const Movement movement = board.ResolveMove(*move);
            HistoryEntry entry = board.MovePiece(movement.Source, movement.Destination, movement.Promotion);
            if (!entry)
                return "stored move " + Cut(move->Command()) + " cannot be played";
            // An exact text comparison, so a move that plays correctly but is spelled differently
            // from the board's notation still fails.
            if (entry->PgnCommand != move->Command())
                return "stored move " + Cut(move->Command()) + " is written " + entry->PgnCommand + " by the board";
        }
        if (line.front()->Command() != solution.Keys.front().Command)
            return "the solution starts with " + Cut(line.front()->Command()) + ", the key is " +
                   solution.Keys.front().Command;
        // The replay has matched every stored move with the board's notation, so a final '#' is
        // also what the board wrote.
        if (line.back()->Command().back() != '#')
            return "the solution does not end in mate";
        return {};
    } catch (const std::exception& e) {
        // A record that cannot be read or replayed becomes an ordinary failure text, so the other
        // problems are still checked.
        return e.what();
    }
}

void RequireDatabaseFile(const std::string& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw InputError(file + ": no such database file");
}

int Import(const std::string& packName, const std::string& pgnFile) {
    // Must finish before AddProblem: a bad record throws here while the pack is still untouched.
    const std::vector<PgnModel> problems = ReadProblems(pgnFile);
    DatabaseService::AddProblem(packName, problems);
    std::cout << "imported " << problems.size() << " problems into '" << packName << "'\n";
    return 0;
}

int CleanUp() {
    // CleanUp's effect is measured by counting the rows before and after it.
    const std::size_t before = DatabaseService::GetProblemRecords().size();
    DatabaseService::CleanUp();
    const std::size_t after = DatabaseService::GetProblemRecords().size();
    std::cout << "removed " << before - after << " problems that repeat a position\n";
    return 0;
}

int Renumber() {
    DatabaseService::FixCountsAndIndexes();
    std::cout << "renumbered " << DatabaseService::GetProblemRecords().size() << " problems in "
              << DatabaseService::GetGroups().size() << " packs\n";
    return 0;
}

// Checks the problems not yet validated on every core, then records every outcome in one transaction.
int Validate() {
    std::vector<PgnRecord> records = DatabaseService::GetProblemRecords();
    // Only rows marked true are dropped. Those recorded as failed stay in and are solved again on
    // each run.
    std::erase_if(records, [](const PgnRecord& record) { return record.Validated == true; });
    // One slot per record, sized beforehand: each job writes only its own index, so the threads
    // need no lock. An empty text means the problem passed.
    std::vector<std::string> failures(records.size());
    Parallel(records.size(), static_cast<int>(std::max(1U, std::thread::hardware_concurrency())),
             [&](std::size_t i) { failures[i] = ValidationFailure(records[i]); });
    std::vector<std::pair<int, bool>> outcomes;
    int failed = 0;
    // Printing waits until all jobs are done, so failures appear in record order whichever thread
    // finishes first.
    for (std::size_t i = 0; i < records.size(); ++i) {
        outcomes.emplace_back(records[i].Id, failures[i].empty());
        if (!failures[i].empty()) {
            ++failed;
            std::cout << "problem " << records[i].Id << ": " << failures[i] << '\n';
        }
    }
    // Failures are stored along with passes, before the status is decided.
    DatabaseService::SetProblemsAsValidated(outcomes);
    std::cout << "validated " << records.size() - static_cast<std::size_t>(failed) << " of " << records.size()
              << " problems\n";
    return failed ? 1 : 0;
}

int Stats() {
    struct Counts {
        int Problems = 0, Solved = 0, Validated = 0, Failed = 0;
    };
    std::map<int, Counts> counts;
    for (const PgnRecord& record : DatabaseService::GetProblemRecords()) {
        Counts& c = counts[record.GroupId];
        ++c.Problems;
        c.Solved += record.Solved;
        c.Validated += record.Validated == true;
        c.Failed += record.Validated == false;
    }
    // Starts with all rows and subtracts those of each known pack. With 10 rows and packs holding
    // 6 and 3, one problem is left over.
    int orphans = 0;
    for (const auto& [groupId, c] : counts)
        orphans += c.Problems;
    for (const GroupRecord& group : DatabaseService::GetGroups()) {
        // Indexing adds a zero entry for a pack without rows, so an empty pack is still printed.
        const Counts c = counts[group.Id];
        orphans -= c.Problems;
        std::cout << "pack " << group.Id << " '" << group.Name << "': " << group.ProblemsCount << " problems";
        // The stored count is shown first; the real number of rows appears only when the two
        // differ.
        if (c.Problems != group.ProblemsCount)
            std::cout << " (" << c.Problems << " rows)";
        std::cout << ", " << c.Solved << " solved, " << c.Validated << " validated, " << c.Failed
                  << " failed validation\n";
    }
    if (orphans)
        std::cout << orphans << " problems belong to no pack\n";
    return 0;
}

// Opens the file for the command; every command but create needs it to exist. A failure names the file.
int OnFile(const std::string& file, bool mayCreate, const std::function<int()>& command) {
    // Sets the service that the command functions use, so it has to come before the command runs.
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(file));
    try {
        if (!mayCreate)
            RequireDatabaseFile(file);
        return command();
    } catch (const InputError&) {
        // Must precede the general handler: InputError already names its file, and the database
        // path would otherwise be put in front of it, even for a fault in the PGN file.
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
}

} // namespace

// The one command that passes true, since its file need not exist yet.
int DbCreate(const std::string& file) {
    return OnFile(file, true, [] {
        DatabaseService::CreateIfNotExists();
        return 0;
    });
}

int DbImport(const std::string& file, const std::string& packName, const std::string& pgnFile) {
    return OnFile(file, false, [&] { return Import(packName, pgnFile); });
}

int DbCleanUp(const std::string& file) { return OnFile(file, false, CleanUp); }
int DbRenumber(const std::string& file) { return OnFile(file, false, Renumber); }
int DbValidate(const std::string& file) { return OnFile(file, false, Validate); }
int DbStats(const std::string& file) { return OnFile(file, false, Stats); }
int DbFigures(const std::string& file) {
    // The figures printer takes the path itself, so it is captured here; OnFile still supplies the
    // existence check and the error prefix.
    return OnFile(file, false, [&] { return PrintDatabaseFigures(file, std::cout); });
}

} // namespace zodi::tool
