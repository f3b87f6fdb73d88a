// zodi-tool db over a database file in a temporary folder.

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "notation/PgnMoveModel.h"
#include "tests/database/DatabaseFixture.h"

namespace zodi::testing {
namespace {

// Runs the tool's db commands as a separate process and checks them from two sides: the exit
// status and text that Tool() collects, and the rows that DatabaseService reads from the same
// database file inside the test process. The fixture owns the temporary folder and points the
// service at the database there; both tests begin with the create command on it. The expected
// statuses are 0 for success, 1 when validate finds a mismatch and 2 for refused input.
struct ToolRun {
    // Stays -1 when the command cannot be started or has no normal exit, so it cannot be mistaken
    // for a status that the tests expect.
    int status = -1;
    std::string output; // stdout and stderr
};

// The arguments reach the shell as they stand, so the caller must quote paths and names with
// spaces.
ToolRun Tool(const std::string& arguments) {
    ToolRun run;
    const std::string command = std::string("'") + ZODI_TOOL_PATH + "' db " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    // The output is drained before pclose: a child that fills the pipe would otherwise block or
    // lose its reader.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Keeps the shell from splitting or expanding the path, which must hold no single quote itself.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Two mate-in-2 problems; the second stores its mate without the "#" that the board writes.
const char* const kTwoProblems = R"([Event "Pack 1"]
[FEN "8/8/6B1/3N4/4R3/3k1N2/8/1K6 w - - 0 1"]

1. Ka2 Kc2 2. Re1# 1-0

[Event "Pack 1"]
[FEN "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1"]

1. Kf6 Kh6 2. Rh3 1-0

)";

class DbToolTest : public ::testing::Test {
protected:
    void SetUp() override { DatabaseService::Initialise(std::make_shared<FileDatabaseService>(db)); }
    void TearDown() override { DatabaseService::Initialise(nullptr); }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string file = folder.File(name);
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the tool opens the file.
        std::ofstream(file) << text;
        return file;
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it.
    std::string db = folder.File("puzzles.db");
};

TEST_F(DbToolTest, ImportRenumberStatsValidate) {
    const std::string pgn = Write("two.pgn", kTwoProblems);
    ASSERT_EQ(Tool("create " + Quoted(db)).status, 0);
    ToolRun run = Tool("import " + Quoted(db) + " 'Pack 1' " + Quoted(pgn));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(DatabaseService::GetProblemRecords().front().Id, 1);

    ASSERT_EQ(Tool("renumber " + Quoted(db)).status, 0);
    const std::vector<PgnRecord> rows = DatabaseService::GetProblemRecords();
    ASSERT_EQ(rows.size(), 2u);
    // Import numbered the rows from 1; renumber gives pack 1 the Ids from 1001.
    EXPECT_EQ(rows[0].Id, 1001);
    EXPECT_EQ(rows[1].Id, 1002);
    // Counted from the FEN, kings included: B, N, R, k, N, K make 6, and the second problem's k,
    // K, R, B make 4.
    EXPECT_EQ(rows[0].PiecesCount, 6);
    EXPECT_EQ(rows[1].PiecesCount, 4);
    EXPECT_EQ(rows[0].Solution, "1. Ka2 Kc2 2. Re1# 1-0");

    run = Tool("stats " + Quoted(db));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "pack 1 'Pack 1': 2 problems, 0 solved, 0 validated, 0 failed validation\n");

    run = Tool("validate " + Quoted(db));
    // The second problem's missing "#" is enough for status 1, while the first problem must go
    // unmentioned and still be marked.
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("problem 1002: stored move Rh3 is written Rh3# by the board"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("problem 1001"), std::string::npos) << run.output;
    // Read again from the file, because the tool changed it in its own process and rows still
    // holds the earlier values.
    EXPECT_EQ(DatabaseService::GetProblemRecords()[0].Validated, true);
    EXPECT_EQ(DatabaseService::GetProblemRecords()[1].Validated, false);

    run = Tool("stats " + Quoted(db));
    // Before validate both problems counted as neither validated nor failed; now 1001 is the one
    // validated and 1002 the one failed.
    EXPECT_EQ(run.output, "pack 1 'Pack 1': 2 problems, 0 solved, 1 validated, 1 failed validation\n");
}

TEST_F(DbToolTest, BadInputFailsNamingItAndAddsNothing) {
    ASSERT_EQ(Tool("create " + Quoted(db)).status, 0);
    const std::string good = Write("good.pgn", kTwoProblems);
    const std::string text = Write("text.db", "these are not the tables you are looking for, not at all.......\n");
    const std::string badFen =
        Write("bad-fen.pgn", std::string(kTwoProblems) + "[FEN \"8/8/8 w - - 0 1\"]\n\n1. Ka2\n");
    const std::string noFen = Write("no-fen.pgn", std::string(kTwoProblems) + "[Event \"x\"]\n\n1. Ka2\n");
    const std::string shortFen = Write("short-fen.pgn", "[FEN \"8/8/8/8/8/8/8/K6k w\"]\n\n1. Ka2\n");
    const std::string noMoves = Write("no-moves.pgn", "[FEN \"8/8/8/8/8/8/8/K6k w - - 0 1\"]\n\nKa2 Kh7\n");
    const std::string blackToMove =
        Write("black-to-move.pgn", "[FEN \"4k3/8/8/8/8/8/8/R3K3 b - - 0 1\"]\n\n1... Kd7 2. Ra7+\n");
    const std::string unreachable = Write("unreachable.pgn", "[FEN \"4k3/8/8/8/8/8/8/R3K2P w - - 0 1\"]\n\n1. Ra8#\n");
    std::string endless = "1. Ra2";
    // Each round adds 16 characters and brings rook and king back to the same squares, so the
    // moves stay playable and length is the fault. With the limit of 65536 that the message names,
    // 6 + 4096 * 16 = 65542 characters.
    while (endless.size() <= kMaxMovetextLength)
        endless += " Kd7 Ra1 Ke8 Ra2";
    const std::string tooLong = Write("too-long.pgn", "[FEN \"4k3/8/8/8/8/8/8/R3K3 w - - 0 1\"]\n\n" + endless + "\n");
    const std::string missing = folder.File("missing.pgn");
    const struct {
        std::string arguments;
        // A part of the output, searched for rather than compared whole.
        std::string message;
    } cases[] = {
        {"import " + Quoted(db) + " P " + Quoted(badFen), badFen + ": record 3 (line 11): FEN pieces error: 8/8/8"},
        {"import " + Quoted(db) + " P " + Quoted(noFen), noFen + ": record 3 (line 11): no FEN tag"},
        {"import " + Quoted(db) + " P " + Quoted(shortFen), shortFen + ": record 1 (line 1): "},
        {"import " + Quoted(db) + " P " + Quoted(noMoves), noMoves + ": record 1 (line 1): no numbered move"},
        {"import " + Quoted(db) + " P " + Quoted(blackToMove),
         blackToMove + ": record 1 (line 1): White must be to move in '4k3/8/8/8/8/8/8/R3K3 b - - 0 1'"},
        {"import " + Quoted(db) + " P " + Quoted(unreachable),
         unreachable + ": record 1 (line 1): FEN pieces error: a pawn on the first or last row"},
        {"import " + Quoted(db) + " P " + Quoted(tooLong),
         tooLong + ": record 1 (line 1): Movetext error: longer than 65536 characters: '1. Ra2 Kd7 Ra1 Ke8 Ra2"},
        {"import " + Quoted(db) + " P " + Quoted(missing), missing + ": no such file"},
        {"import " + Quoted(folder.File("absent.db")) + " P " + Quoted(good), "absent.db: no such database file"},
        {"stats " + Quoted(text), text + ": file is not a database"},
        {"validate " + Quoted(folder.File("absent.db")), "absent.db: no such database file"},
        {"import " + Quoted(db) + " P", "usage: zodi-tool db import FILE PACKNAME PGNFILE"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
    EXPECT_TRUE(DatabaseService::GetProblemRecords().empty());
    EXPECT_TRUE(DatabaseService::GetGroups().empty());
    // Neither import nor validate may create the database that it fails to find.
    EXPECT_FALSE(std::filesystem::exists(folder.File("absent.db")));
}

} // namespace
} // namespace zodi::testing
