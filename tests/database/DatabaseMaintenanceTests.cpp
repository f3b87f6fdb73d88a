// Creating, importing, deduplicating, renumbering and validation flags, on real database files.

#include <functional>
#include <map>

#include "core/Errors.h"
#include "tests/database/DatabaseFixture.h"

namespace zodi::testing {
namespace {

using MaintenanceTest = DatabaseTest;

// Sorted by name, so two snapshots of the same schema compare equal line by line.
std::vector<std::string> Schema(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT name, sql FROM sqlite_master ORDER BY name");
    std::vector<std::string> rows;
    while (query.executeStep())
        rows.push_back(query.getColumn(0).getString() + ": " + query.getColumn(1).getString());
    return rows;
}

std::vector<std::string> Columns(const std::string& path, const std::string& table) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "PRAGMA table_info(\"" + table + "\")");
    std::vector<std::string> names;
    while (query.executeStep())
        names.push_back(query.getColumn("name").getString());
    return names;
}

// Covers three states of the file: just created by SetUp, created a second time, and an older
// table that lacks the later columns.
TEST_F(MaintenanceTest, CreateMakesTheTablesAndCompletesOlderOnes) {
    EXPECT_EQ(Columns(path, "PgnRecord"),
              (std::vector<std::string>{"Id", "GroupId", "Solved", "FEN", "Moves", "Description", "Solution",
                                        "WhiteMoves", "PiecesCount", "Validated", "Composer", "Source", "Year",
                                        "PuzzleId", "Rating", "SolvedUnaided", "FirstTry"}));
    EXPECT_EQ(Columns(path, "GroupRecord"), (std::vector<std::string>{"Id", "Name", "ProblemsCount"}));
    const std::vector<std::string> schema = Schema(path);
    // Creating again on a complete file must change nothing, so the stored SQL of each schema
    // object is compared and not just the column names.
    DatabaseService::CreateIfNotExists();
    EXPECT_EQ(Schema(path), schema);

    const std::string old = folder.File("old.db");
    {
        // The inner block closes this connection before the service opens the same file. The
        // column is spelled "groupid" here; SQLite compares column names without regard to case,
        // so completing the table must not try to add a second "GroupId".
        SQLite::Database db(old, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(
            R"(CREATE TABLE "PgnRecord" ("Id" integer primary key autoincrement not null, "groupid" integer,
                   "Solved" integer, "FEN" varchar, "Moves" integer, "Description" varchar, "Solution" varchar,
                   "WhiteMoves" integer, "PiecesCount" integer);
                   INSERT INTO "PgnRecord" VALUES (1001, 1, 1, 'x', 2, 'Zodi vi 2', 's', 1, 4);)");
    }
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(old));
    DatabaseService::CreateIfNotExists();
    // The nine old columns keep their places and spelling, and the eight missing ones are appended
    // from "Validated" on.
    EXPECT_EQ(Columns(old, "PgnRecord"),
              (std::vector<std::string>{"Id", "groupid", "Solved", "FEN", "Moves", "Description", "Solution",
                                        "WhiteMoves", "PiecesCount", "Validated", "Composer", "Source", "Year",
                                        "PuzzleId", "Rating", "SolvedUnaided", "FirstTry"}));
    EXPECT_EQ(Dump("PgnRecord").size(), 0u); // the fixture's file is untouched
    const std::vector<PgnRecord> rows = DatabaseService::GetProblemRecords();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].GroupId, 1);
    EXPECT_TRUE(rows[0].Solved);
    EXPECT_TRUE(rows[0].SolvedUnaided) << "a solve from before the column keeps its full mark";
    EXPECT_FALSE(rows[0].FirstTry) << "and claims no first try";
    EXPECT_TRUE(rows[0].Solved);
    EXPECT_FALSE(rows[0].Validated);
}

TEST_F(MaintenanceTest, AddProblemFillsTheRowsAndCountsThePack) {
    // The spaces around the position must come back unchanged: the FEN column holds the text as
    // given, not a trimmed form.
    const std::string fen = " " + Fen(3) + " ";
    DatabaseService::AddProblem("Pack 1", {Model(fen, "1. Kd2 Kg7 2. Ke3 1-0", 6), Model(Fen(4), "1. Ke2", 5)});
    ASSERT_EQ(DatabaseService::GetGroups().size(), 1u);
    const GroupRecord pack = DatabaseService::GetGroups().front();
    EXPECT_EQ(pack.Name, "Pack 1");
    EXPECT_EQ(pack.ProblemsCount, 2);

    const std::vector<PgnRecord> rows = DatabaseService::GetProblemRecords();
    ASSERT_EQ(rows.size(), 2u);
    // Both rows get the same Moves, Description and WhiteMoves, although the second movetext holds
    // a single move. PiecesCount is different: it is taken from the model, 6 and 5 here, even
    // though both boards show two pieces.
    for (const PgnRecord& row : rows) {
        EXPECT_EQ(row.GroupId, pack.Id);
        EXPECT_FALSE(row.Solved);
        EXPECT_EQ(row.Moves, 2);
        EXPECT_EQ(row.Description, "Zodi vi 2");
        EXPECT_TRUE(row.WhiteMoves);
        // A new problem has no validation result at all, which is distinct from a stored false.
        EXPECT_FALSE(row.Validated.has_value());
    }
    EXPECT_EQ(rows[0].FEN, fen);
    EXPECT_EQ(rows[0].Solution, "1. Kd2 Kg7 2. Ke3 1-0");
    EXPECT_EQ(rows[0].PiecesCount, 6);
    EXPECT_EQ(rows[1].PiecesCount, 5);
    // Without origins the problem still has an origin object, whose credit is empty; the optional
    // itself must hold a value here.
    EXPECT_FALSE(DatabaseService::GetProblemOrigin(rows[0].Id)->Credit().size());

    // The count is what the pack holds, not the size of the last batch; "pack 1" is another pack.
    DatabaseService::AddProblem("Pack 1", {Model(Fen(5), "a"), Model(Fen(6), "b"), Model(Fen(7), "c")});
    DatabaseService::AddProblem("pack 1", {Model(Fen(8), "d")});
    const std::vector<GroupRecord> packs = DatabaseService::GetGroups();
    ASSERT_EQ(packs.size(), 2u);
    // Two problems from the first batch and three from the second; the one added to "pack 1" is
    // counted apart because pack names match by exact case.
    EXPECT_EQ(packs[0].ProblemsCount, 5);
    EXPECT_EQ(packs[1].ProblemsCount, 1);
}

TEST_F(MaintenanceTest, AddProblemStoresOrigins) {
    // Origins are matched to the models by index, so the first belongs to Fen(1) and the second to
    // Fen(2).
    const std::vector<ProblemOrigin> origins = {{"Samuel Loyd", "Chess Monthly", "1858", "", 0},
                                                {"", "", "", "000Zo", 1376}};
    DatabaseService::AddProblem("Pack 1", {Model(Fen(1), "a"), Model(Fen(2), "b")}, &origins);
    const std::vector<int> ids = ProblemIds();
    EXPECT_EQ(DatabaseService::GetProblemOrigin(ids[0])->Credit(), "Samuel Loyd, Chess Monthly, 1858");
    const ProblemOrigin second = *DatabaseService::GetProblemOrigin(ids[1]);
    EXPECT_EQ(second.Credit(), "Lichess puzzle ID 000Zo");
    EXPECT_EQ(second.Rating, 1376);
}

TEST_F(MaintenanceTest, AddProblemAddsTheWholeBatchOrNothing) {
    DatabaseService::AddProblem("Pack 1", {Model(Fen(1), "a")});
    // The trigger rejects a single chosen solution text. In the cases that use it the refused row
    // comes second, so the first insert has already succeeded and has to be rolled back.
    Exec(R"(CREATE TRIGGER "refuse" BEFORE INSERT ON "PgnRecord" WHEN NEW."Solution" = 'refused'
            BEGIN SELECT RAISE(ABORT, 'refused'); END)");
    // Both snapshots are taken once, before the cases, so a row left behind by one case also fails
    // the cases after it.
    const std::vector<std::string> problems = Dump("PgnRecord");
    const std::vector<std::string> packs = Dump("GroupRecord");
    // One origin for the two models of the last case, so the lengths differ.
    const std::vector<ProblemOrigin> oneOrigin(1);

    const struct {
        const char* name;
        std::function<void()> add;
    } cases[] = {
        {"a row fails in a new pack",
         [] {
             DatabaseService::AddProblem("Pack 2", {Model(Fen(2), "b"), Model(Fen(3), "refused")});
         }},
        {"a row fails in an existing pack",
         [] {
             DatabaseService::AddProblem("Pack 1", {Model(Fen(2), "b"), Model(Fen(3), "refused")});
         }},
        {"a model without a position",
         [] {
             // A default PgnModel has an empty FEN. It follows a valid model, so failing on it
             // must also undo or prevent the first insert.
             DatabaseService::AddProblem("Pack 2", {Model(Fen(2), "b"), PgnModel()});
         }},
        {"origins that do not match",
         [&] {
             DatabaseService::AddProblem("Pack 2", {Model(Fen(2), "b"), Model(Fen(3), "c")}, &oneOrigin);
         }},
    };
    for (const auto& c : cases) {
        EXPECT_ANY_THROW(c.add()) << c.name;
        EXPECT_EQ(Dump("PgnRecord"), problems) << c.name;
        // In the cases that name "Pack 2" the pack does not exist yet, so its new row must
        // disappear together with the problems.
        EXPECT_EQ(Dump("GroupRecord"), packs) << c.name;
    }
}

// A pack takes at most 999 problems, or its Ids would run into the next pack's.
TEST_F(MaintenanceTest, PackNeverPasses999Problems) {
    AddPack(1, "Pack 1");
    // The recursive query counts from 1 to 998 and writes Ids 1001 to 1998, which leaves room for
    // exactly one more problem in pack 1.
    Exec(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 998)
            INSERT INTO "PgnRecord" ("Id", "GroupId", "Solved", "FEN", "Solution")
            SELECT 1000 + i, 1, 0, 'f' || i, 's' FROM n)");
    const std::vector<std::string> before = Dump("PgnRecord");
    try {
        // 998 + 2 = 1000, one too many. The whole batch is refused; the first model is not
        // squeezed in as number 999.
        DatabaseService::AddProblem("Pack 1", {Model(Fen(1), "a"), Model(Fen(2), "b")});
        ADD_FAILURE() << "a 1000th problem was added";
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("at most 999"), std::string::npos) << e.what();
    }
    // The limit also holds for a single batch into a new pack, and the refused call must not leave
    // a "Pack 2" row behind.
    EXPECT_THROW(DatabaseService::AddProblem("Pack 2", std::vector<PgnModel>(1000, Model(Fen(1), "a"))),
                 InvalidOperationException);
    EXPECT_EQ(Dump("PgnRecord"), before);
    EXPECT_EQ(DatabaseService::GetGroups().size(), 1u);

    // The 999th problem still fits, and renumbering then fills 1001 to 1999 without a gap.
    DatabaseService::AddProblem("Pack 1", {Model(Fen(1), "a")});
    DatabaseService::FixCountsAndIndexes();
    EXPECT_EQ(ProblemIds().back(), 1999);

    AddPack(2, "Pack 2");
    // Direct SQL gets past the check in AddProblem: row 5000 is the 1000th problem of pack 1.
    // Renumbering would have to give it Id 2000, outside the pack's range, so it must throw and
    // leave the rows as they were.
    Exec(R"(INSERT INTO "PgnRecord" ("Id", "GroupId", "FEN") VALUES (2001, 2, 'x'), (5000, 1, 'y'))");
    const std::vector<std::string> full = Dump("PgnRecord");
    EXPECT_THROW(DatabaseService::FixCountsAndIndexes(), InvalidOperationException);
    EXPECT_EQ(Dump("PgnRecord"), full);
}

// Problems repeat when their positions do (placement, side, castling, en passant); a shared
// solution text does not make two positions one problem.
TEST_F(MaintenanceTest, CleanUpRemovesRepeatedPositionsKeepingTheLowestId) {
    AddPack(1, "Pack 1", 99);
    AddPack(2, "Pack 2", 99);
    const std::string position = Fen(0);
    AddRow(1005, 1, false, position, "s1");
    AddRow(1006, 1, false, Fen(1), "s1");
    // Same placement as 1005 but Black to move, so it is a different position and stays. The next
    // row differs in the en passant field and stays too.
    AddRow(1007, 1, false, Fen(0, "b - - 0 1"), "s2");
    AddRow(1008, 1, false, Fen(0, "w - e3 0 1"), "s2");
    // Only the move counters differ from 1005 (5 12 against 0 1). They are not part of the
    // comparison, so this row goes.
    AddRow(1012, 1, false, Fen(0, "w - - 5 12"), "s3");
    // Leading spaces, another pack and a solved mark do not save this row: the lowest Id wins,
    // even over a solved copy.
    AddRow(2040, 2, true, "  " + position, "s4");
    DatabaseService::CleanUp();
    EXPECT_EQ(ProblemIds(), (std::vector<int>{1005, 1006, 1007, 1008}));
    // CleanUp deletes rows but leaves the stored counts stale; FixCountsAndIndexes, called next,
    // corrects them. Code that removes problems needs both calls, in this order.
    EXPECT_EQ(DatabaseService::GetGroup(1).ProblemsCount, 99);

    DatabaseService::FixCountsAndIndexes();
    const std::vector<PgnRecord> rows = DatabaseService::GetProblemRecords();
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> fens = {position, Fen(1), Fen(0, "b - - 0 1"), Fen(0, "w - e3 0 1")};
    // The gaps close in the old order: 1005, 1006, 1007, 1008 become 1001, 1002, 1003, 1004.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Id, 1001 + static_cast<int>(i));
        EXPECT_EQ(rows[i].FEN, fens[i]);
    }
    EXPECT_EQ(DatabaseService::GetGroup(1).ProblemsCount, 4);
    // A pack that has lost its last problem keeps its row, with a count of 0.
    EXPECT_EQ(DatabaseService::GetGroup(2).ProblemsCount, 0);
}

// Renumbering keeps every column but the Id, the relative order within each pack, and drops the
// problems of no pack. Old Ids that are other rows' new Ids must not collide.
TEST_F(MaintenanceTest, RenumberingMovesRowsWholeIntoTheNumbering) {
    // A column the service does not know must survive too, so renumbering cannot rebuild rows from
    // a fixed list of columns.
    Exec(R"(ALTER TABLE "PgnRecord" ADD COLUMN "Note" varchar)");
    AddPack(1, "Pack 1", 0);
    AddPack(2, "Pack 2", 7);
    // Old Id to pack. 1001 and 1002 sit in pack 2 although pack 1 needs those numbers, which
    // forces the collisions. 3001 names pack 3, which has no row, so it is dropped.
    const std::map<int, int> groupOf = {{1001, 2}, {1002, 2}, {1003, 1}, {1005, 1}, {1010, 1}, {3001, 3}};
    for (const auto& [id, group] : groupOf)
        AddRow(id, group, id == 1005, Fen(id % 63), "solution " + std::to_string(id));
    // These values are built from the old Id, so a row whose columns got mixed with another's can
    // be told apart.
    Exec(R"(UPDATE "PgnRecord" SET "Validated" = ("Id" % 2), "Composer" = 'C' || "Id", "Year" = '18' || "Id",
            "Rating" = "Id", "Note" = 'n' || "Id")");
    std::map<int, std::string> content; // old Id -> every other column
    {
        const std::vector<std::string> rows = Dump("PgnRecord", false);
        int i = 0;
        // Dump returns rows in Id order and std::map iterates by ascending key, so the running
        // index pairs each row with its old Id.
        for (const auto& [id, group] : groupOf)
            content[id] = rows[i++];
    }

    DatabaseService::FixCountsAndIndexes();
    // New Id to old Id. Pack 1 takes 1003, 1005, 1010 as 1001 to 1003; pack 2 takes 1001, 1002 as
    // 2001, 2002.
    const std::map<int, int> newToOld = {{1001, 1003}, {1002, 1005}, {1003, 1010}, {2001, 1001}, {2002, 1002}};
    EXPECT_EQ(ProblemIds(), (std::vector<int>{1001, 1002, 1003, 2001, 2002}));
    const std::vector<std::string> rows = Dump("PgnRecord", false);
    int i = 0;
    // The contents are compared without the Id column, the one column that is allowed to change.
    for (const auto& [newId, oldId] : newToOld)
        EXPECT_EQ(rows[i++], content[oldId]) << newId;
    // Problem 1002 was 1005 before, so its composer reads C1005 and its year is '18' followed by
    // 1005.
    EXPECT_EQ(DatabaseService::GetProblemOrigin(1002)->Credit(), "C1005, 181005");
    EXPECT_EQ(DatabaseService::GetGroup(1).ProblemsCount, 3);
    EXPECT_EQ(DatabaseService::GetGroup(2).ProblemsCount, 2);

    // Added problems follow the numbering once renumbered again.
    DatabaseService::AddProblem("Pack 1", {Model(Fen(9), "new")});
    // Pack 1 already holds 1001 to 1003, so after this call the added problem must be 1004.
    DatabaseService::FixCountsAndIndexes();
    EXPECT_EQ(DatabaseService::GetRandom(1004).Movetext, "new");
}

TEST_F(MaintenanceTest, FailedRenumberingLeavesTheFileAsItWas) {
    AddPack(1, "Pack 1", 0);
    AddPack(2, "Pack 2", 0);
    // Integer division gives the pack: 1003 / 1000 = 1 and 2004 / 1000 = 2.
    for (int id : {1003, 1009, 1020, 2004})
        AddRow(id, id / 1000);
    Exec(R"(UPDATE "PgnRecord" SET "Composer" = 'C' || "Id")");
    // Refuses only the move to 2001, the new Id of 2004. Pack 1's rows can be renumbered, so
    // whatever has been done to them by then must be rolled back.
    Exec(R"(CREATE TRIGGER "refuse" BEFORE UPDATE OF "Id" ON "PgnRecord" WHEN NEW."Id" = 2001
            BEGIN SELECT RAISE(ABORT, 'refused'); END)");
    const std::vector<std::string> problems = Dump("PgnRecord");
    const std::vector<std::string> packs = Dump("GroupRecord");
    EXPECT_THROW(DatabaseService::FixCountsAndIndexes(), SQLite::Exception);
    EXPECT_EQ(Dump("PgnRecord"), problems);
    // The stored counts were 0 and must still be 0: counts and Ids change together or not at all.
    EXPECT_EQ(Dump("GroupRecord"), packs);
}

TEST_F(MaintenanceTest, ValidationFlagsListAndMarkProblems) {
    AddPack(1, "Pack 1");
    for (int id = 1001; id <= 1004; ++id)
        AddRow(id, 1, id == 1004);
    // The four rows now read NULL, 1, 0 and NULL in "Validated". NULL and 0 both count as not
    // validated, so 1002 alone is missing from the list.
    Exec(R"(UPDATE "PgnRecord" SET "Validated" = 1 WHERE "Id" = 1002; UPDATE "PgnRecord" SET "Validated" = 0
            WHERE "Id" = 1003; UPDATE "PgnRecord" SET "PiecesCount" = 5 WHERE "Id" = 1004)");
    std::vector<PgnModel> open = DatabaseService::GetNonValidatedProblems();
    std::vector<int> ids;
    for (const PgnModel& model : open)
        ids.push_back(model.Id);
    EXPECT_EQ(ids, (std::vector<int>{1001, 1003, 1004}));
    // Unlike GetGroupProblems, this list leaves Event empty and does not fill in the pack's name.
    EXPECT_EQ(open[2].Event, "");
    EXPECT_TRUE(open[2].Solved);
    EXPECT_EQ(open[2].PiecesCount, 5);
    EXPECT_EQ(open[2].Movetext, "1. Kb2 Kg7 2. Kc3 1-0");
    EXPECT_EQ(open[2].FEN->Raw(), Fen(1004 % 63));

    DatabaseService::SetProblemAsValidated(1001, true);
    DatabaseService::SetProblemAsValidated(1004, false);
    const std::vector<PgnRecord> rows = DatabaseService::GetProblemRecords();
    EXPECT_EQ(rows[0].Validated, true);
    EXPECT_EQ(rows[3].Validated, false);
    // 1001 has left the list; 1003 and 1004 remain, because a stored false still counts as not
    // validated.
    EXPECT_EQ(DatabaseService::GetNonValidatedProblems().size(), 2u);
    // No row has this Id. Updating nothing is an error, not a silent success.
    EXPECT_THROW(DatabaseService::SetProblemAsValidated(1005, true), InvalidOperationException);
}

TEST_F(MaintenanceTest, ManyValidationFlagsAreWrittenTogetherOrNotAtAll) {
    AddPack(1, "Pack 1");
    for (int id = 1001; id <= 1003; ++id)
        AddRow(id, 1, false);
    const std::vector<std::string> before = Dump("PgnRecord");
    // 1001 exists and 1009 does not, so a flag already written for 1001 has to be undone.
    EXPECT_THROW(DatabaseService::SetProblemsAsValidated({{1001, true}, {1009, true}}), InvalidOperationException);
    EXPECT_EQ(Dump("PgnRecord"), before);

    DatabaseService::SetProblemsAsValidated({{1001, true}, {1003, false}});
    const std::vector<PgnRecord> rows = DatabaseService::GetProblemRecords();
    EXPECT_EQ(rows[0].Validated, true);
    // A problem not named in the batch keeps its NULL.
    EXPECT_EQ(rows[1].Validated, std::nullopt);
    EXPECT_EQ(rows[2].Validated, false);
}

} // namespace
} // namespace zodi::testing
