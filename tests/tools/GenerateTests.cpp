// zodi-tool generate: the output for a seed is fixed, and every line is a sound problem.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardVMExtensions.h"
#include "board/Legality.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "board/Position.h"
#include "board/ProblemRules.h"
#include "board/ProblemTerms.h"
#include "board/Twins.h"

namespace zodi {
namespace {

namespace fs = std::filesystem;

// Runs the tool's generate command through the shell and checks what it prints. RunGenerate sends
// both output streams to files, reads them back and returns them with the exit status as a
// ToolRun. Lines and Fields then cut the output into rows and tab-separated columns, and Violation
// loads a printed position, solves it afresh and returns the first rule it breaks as text. The
// tests cover repeatable output, the soundness of each printed problem, and the refusal of bad
// options.
struct ToolRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arguments go into the shell command unquoted, so the shell splits them at spaces as it would
// typed ones; the paths are quoted and may hold spaces.
ToolRun RunGenerate(const std::string& arguments) {
    // The process id keeps test programs running side by side out of each other's files. Runs
    // within one process follow one another and can reuse the name.
    const fs::path dir = fs::temp_directory_path() / ("zodi-generate-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string command = std::string("'") + ZODI_TOOL_PATH + "' generate " + arguments + " >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    ToolRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be unpacked. -1
    // marks a shell that did not exit normally and cannot be mistaken for an exit code, which is
    // never negative.
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = ReadAll(dir / "out");
    run.Err = ReadAll(dir / "err");
    fs::remove_all(dir);
    return run;
}

// The newline that ends the text adds no empty last line: "a\nb\n" gives two lines, just as "a\nb"
// does.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// An empty column in the middle is kept, but one after the last tab is lost: "a\tb\t" gives two
// fields, not three.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

std::optional<PgnCoordinate> FindKing(const BoardVM& board, bool black) {
    for (const TileVM& tile : board.Tiles())
        if (Holds(tile.Piece, PgnChessPiece::King, black))
            return tile.Coordinates;
    return std::nullopt;
}

// Checks one generated position against the rules with the main board, solver and judge; empty when met.
std::string Violation(const std::string& fen, int minPieces, int maxPieces) {
    BoardVM board;
    PgnFenModel model(fen);
    LoadPosition(board, model);
    if (board.ActivePlayer != PgnPlayer::White)
        return "White is not to move";
    const int pieces = static_cast<int>(model.Pieces.size());
    if (pieces < minPieces || pieces > maxPieces)
        return "holds " + std::to_string(pieces) + " pieces";
    for (const auto& [square, piece] : model.Pieces)
        if (piece.Piece == PgnChessPiece::Pawn && (square.Row == 1 || square.Row == 8))
            return "pawn on " + square.ToSan();
    const std::optional<PgnCoordinate> white = FindKing(board, false), black = FindKing(board, true);
    // Must come before the distance check, which dereferences both kings.
    if (!white || !black)
        return "a king is missing";
    // Kings touch when rows and columns both differ by at most one: e1 and f2 do, e1 and e3 do
    // not.
    if (std::abs(white->Row - black->Row) <= 1 && std::abs(white->Col() - black->Col()) <= 1)
        return "kings next to each other";
    // The false asks for attacks by White. With White to move, a Black king already in check would
    // mean that Black had left it there.
    if (BoardVMExtensions::IsSquareAttacked(board, *black, false))
        return "Black is in check";

    const MateSolution solution = MateSolver::Solve(board);
    // A mate in one would cut the problem short, so it is refused however many keys there are.
    if (!solution.MatesInOne.empty())
        return "mate in one " + solution.MatesInOne.front().Command;
    if (solution.Keys.size() != 1)
        return std::to_string(solution.Keys.size()) + " keys";
    const std::string& key = solution.Keys.front().Command;
    // In chess notation + marks check, # mate and x a capture, so Qd7+ and Rxe5 are both refused
    // as keys.
    if (key.find_first_of("+#x") != std::string::npos)
        return "key " + key + " is not quiet";
    // The key is played on a copy because the judge below still needs the starting position. The
    // turn must pass to Black before the moves are counted, or they would be White's.
    auto after = MateAI::CopyBoard(board);
    MateAI::Play(*after, solution.Keys.front().Move);
    after->SwitchActivePlayer();
    if (MateAI::GetAvailableMovements(*after).size() < 2)
        return "Black has fewer than two replies to " + key;
    if (const std::string fault = ReachabilityFault(fen); !fault.empty())
        return fault;
    if (const std::string fault = GeneratedFault(JudgeProblem(board)); !fault.empty())
        return fault;
    return {};
}

TEST(GenerateTests, OutputDependsOnTheSeedAloneNotOnTheThreads) {
    const ToolRun one = RunGenerate("--pieces 6-7 --count 2 --seed 11 --threads 1");
    const ToolRun three = RunGenerate("--pieces 6-7 --count 2 --seed 11 --threads 3");
    const ToolRun other = RunGenerate("--pieces 6-7 --count 2 --seed 12 --threads 3");
    // Checked before the comparison, since two runs that failed without output would count as
    // equal.
    ASSERT_EQ(one.Status, 0) << one.Err;
    ASSERT_EQ(three.Status, 0) << three.Err;
    ASSERT_EQ(other.Status, 0) << other.Err;
    EXPECT_EQ(one.Out, three.Out);
    EXPECT_NE(one.Out, other.Out);
}

TEST(GenerateTests, EveryLineIsASoundUniqueKeyMateInTwo) {
    struct Case {
        int Min, Max;
        const char* Seed;
    };
    for (const Case& c : {Case{4, 5, "5"}, Case{6, 7, "5"}, Case{8, 8, "9"}}) {
        const std::string range = std::to_string(c.Min) + "-" + std::to_string(c.Max);
        SCOPED_TRACE(range);
        const ToolRun run = RunGenerate("--pieces " + range + " --count 3 --seed " + c.Seed + " --threads 2");
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::vector<std::string> lines = Lines(run.Out);
        // Two heading lines and the three problems asked for.
        ASSERT_EQ(lines.size(), 5U) << run.Out;
        // The heading leaves out the --threads option, without which runs on different numbers of
        // threads could not print the same text.
        EXPECT_EQ(lines[0], "# zodi-tool generate --pieces " + range + " --count 3 --seed " + c.Seed);
        EXPECT_EQ(lines[1], "fen\tpieces\tcandidate");
        // The set and the filter start afresh for each range, so problems are compared only within
        // one run. An insert that reports false means an earlier problem had the same solution
        // line.
        std::set<std::string> solutions;
        CopyFilter copies;
        for (std::size_t i = 2; i < lines.size(); ++i) {
            const std::vector<std::string> fields = Fields(lines[i]);
            ASSERT_EQ(fields.size(), 3U) << lines[i];
            EXPECT_EQ(Violation(fields[0], c.Min, c.Max), "") << fields[0];
            PgnFenModel fen(fields[0]);
            fen.AnalyzePieces();
            EXPECT_EQ(std::to_string(fen.Pieces.size()), fields[1]);
            EXPECT_EQ(copies.Admit(fields[0]), Copy::None) << fields[0];
            BoardVM board;
            LoadPosition(board, fields[0]);
            EXPECT_TRUE(solutions.insert(MateSolver::Solve(board).Movetext(false)).second) << fields[0];
        }
    }
}

// Only the prefix of the message is looked for, so rewording a message does not break this test.
TEST(GenerateTests, RefusesIncompleteOrBadOptions) {
    for (const char* arguments : {"--pieces 4-5 --count 3", "--pieces 5-4 --count 3 --seed 1",
                                  "--pieces 4-5 --count 0 --seed 1", "--pieces four --count 3 --seed 1",
                                  "--pieces 4-5 --count 3 --seed 1 --colour white", "--pieces 4-5 --count"}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = RunGenerate(arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("zodi-tool generate: "), std::string::npos) << run.Err;
    }
}

} // namespace
} // namespace zodi
