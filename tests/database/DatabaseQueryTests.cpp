// Player-facing queries, row reading and connection failures, on real database files.

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "core/Errors.h"
#include "database/ProblemStanding.h"
#include "tests/database/DatabaseFixture.h"

namespace zodi::testing {
namespace {

using QueryTest = DatabaseTest;

// Pack 1 holds 1001 ... 1040; pack 2 holds 2001 and 2002, added in between.
class PackTest : public DatabaseTest {
protected:
    void SetUp() override {
        // The base class must run first: it registers the service and creates the tables that
        // AddPack and AddRow write to.
        DatabaseTest::SetUp();
        AddPack(1, "Pack 1", 40);
        AddPack(2, "Pack 2", 2);
        for (int i = 1; i <= 40; ++i) {
            AddRow(1000 + i, 1);
            if (i == 20) {
                AddRow(2001, 2);
                AddRow(2002, 2);
            }
        }
    }
    // The comparison yields 1 or 0 for every row of the table, so rows from firstUnsolved on are
    // also reset to unsolved. Calls can therefore follow each other in either direction. Pack 2
    // stays unsolved for the values used here, as its Ids start at 2001.
    void SolveBefore(int firstUnsolved) const {
        Exec("UPDATE \"PgnRecord\" SET \"Solved\" = (\"Id\" < " + std::to_string(firstUnsolved) + ")");
    }
};

// Keeps the order of the models, so comparing the result also checks the sorting.
std::vector<int> Ids(const std::vector<PgnModel>& models) {
    std::vector<int> ids;
    for (const PgnModel& model : models)
        ids.push_back(model.Id);
    return ids;
}

// Both ends are included: Range(1037, 1040) holds four Ids.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

TEST_F(PackTest, PagesHoldThePackInIdOrder) {
    // Pages count from 0. With 18 to a page, 40 problems make pages of 18, 18 and 4. A page past
    // the end is empty and not an error, and no page number means the whole pack, whatever the
    // page size.
    const struct {
        std::optional<int> page;
        std::vector<int> ids;
    } cases[] = {
        {0, Range(1001, 1018)},
        {1, Range(1019, 1036)},
        {2, Range(1037, 1040)},
        {3, {}},
        {std::nullopt, Range(1001, 1040)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(DatabaseService::GetGroupProblems(1, c.page, 18)), c.ids) << "page " << c.page.value_or(-1);

    // 1019 is the 19th problem and so the first one on page 1, which front() picks out below.
    Exec(R"(UPDATE "PgnRecord" SET "Solved" = 1, "PiecesCount" = 7 WHERE "Id" = 1019)");
    const PgnModel model = DatabaseService::GetGroupProblems(1, 1, 18).front();
    EXPECT_EQ(model.Event, "Pack 1");
    EXPECT_EQ(model.FEN->Raw(), Fen(1019 % 63));
    // Listing a pack carries the FEN as raw text and does not analyse the position.
    EXPECT_FALSE(model.FEN->IsAnalyzed());
    EXPECT_EQ(model.Movetext, "1. Kb2 Kg7 2. Kc3 1-0");
    EXPECT_TRUE(model.Solved);
    EXPECT_EQ(model.PiecesCount, 7);
}

TEST_F(PackTest, ProblemsOfAPackWithoutItsRowAreNotListed) {
    // Pack 7 has a problem but no row of its own. Listing it throws instead of returning the
    // problem without a pack name or an empty list.
    AddRow(7001, 7);
    EXPECT_THROW((void)DatabaseService::GetGroupProblems(7, std::nullopt, 18), InvalidOperationException);
    EXPECT_THROW((void)DatabaseService::GetGroup(7), InvalidOperationException);
    EXPECT_EQ(DatabaseService::GetGroup(2).Name, "Pack 2");
    EXPECT_EQ(DatabaseService::GetGroup(2).ProblemsCount, 2);
}

// The first unsolved page is the one that shows the first unsolved problem.
TEST_F(PackTest, FirstUnsolvedPageShowsTheFirstUnsolvedProblem) {
    const struct {
        int firstUnsolved;
        int page;
    } cases[] = {{1001, 0}, {1017, 0}, {1018, 0}, {1019, 1}, {1036, 1}, {1037, 2}, {1040, 2}};
    // The page is the number of problems before the first unsolved one, divided by the page size:
    // for 1018 it is 17 / 18 = 0, for 1019 it is 18 / 18 = 1, and for 1037 it is 36 / 18 = 2.
    for (const auto& c : cases) {
        SolveBefore(c.firstUnsolved);
        const int page = DatabaseService::GetFirstUnsolvedPaginationIndex(1, 18);
        EXPECT_EQ(page, c.page) << c.firstUnsolved;
        // Reads the page back through the listing query, so the two methods must agree on order
        // and page size, not only on a number.
        const std::vector<int> shown = Ids(DatabaseService::GetGroupProblems(1, page, 18));
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.firstUnsolved), shown.end()) << c.firstUnsolved;
    }
    // With all 40 problems solved there is no such page, and the answer falls back to 0. An
    // unknown pack gives 0 as well, but a page size of 0 is refused.
    SolveBefore(1041);
    EXPECT_EQ(DatabaseService::GetFirstUnsolvedPaginationIndex(1, 18), 0);
    EXPECT_EQ(DatabaseService::GetFirstUnsolvedPaginationIndex(9, 18), 0);
    EXPECT_THROW((void)DatabaseService::GetFirstUnsolvedPaginationIndex(1, 0), ArgumentOutOfRangeException);
}

TEST_F(PackTest, SolvingChangesTheCountAndNothingElse) {
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 0);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(9), 0);
    // Gives columns unrelated to solving a known value, so that a change to them would show in the
    // dump.
    Exec(
        R"(ALTER TABLE "PgnRecord" ADD COLUMN "Note" varchar; UPDATE "PgnRecord" SET "Note" = 'kept', "Validated" = 0)");
    const std::vector<std::string> before = Dump("PgnRecord");

    DatabaseService::SetProblemAsSolved(1002, true);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 1);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(2), 0);
    EXPECT_TRUE(DatabaseService::GetRandom(1002).Solved);
    std::vector<std::string> after = Dump("PgnRecord");
    // Index 1 is problem 1002, as the dump is in Id order. Its line must have changed; once it is
    // put back, the other lines must match the first snapshot exactly.
    EXPECT_NE(after[1], before[1]);
    after[1] = before[1];
    EXPECT_EQ(after, before);

    DatabaseService::SetProblemAsSolved(1002, false);
    // Taking the solve back must restore the row's whole text, not just its "Solved" column.
    EXPECT_EQ(Dump("PgnRecord"), before);
    EXPECT_THROW(DatabaseService::SetProblemAsSolved(1041, true), InvalidOperationException);
    EXPECT_EQ(Dump("PgnRecord"), before);
}

// The stored flags, where the player stands, and whether the problem is one to retry.
TEST_F(PackTest, RetryHoldsTheProblemsShortOfAFirstTrySolveInPackOrder) {
    // 2002 is listed first although it belongs last in pack order. Problems not in this table keep
    // NULL flags and are unsolved, so they count as untried and are not for retry.
    const struct {
        int Id;
        const char* Flags; // "Solved", "SolvedUnaided", "FirstTry" as SQL values
        ProblemStanding Standing;
        bool Retry;
    } rows[] = {
        {2002, "1, 1, 0", ProblemStanding::Solved, true},
        {1003, "0, NULL, NULL", ProblemStanding::Untried, false},
        {1004, "0, NULL, 0", ProblemStanding::Tried, true},
        {1005, "1, 1, 1", ProblemStanding::SolvedFirstTry, false},
        {1006, "1, 0, 0", ProblemStanding::SolvedShown, true},
        {1007, "1, NULL, NULL", ProblemStanding::Solved, true}, // solved before first tries were kept
        {1008, "1, 0, NULL", ProblemStanding::SolvedShown, true},
        {1009, "0, NULL, 1", ProblemStanding::Tried, true}, // a solve taken back
        {1030, "1, 1, 0", ProblemStanding::Solved, true},
    };
    std::vector<int> retry;
    for (const auto& row : rows) {
        // SQLite's row-value form sets the three columns at once, from the SQL text in Flags, so
        // NULL can be written as well as 0 and 1.
        Exec(std::string(R"(UPDATE "PgnRecord" SET ("Solved", "SolvedUnaided", "FirstTry") = ()") + row.Flags +
             ") WHERE \"Id\" = " + std::to_string(row.Id));
        if (row.Retry)
            retry.push_back(row.Id);
    }
    // Puts 2002 behind pack 1's problems: 1004, 1006, 1007, 1008, 1009, 1030, 2002. The service
    // has to return this same order across packs.
    std::sort(retry.begin(), retry.end());
    for (const auto& row : rows) {
        const PgnModel model = DatabaseService::GetRandom(row.Id);
        // The same stored flags are judged twice, here by StandingOf and ToRetry and below by the
        // retry queries. The two must agree, so a change to one rule needs the matching change to
        // the other.
        EXPECT_EQ(StandingOf(model.Solved, model.SolvedUnaided, model.FirstTry), row.Standing) << row.Id;
        EXPECT_EQ(ToRetry(row.Standing), row.Retry) << row.Id;
    }

    EXPECT_EQ(DatabaseService::GetRetryCount(), static_cast<int>(retry.size()));
    EXPECT_EQ(Ids(DatabaseService::GetRetryProblems(std::nullopt, 3)), retry);
    EXPECT_EQ(Ids(DatabaseService::GetRetryProblems(0, 3)), std::vector<int>(retry.begin(), retry.begin() + 3));
    // Seven problems in pages of 3: page 2 holds just the seventh, 2002, and page 3 is empty.
    EXPECT_EQ(Ids(DatabaseService::GetRetryProblems(2, 3)), std::vector<int>(retry.begin() + 6, retry.end()));
    EXPECT_TRUE(DatabaseService::GetRetryProblems(3, 3).empty());
    const std::vector<PgnModel> all = DatabaseService::GetRetryProblems(std::nullopt, 3);
    EXPECT_EQ(all.front().Event, "Pack 1");
    EXPECT_EQ(all.back().Event, "Pack 2");
    EXPECT_FALSE(all[1].SolvedUnaided) << all[1].Id; // 1006, solved with the solution shown
    // Only 1005 has both a solve and a first try of 1. 1009 has the first-try mark but is no
    // longer solved, so it does not count.
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(1), 1);

    // The first try begins once; a solve ends it unless it is the first-try solve.
    DatabaseService::SetProblemAsTried(1003);
    // 1003 had no first-try value and gets false. 1005 already holds true, which trying it again
    // must not overwrite.
    DatabaseService::SetProblemAsTried(1005);
    EXPECT_EQ(DatabaseService::GetRandom(1003).FirstTry, std::optional<bool>(false));
    EXPECT_EQ(DatabaseService::GetRandom(1005).FirstTry, std::optional<bool>(true));
    DatabaseService::SetProblemAsSolved(1005, true, false);
    EXPECT_EQ(DatabaseService::GetRandom(1005).FirstTry, std::optional<bool>(true)) << "a later solve keeps it";
    // The fourth argument marks this as the first-try solve, so it replaces the false that
    // SetProblemAsTried stored just before.
    DatabaseService::SetProblemAsSolved(1003, true, true, true);
    EXPECT_EQ(DatabaseService::GetRandom(1003).FirstTry, std::optional<bool>(true));
    // 1010 had no first-try value, and an ordinary solve stores false there. Left empty, it could
    // still pass as never tried.
    DatabaseService::SetProblemAsSolved(1010, true, true);
    EXPECT_EQ(DatabaseService::GetRandom(1010).FirstTry, std::optional<bool>(false)) << "a solve ends the first try";
    // 1005 from the table and 1003 from the solve above; 1010 is solved but not on its first try.
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(1), 2);
}

TEST_F(PackTest, RandomWithAnIdIsThatProblem) {
    // Marks 1001 and 1002 as solved. A request by Id must return a solved problem too, unlike a
    // draw without an Id.
    SolveBefore(1003);
    const PgnModel solved = DatabaseService::GetRandom(1002);
    EXPECT_EQ(solved.Id, 1002);
    EXPECT_TRUE(solved.Solved);
    EXPECT_EQ(solved.Event, "Pack 1");
    EXPECT_EQ(DatabaseService::GetRandom(2001).Event, "Pack 2");
    EXPECT_THROW((void)DatabaseService::GetRandom(1041), InvalidOperationException);

    // The same problem found without a failure for "none".
    const std::optional<PgnModel> found = DatabaseService::FindProblem(1002);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Id, 1002);
    EXPECT_TRUE(found->Solved);
    EXPECT_EQ(found->Event, "Pack 1");
    EXPECT_EQ(found->FEN->Raw(), solved.FEN->Raw());
    // An unknown Id gives an empty optional here, where GetRandom throws.
    EXPECT_FALSE(DatabaseService::FindProblem(1041));
}

TEST_F(QueryTest, RandomDrawsEveryUnsolvedProblem) {
    AddPack(1, "Pack 1");
    for (int id = 1001; id <= 1005; ++id)
        AddRow(id, 1, id == 1001 || id == 1003);
    std::set<int> drawn;
    // Three problems are open. If the draws are even, the chance of missing a given one in 300
    // draws is (2/3)^300, about 10^-53, so the set is complete for practical purposes and the test
    // does not flicker.
    for (int i = 0; i < 300; ++i)
        drawn.insert(DatabaseService::GetRandom(std::nullopt).Id);
    EXPECT_EQ(drawn, (std::set<int>{1002, 1004, 1005}));

    // Leaves a single open problem, which makes the random result predictable for the checks
    // below.
    Exec(R"(UPDATE "PgnRecord" SET "Solved" = 1 WHERE "Id" <> 1004)");
    EXPECT_EQ(DatabaseService::GetRandom(std::nullopt).Id, 1004);
    const PgnModel unsolved = DatabaseService::GetRandomUnsolved();
    EXPECT_EQ(unsolved.Id, 1004);
    EXPECT_EQ(unsolved.Event, "Pack 1");
    EXPECT_EQ(unsolved.Movetext, "1. Kb2 Kg7 2. Kc3 1-0");
    EXPECT_EQ(unsolved.PiecesCount, 0); // not read
    EXPECT_TRUE(unsolved.FEN.has_value());

    Exec(R"(UPDATE "PgnRecord" SET "Solved" = 1)");
    // Having nothing left to draw is reported as std::out_of_range, a different type from the
    // InvalidOperationException for an unknown Id, so callers can tell the two apart.
    EXPECT_THROW((void)DatabaseService::GetRandom(std::nullopt), std::out_of_range);
    EXPECT_THROW((void)DatabaseService::GetRandomUnsolved(), std::out_of_range);
}

TEST_F(QueryTest, FlagsReadTrueOnlyForOne) {
    AddPack(1, "Pack 1");
    // Just a stored 1 reads as true. Other numbers, such as 2 and 7, read as false. NULL is false
    // for Solved but stays "no value" for Validated.
    const struct {
        const char* solved;
        const char* validated;
        bool isSolved;
        std::optional<bool> isValidated;
    } cases[] = {{"1", "NULL", true, std::nullopt},
                 {"0", "0", false, false},
                 {"2", "1", false, true},
                 {"NULL", "7", false, false}};
    int id = 1001;
    for (const auto& c : cases)
        Exec("INSERT INTO \"PgnRecord\" (\"Id\", \"GroupId\", \"Solved\", \"FEN\", \"Validated\") VALUES (" +
             std::to_string(id++) + ", 1, " + c.solved + ", '" + Fen(1) + "', " + c.validated + ")");
    const std::vector<PgnRecord> records = DatabaseService::GetProblemRecords();
    ASSERT_EQ(records.size(), std::size(cases));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].Solved, cases[i].isSolved) << i;
        EXPECT_EQ(records[i].Validated, cases[i].isValidated) << i;
        // GetRandom reads the flag separately from GetProblemRecords, and both must apply the same
        // rule.
        EXPECT_EQ(DatabaseService::GetRandom(records[i].Id).Solved, cases[i].isSolved) << i;
    }
}

TEST_F(QueryTest, ExtraPackColumnIsIgnoredAndKept) {
    Exec(R"(ALTER TABLE "GroupRecord" ADD COLUMN "Preview" varchar)");
    Exec(R"(INSERT INTO "GroupRecord" ("Id", "Name", "ProblemsCount", "Preview") VALUES (1, 'Pack 1', 9, 'p.png'))");
    AddRow(1001, 1);
    const GroupRecord group = DatabaseService::GetGroup(1);
    EXPECT_EQ(group.Name, "Pack 1");
    EXPECT_EQ(group.ProblemsCount, 9);
    // Recounts the pack, so the stored 9 becomes 1 for its single problem, while the added column
    // must keep its text.
    DatabaseService::FixCountsAndIndexes();
    EXPECT_EQ(Dump("GroupRecord"), (std::vector<std::string>{"1|Pack 1|1|p.png|"}));
}

TEST_F(QueryTest, OriginIsReadWhereItsColumnsAre) {
    AddPack(1, "Pack 1");
    AddRow(1001, 1);
    // "Source" stays unset, and the credit must leave it out without a stray comma.
    Exec(R"(UPDATE "PgnRecord" SET "Composer" = 'Samuel Loyd', "Year" = '1858', "Rating" = 1500)");
    const std::optional<ProblemOrigin> origin = DatabaseService::GetProblemOrigin(1001);
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->Credit(), "Samuel Loyd, 1858");
    EXPECT_EQ(origin->Rating, 1500);
    // No such problem gives an empty optional, not an exception.
    EXPECT_FALSE(DatabaseService::GetProblemOrigin(1002));

    // A file made before the origin columns existed.
    const std::string old = folder.File("old.db");
    {
        SQLite::Database db(old, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(
            R"(CREATE TABLE "PgnRecord" ("Id" integer primary key autoincrement not null, "GroupId" integer,
                   "FEN" varchar); INSERT INTO "PgnRecord" VALUES (1001, 1, 'x');)");
    }
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(old));
    // CreateIfNotExists is not called for this file, so the origin columns are still absent. The
    // problem exists, yet the answer is an empty optional and not an SQL error about unknown
    // columns.
    EXPECT_FALSE(DatabaseService::GetProblemOrigin(1001));
}

TEST(ProblemOriginTest, CreditNamesWhatIsKnown) {
    // The known parts are joined with commas in a fixed order and empty ones are skipped. A puzzle
    // ID has its own wording, a generated problem is credited without its seed and number, and an
    // origin with nothing known gives an empty text.
    const struct {
        ProblemOrigin origin;
        const char* credit;
    } cases[] = {
        {{"Samuel Loyd", "", "1858", "", 0}, "Samuel Loyd, 1858"},
        {{"Samuel Loyd", "Chess Monthly", "1858", "", 0}, "Samuel Loyd, Chess Monthly, 1858"},
        {{"", "", "", "000Zo", 1376}, "Lichess puzzle ID 000Zo"},
        {{"Edith Baird", "", "", "", 0}, "Edith Baird"},
        {{"", "Computer-generated (seed 1, no. 88174104)", "", "", 0}, "Computer-generated problem"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.origin.Credit(), c.credit);
}

using Operation = std::pair<const char*, std::function<void()>>;

// Pairs each call with a name for the failure messages. Results are discarded because the callers
// look only at what is thrown. The list is shared by the test without an instance and the test
// with a missing file, so an operation added here is covered by both.
std::vector<Operation> PlayerOperations() {
    return {
        {"GetGroupProblems", [] { (void)DatabaseService::GetGroupProblems(1, 0, 18); }},
        {"GetSolvedProblemsCount", [] { (void)DatabaseService::GetSolvedProblemsCount(1); }},
        {"GetFirstUnsolvedPaginationIndex", [] { (void)DatabaseService::GetFirstUnsolvedPaginationIndex(1, 18); }},
        {"GetGroup", [] { (void)DatabaseService::GetGroup(1); }},
        {"SetProblemAsSolved", [] { DatabaseService::SetProblemAsSolved(1001, true); }},
        {"GetRandom", [] { (void)DatabaseService::GetRandom(1001); }},
        {"GetRandomUnsolved", [] { (void)DatabaseService::GetRandomUnsolved(); }},
        {"GetProblemOrigin", [] { (void)DatabaseService::GetProblemOrigin(1001); }},
    };
}

std::vector<Operation> AllOperations() {
    std::vector<Operation> all = PlayerOperations();
    // These join only the test without an instance. They cannot simply move to the player list:
    // CreateIfNotExists makes the file that the other test expects to stay missing, and GetPath is
    // not a query.
    all.insert(all.end(), {
                              {"GetPath", [] { (void)DatabaseService::GetPath(); }},
                              {"CreateIfNotExists", [] { DatabaseService::CreateIfNotExists(); }},
                              {"AddProblem", [] { DatabaseService::AddProblem("Pack 1", {}); }},
                              {"CleanUp", [] { DatabaseService::CleanUp(); }},
                              {"FixCountsAndIndexes", [] { DatabaseService::FixCountsAndIndexes(); }},
                              {"GetNonValidatedProblems", [] { (void)DatabaseService::GetNonValidatedProblems(); }},
                              {"SetProblemAsValidated", [] { DatabaseService::SetProblemAsValidated(1001, true); }},
                          });
    return all;
}

TEST(DatabaseServiceTest, EveryOperationNeedsAnInstance) {
    // A plain TEST has no fixture to set the state up, so it clears the shared instance itself and
    // does not rely on which test ran before.
    DatabaseService::Initialise(nullptr);
    for (const auto& [name, operation] : AllOperations()) {
        try {
            operation();
            // ADD_FAILURE records the failure and lets the loop go on, so one run names each
            // operation that lacks the check.
            ADD_FAILURE() << name << " ran without an instance";
        } catch (const ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), "_instance is null. DatabaseService not initialized.") << name;
        }
    }
}

TEST_F(QueryTest, MissingWorkingCopyIsAClearErrorAndStaysMissing) {
    const std::string missing = folder.File("missing.db");
    // Replaces the file that SetUp registered. The folder exists but this file does not, so the
    // path itself could be created.
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(missing));
    for (const auto& [name, operation] : PlayerOperations()) {
        try {
            operation();
            ADD_FAILURE() << name << " ran on a missing file";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Database file not found: " + missing) << name;
        }
        // Checked after each operation: opening with SQLite's create flag would leave an empty
        // file behind, and the next call would then fail with a confusing missing-table error
        // instead of this message.
        EXPECT_FALSE(std::filesystem::exists(missing)) << name;
    }
}

TEST_F(QueryTest, EmptyOrForeignFileFailsWithTheDatabaseError) {
    const std::string empty = folder.File("empty.db");
    const std::string text = folder.File("text.db");
    // Opening the stream creates a file of zero bytes. SQLite accepts that as an empty database,
    // so the failure comes later, from the missing table.
    std::ofstream(empty).flush();
    // Here the content itself is wrong: the file does not start with SQLite's header, so it is
    // rejected when it is first read.
    std::ofstream(text) << "not a database, but long enough to be read as a header of one...........\n";
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(empty));
    // Both files exist, so the "not found" message would be misleading; SQLite's own exception
    // must come through.
    EXPECT_THROW((void)DatabaseService::GetGroup(1), SQLite::Exception);
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(text));
    EXPECT_THROW((void)DatabaseService::GetGroup(1), SQLite::Exception);
}

} // namespace
} // namespace zodi::testing
