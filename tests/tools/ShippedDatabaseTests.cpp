// The problem database that ships with the application, and the failures of `zodi-tool db build`.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "board/Legality.h"
#include "board/MateSolver.h"
#include "board/Position.h"
#include "board/ProblemRules.h"
#include "board/ProblemTerms.h"
#include "board/Twins.h"
#include "core/PackDefinitions.h"
#include "notation/PgnModel.h"
#include "tests/ShippedProblems.h"
#include "tools/ProblemFigures.h"
#include "tools/ProblemRating.h"

namespace zodi {
namespace {

namespace fs = std::filesystem;

// Loads the problem table of the shipped database once into Row values and judges them from
// several sides: schema, numbering, origin, rating order, legality, repeats, and a replay of the
// stored solutions. A second fixture, which shares nothing with the first, runs the db build
// command as a process on a temporary folder. Its tests write small source files there, start the
// build, and then read the exit status, the captured streams and the files left behind. The first
// group needs the shipped file and the source data in place, while the second needs the tool to be
// built.
struct Row {
    int Id = 0;
    int GroupId = 0;
    int Solved = 0;
    std::string Fen;
    int Moves = 0;
    std::string Description;
    std::string Solution;
    int WhiteMoves = 0;
    int PiecesCount = 0;
    // Optional, so that NULL stays distinct from 0; an empty value does not equal 1, so both fail
    // the check for validated problems.
    std::optional<int> Validated;
    // Which of these is filled tells where a problem comes from: a composer, a puzzle id, or a
    // source text that starts with "Computer-generated".
    std::string Composer, Source, Year, PuzzleId;
    int Rating = 0;
};

// Reads NULL as an empty string, so the tests can ask for a missing composer or puzzle id with
// empty() alone, however the database stores the absence.
std::string Text(SQLite::Statement& query, int column) {
    return query.isColumnNull(column) ? std::string() : query.getColumn(column).getString();
}

// GoogleTest makes a new fixture object for each test, so the rows are static and are read once
// for the whole suite. The tests get them as constant and therefore cannot disturb one another.
class ShippedDatabaseTests : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(fs::exists(ZODI_SHIPPED_DB)) << ZODI_SHIPPED_DB;
        SQLite::Database db(ZODI_SHIPPED_DB, SQLite::OPEN_READONLY);
        // The column numbers 0 to 14 used below follow the order of this list, so a column added
        // in the middle shifts those after it. The order by Id matters as well: the tests of
        // numbering and of rising ratings take the rows as they come.
        SQLite::Statement query(db, R"(SELECT "Id", "GroupId", "Solved", "FEN", "Moves", "Description", "Solution",
            "WhiteMoves", "PiecesCount", "Validated", "Composer", "Source", "Year", "PuzzleId", "Rating"
            FROM "PgnRecord" ORDER BY "Id")");
        rows_ = new std::vector<Row>;
        while (query.executeStep()) {
            Row row;
            row.Id = query.getColumn(0).getInt();
            row.GroupId = query.getColumn(1).getInt();
            row.Solved = query.getColumn(2).getInt();
            row.Fen = Text(query, 3);
            row.Moves = query.getColumn(4).getInt();
            row.Description = Text(query, 5);
            row.Solution = Text(query, 6);
            row.WhiteMoves = query.getColumn(7).getInt();
            row.PiecesCount = query.getColumn(8).getInt();
            if (!query.isColumnNull(9))
                row.Validated = query.getColumn(9).getInt();
            row.Composer = Text(query, 10);
            row.Source = Text(query, 11);
            row.Year = Text(query, 12);
            row.PuzzleId = Text(query, 13);
            row.Rating = query.getColumn(14).getInt();
            rows_->push_back(row);
        }
    }
    // Frees what SetUpTestSuite allocated and clears the pointer, so no stale address outlives the
    // suite.
    static void TearDownTestSuite() {
        delete rows_;
        rows_ = nullptr;
    }

    // Needs SetUpTestSuite to have filled the vector. Nothing changes it afterwards, so tests may
    // keep pointers to its rows.
    static const std::vector<Row>& Rows() { return *rows_; }

    static std::vector<std::pair<std::string, std::string>> Columns(const std::string& table) {
        SQLite::Database db(ZODI_SHIPPED_DB, SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "SELECT name, type FROM pragma_table_info(?)");
        query.bind(1, table);
        std::vector<std::pair<std::string, std::string>> columns;
        while (query.executeStep()) {
            // Type names are case-insensitive in SQLite, and it reports some in capitals.
            std::string type = query.getColumn(1).getString();
            // The parameter is unsigned char because tolower is undefined for negative values
            // other than EOF, which a plain char can hold.
            std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
            columns.emplace_back(query.getColumn(0).getString(), type);
        }
        return columns;
    }

private:
    static inline std::vector<Row>* rows_ = nullptr;
};

// Packs are numbered from 1 and the definitions from 0, so pack 1 reads entry 0. Both limits are
// inclusive.
bool InRange(int pack, int pieces) {
    const PackDefinition& definition = kPackDefinitions.at(static_cast<std::size_t>(pack - 1));
    return pieces >= definition.MinPieces && pieces <= definition.MaxPieces;
}

TEST_F(ShippedDatabaseTests, TablesHaveTheirColumnsInOrder) {
    using Columns = std::vector<std::pair<std::string, std::string>>;
    // These ten columns must come first and in this order. The origin columns checked further down
    // may stand anywhere, and just their names are compared.
    const Columns problem = Columns({{"Id", "integer"},
                                     {"GroupId", "integer"},
                                     {"Solved", "integer"},
                                     {"FEN", "varchar"},
                                     {"Moves", "integer"},
                                     {"Description", "varchar"},
                                     {"Solution", "varchar"},
                                     {"WhiteMoves", "integer"},
                                     {"PiecesCount", "integer"},
                                     {"Validated", "integer"}});
    // The class name is needed because the local alias Columns hides the fixture's function.
    Columns actual = ShippedDatabaseTests::Columns("PgnRecord");
    // Has to stop the test, since the next line takes that many elements from the start and would
    // run past the end of a shorter list.
    ASSERT_GE(actual.size(), problem.size());
    EXPECT_EQ(Columns(actual.begin(), actual.begin() + static_cast<long>(problem.size())), problem);
    for (const char* origin : {"Composer", "Source", "Year", "PuzzleId", "Rating"})
        EXPECT_NE(std::find_if(actual.begin(), actual.end(), [&](const auto& c) { return c.first == origin; }),
                  actual.end())
            << origin;
    // Compared as a whole, so an extra column in this table fails, unlike in PgnRecord.
    EXPECT_EQ(ShippedDatabaseTests::Columns("GroupRecord"),
              Columns({{"Id", "integer"}, {"Name", "varchar"}, {"ProblemsCount", "integer"}}));
}

TEST_F(ShippedDatabaseTests, FivePacksNumberedWithoutGapsAndCountedRight) {
    SQLite::Database db(ZODI_SHIPPED_DB, SQLite::OPEN_READONLY);
    SQLite::Statement query(db, R"(SELECT "Id", "Name", "ProblemsCount" FROM "GroupRecord" ORDER BY "Id")");
    std::map<int, int> counts;
    int expectedId = 1;
    while (query.executeStep()) {
        const int id = query.getColumn(0).getInt();
        EXPECT_EQ(id, expectedId++);
        EXPECT_EQ(query.getColumn(1).getString(), "Pack " + std::to_string(id));
        counts[id] = query.getColumn(2).getInt();
    }
    ASSERT_EQ(counts.size(), 5U);
    for (int pack = 1; pack <= 5; ++pack) {
        // The upper limit keeps the thousands digit of an Id equal to its pack: position 1000 of
        // pack 1 would get Id 2000.
        EXPECT_GE(counts[pack], pack <= 3 ? 400 : 500) << pack;
        EXPECT_LE(counts[pack], 999) << pack;
    }

    std::map<int, int> next; // pack -> next expected position + 1
    for (const Row& row : Rows()) {
        ASSERT_TRUE(counts.count(row.GroupId)) << row.Id;
        // The counter is raised before it is used, so the first row of pack 2 must be 2 * 1000 + 1
        // = 2001 and the next 2002. A gap shows at the first row after it. At the end the counter
        // holds the number of rows met, which is compared with the stored ProblemsCount.
        EXPECT_EQ(row.Id, row.GroupId * 1000 + ++next[row.GroupId]);
    }
    for (const auto& [pack, count] : counts)
        EXPECT_EQ(next[pack], count) << "Pack " << pack;
}

TEST_F(ShippedDatabaseTests, EveryProblemIsValidatedAndCarriesItsOrigin) {
    // The pattern has to match the whole text: a key, one reply and a second move ending in #, as
    // in "1. Kf6 Kh8 2. Rd8# 1-0". A line with variations or comments does not fit.
    const std::regex solution(R"(1\. \S+ \S+ 2\. \S+# 1-0)");
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.Id);
        EXPECT_EQ(row.Validated, 1);
        EXPECT_EQ(row.Solved, 0);
        EXPECT_EQ(row.Moves, 2);
        EXPECT_EQ(row.Description, "Zodi vi 2");
        EXPECT_EQ(row.WhiteMoves, 1);
        EXPECT_TRUE(std::regex_match(row.Solution, solution)) << row.Solution;
        PgnFenModel fen(row.Fen);
        fen.AnalyzePieces();
        EXPECT_EQ(fen.ActiveColor(), "w");
        // The stored count is held against the pieces read from the FEN, and the same count must
        // then lie within the limits of the row's pack.
        EXPECT_EQ(row.PiecesCount, static_cast<int>(fen.Pieces.size()));
        EXPECT_TRUE(InRange(row.GroupId, row.PiecesCount)) << row.PiecesCount;
        const bool composed = !row.Composer.empty();
        // Asks for both, so a puzzle id without a positive rating does not count as a game and the
        // sum below comes to 0.
        const bool game = !row.PuzzleId.empty() && row.Rating > 0;
        const bool generated = row.Source.starts_with("Computer-generated (seed ") ||
                               row.Source.starts_with("Computer-generated (search ");
        // Adding the three flags demands exactly one origin: 0 means the origin is missing, 2 or 3
        // that the columns contradict each other.
        EXPECT_EQ(composed + game + generated, 1) << row.Composer << " / " << row.PuzzleId << " / " << row.Source;
    }
}

// The game puzzles' ratings as the source gives them, by puzzle id.
std::map<std::string, int> SourceRatings() {
    // If the file cannot be opened the map stays empty, which the caller catches by asking for
    // more than 1000 ratings.
    std::ifstream in(fs::path(ZODI_SOURCE_DIR) / "data" / "lichess-mate-in-2.tsv");
    std::map<std::string, int> ratings;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string fen, pieces, id, rating;
        // Passes over comment lines, lines with fewer than four fields and the header, known by
        // its puzzle_id. The header must go before stoi, which throws on text that does not start
        // with a number.
        if (line.starts_with("#") || !std::getline(fields, fen, '\t') || !std::getline(fields, pieces, '\t') ||
            !std::getline(fields, id, '\t') || !std::getline(fields, rating, '\t') || id == "puzzle_id")
            continue;
        ratings[id] = std::stoi(rating);
    }
    return ratings;
}

// Judged again: every problem is rated (a game puzzle by its own rating), each pack rises in rating
// but opens with a page of play (no forced check, no queen promotion key), forced checks make at most a
// quarter of it, generated problems have real play, and the stored line avoids a dual.
TEST_F(ShippedDatabaseTests, PacksRiseInRatingWithRealPlay) {
    const std::map<std::string, int> sourceRatings = SourceRatings();
    ASSERT_GT(sourceRatings.size(), 1000U);
    // Kept per pack: the rating of the row before, the number of rows met so far, and how many of
    // them are forced checks.
    std::map<int, int> last, size, forced;
    int generated = 0, variations = 0, flights = 0, queens = 0;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(std::to_string(row.Id) + " " + row.Fen);
        const ProblemVerdict verdict = ExamineProblem(row.Fen, true);
        ASSERT_EQ(verdict.Fault, "");
        const ProblemTerms& terms = verdict.Terms;
        // The composer is looked at first, then the puzzle id, and whatever has neither counts as
        // generated. The test of origins ensures that these cases do not overlap.
        const tool::Origin from = !row.Composer.empty()   ? tool::Origin::Composed
                                  : !row.PuzzleId.empty() ? tool::Origin::Game
                                                          : tool::Origin::Generated;
        // Works the facts out again from the fresh solution, so the rating stored in the database
        // is compared with a new calculation and not with itself.
        const tool::ProblemFacts facts =
            tool::FactsOf(terms, row.Fen, terms.Solution.Defence->Command, from, row.Rating);
        // A game puzzle must carry the rating of its source file, and at() throws if its id is not
        // there. Other problems must carry the calculated rating.
        EXPECT_EQ(row.Rating, from == tool::Origin::Game ? sourceRatings.at(row.PuzzleId) : facts.Rating);
        EXPECT_GE(row.Rating, 399);
        EXPECT_LE(row.Rating, 3000);
        // In rating order on the first page and after it.
        const int position = ++size[row.GroupId];
        // The first page is the first 18 positions of a pack.
        if (position <= 18)
            EXPECT_FALSE(facts.ForcedCheck || facts.QueenKey);
        // Positions 1 and 19 each begin a rising run and have nothing to be compared with, so the
        // rating may drop from 18 to 19. Position 20 is measured against 19 again. Equal ratings
        // are allowed.
        if (position != 1 && position != 19)
            EXPECT_GE(row.Rating, last[row.GroupId]);
        // Set for every row, after the comparison, including the two that start a run; otherwise
        // the next row would be measured against the wrong one.
        last[row.GroupId] = row.Rating;
        forced[row.GroupId] += facts.ForcedCheck;
        if (from == tool::Origin::Generated) {
            ++generated;
            EXPECT_EQ(GeneratedFault(terms), "");
            variations += facts.Variations >= 2;
            flights += facts.TakesFlight;
            queens += facts.QueenKey;
        }
        // A defence met by a single mate, where there is one, is the line shown.
        const bool single = std::any_of(terms.Solution.Defences.begin(), terms.Solution.Defences.end(),
                                        [](const DefenceLine& line) { return DistinctMates(line.Mates).size() == 1; });
        EXPECT_FALSE(single && facts.StoredDual) << row.Solution;
    }
    // Multiplying avoids the rounding of an integer division: a pack of 402 may hold 100 forced
    // checks, as 400 <= 402, but not 101, as 404 > 402.
    for (const auto& [pack, count] : size)
        EXPECT_LE(4 * forced[pack], count) << "Pack " << pack;
    // Without generated problems the three shares below would hold as 0 against 0 and check
    // nothing.
    ASSERT_GT(generated, 0);
    // Whole-number percentages: at least 90 in 100 have two or more variations, at most 50 take a
    // flight, and at most 3 have a queen promotion as key. With 200 generated problems the last
    // allows 6, since 100 * 6 = 3 * 200.
    EXPECT_GE(100 * variations, 90 * generated);
    EXPECT_LE(100 * flights, 50 * generated);
    EXPECT_LE(100 * queens, 3 * generated);
}

// Tests name shipped problems by position: with or without the move counters, and never a position
// that only starts like a shipped one.
TEST_F(ShippedDatabaseTests, ShippedIdFindsAProblemByItsPosition) {
    const Row& row = Rows()[Rows().size() / 2];
    EXPECT_EQ(ShippedId(row.Fen), row.Id);
    EXPECT_EQ(ShippedId(FenPosition(row.Fen)), row.Id);
    // The piece placement, up to the first space. Cutting off its last character below gives a
    // text that begins like the shipped position but is not it, so a lookup by prefix would
    // wrongly succeed.
    const std::string placement = row.Fen.substr(0, row.Fen.find(' '));
    try {
        (void)ShippedId(placement.substr(0, placement.size() - 1) + " w - - 0 1");
        ADD_FAILURE() << "a position that is not shipped was found";
    } catch (const std::runtime_error& error) {
        // The text is checked too, so that a runtime_error thrown for some other reason does not
        // pass. Exceptions of other types leave the handler and fail the test.
        EXPECT_NE(std::string(error.what()).find("no shipped problem has the position"), std::string::npos);
    }
}

TEST_F(ShippedDatabaseTests, CarriesAPositiveProblemSetVersion) {
    SQLite::Database db(ZODI_SHIPPED_DB, SQLite::OPEN_READONLY);
    // SQLite reports 0 for a database whose user_version was not set, so a positive number shows
    // that the build wrote one.
    EXPECT_GT(db.execAndGet("PRAGMA user_version").getInt(), 0);
}

// In the order the build meets the sources: composed, game, then generated by seed and candidate, then
// found by the search, by its number of units, its radius and candidate (the order of the file names).
TEST_F(ShippedDatabaseTests, EveryPositionCanAriseAndNoneRepeatsAnother) {
    std::vector<const Row*> rows;
    for (const Row& row : Rows())
        rows.push_back(&row);
    // Builds the sort key from the source text. sscanf leaves its targets alone where the text
    // does not match, so composed and game rows keep zeros and fall back to their Id.
    const auto order = [](const Row* row) {
        long long seed = 0, candidate = 0;
        int units = 0, radius = 0;
        const std::string& source = row->Source;
        std::sscanf(source.c_str(), "Computer-generated (seed %lld, no. %lld)", &seed, &candidate);
        // %*d reads the upper number of units without storing or counting it, so a full match
        // returns 2. From "--pieces 4-5 --radius 3" it takes units 4 and radius 3.
        const bool found =
            std::sscanf(source.c_str(), "Computer-generated (search --pieces %d-%*d --radius %d", &units, &radius) == 2;
        // The candidate number is read separately, from the place where ", no. " starts, because
        // other options may stand between the radius and it.
        if (found)
            std::sscanf(source.c_str() + source.find(", no. "), ", no. %lld)", &candidate);
        // Tuples compare from left to right: the origin decides first, and as false sorts before
        // true, seeded problems precede those found by the search. The Id at the end settles ties.
        return std::make_tuple(!row->Composer.empty()   ? 0
                               : !row->PuzzleId.empty() ? 1
                                                        : 2,
                               found, units, radius, seed, candidate, row->Id);
    };
    std::sort(rows.begin(), rows.end(), [&](const Row* a, const Row* b) { return order(a) < order(b); });
    // One filter serves the whole loop, since a copy is recognised against the positions admitted
    // before it. This is why the rows are sorted first.
    CopyFilter copies;
    for (const Row* row : rows) {
        EXPECT_EQ(ReachabilityFault(row->Fen), "") << row->Id << " " << row->Fen;
        const Copy copy = copies.Admit(row->Fen);
        EXPECT_EQ(copy, Copy::None) << row->Id << " " << Describe(copy);
    }
}

// No line is shown more than twice among a pack's game problems.
TEST_F(ShippedDatabaseTests, GameProblemsWithoutRepeatedLines) {
    for (int pack = 1; pack <= 5; ++pack) {
        // Declared inside the loop, so the count starts afresh with each pack and a line may
        // appear twice in several packs.
        std::map<std::string, int> lines;
        for (const Row& row : Rows())
            if (row.GroupId == pack && !row.PuzzleId.empty())
                EXPECT_LE(++lines[row.Solution], 2) << row.Solution;
    }
}

// An independent look at a sample: solve again and play the stored line back as the puzzle does.
TEST_F(ShippedDatabaseTests, SampledSolutionsAreTheSolversAndPlayBack) {
    // Solving is costly, so every 23rd row is taken, which spreads the sample over all packs. With
    // 2200 rows, the least the pack minimums allow, 96 are solved.
    for (std::size_t i = 0; i < Rows().size(); i += 23) {
        const Row& row = Rows()[i];
        SCOPED_TRACE(std::to_string(row.Id) + " " + row.Fen);
        BoardVM solving;
        LoadPosition(solving, row.Fen);
        const MateSolution solved = MateSolver::Solve(solving);
        EXPECT_TRUE(solved.IsMateInTwo());
        EXPECT_EQ(solved.Keys.size(), 1U);
        EXPECT_EQ(solved.Movetext(false), row.Solution);

        // The replay starts from the stored text alone. The position and the movetext have to be
        // in the model before ResolveMoveText is called, and the moves are read after it.
        PgnModel model;
        model.FEN.emplace(row.Fen);
        model.FEN->AnalyzePieces();
        model.Movetext = row.Solution;
        model.ResolveMoveText();
        BoardVM board;
        board.SetPieces(*model.FEN);
        board.ActivePlayer = PgnPlayer::White;
        std::vector<const PgnMoveModel*> moves;
        // Lays the moves out in playing order, White's move and then the reply hanging from it.
        // The loop must use a reference, because the list keeps addresses of the model's own moves
        // and a copy would be gone after its turn.
        for (const PgnMoveModel& move : model.Moves) {
            moves.push_back(&move);
            if (move.CounterMove)
                moves.push_back(move.CounterMove.get());
        }
        // The key, the reply and the mate; the mating move has no counter move.
        ASSERT_EQ(moves.size(), 3U);
        for (const PgnMoveModel* move : moves) {
            const HistoryEntry entry = board.MovePiece(*move);
            // Stops at the first move the board refuses, since the entry is dereferenced next and
            // later moves would start from the wrong position.
            ASSERT_TRUE(entry) << move->Command();
            EXPECT_EQ(entry->PgnCommand, move->Command());
        }
    }
}

// db build on a folder of its own, run as a separate process.
class DatabaseBuildTests : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Whatever an earlier process with the same id left there is removed first.
        dir_ = fs::temp_directory_path() / ("zodi-build-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before Build starts the tool. Writing the same name again replaces the old content.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "data" / name) << text; }

    int Build(std::string& errors, const std::string& options = "") {
        // The paths are in single quotes for the shell, so spaces in them do no harm. The options
        // are appended as they are, and callers must quote paths within them. Both output streams
        // go to files in the folder: err is read back here, out by the tests that need it.
        const std::string command = std::string("'") + ZODI_TOOL_PATH + "' db build '" + Output().string() +
                                    "' --data '" + (dir_ / "data").string() + "' --threads 2 " + options + " >'" +
                                    (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(dir_ / "err");
        std::stringstream text;
        text << in.rdbuf();
        errors = text.str();
        // system returns a wait status, not the exit code itself, so an exit with 1 has to be
        // unpacked first. A process that did not exit normally gives -1, which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path Output() const { return dir_ / "share" / "database.1.0.db"; }

    // Only the files of the data folder and, when given, the old output are left.
    void ExpectNothingWritten() {
        // A build that fails must not leave its temporary database behind, nor the rollback
        // journal, which SQLite names by adding -journal to the database name. The output file
        // itself is left to the callers, as one of them expects an old one to be there still.
        EXPECT_FALSE(fs::exists(Output().string() + ".tmp"));
        EXPECT_FALSE(fs::exists(Output().string() + ".tmp-journal"));
    }

    fs::path dir_;
};

constexpr const char* kGameHeader = "fen\tpieces\tpuzzle_id\trating\tthemes\tgame_url\tcolours\n";
// Eight pieces, matching the second field. The line ends with a tab, so the colours field is empty
// but present and the count comes to the seven fields of the header.
constexpr const char* kGoodGameLine =
    "8/5p2/1R6/6pk/8/3r2PP/5K2/8 w - - 4 41\t8\t00Bse\t849\tendgame mate\thttps://lichess.org/PnM8NvEX\t\n";

TEST_F(DatabaseBuildTests, AMalformedLineFailsTheBuildNamingTheLine) {
    struct Case {
        const char* Line;
        const char* Message;
    };
    // Each line breaks one rule and leaves the rest in order: too few fields, a last rank of 9
    // squares, missing move counters, Black to move, a wrong piece count, or a rating in words.
    const Case cases[] = {
        {"8/5p2/1R6/6pk/8/3r2PP/5K2/8 w - - 4 41\t8\tBBBBB\t900\n", "expected 7 tab-separated fields, found 4"},
        {"8/5p2/1R6/6pk/8/3r2PP/5K2/9 w - - 4 41\t8\tBBBBB\t900\tmate\tu\t\n", "bad position"},
        {"8/5p2/1R6/6pk/8/3r2PP/5K2/8 w - -\t8\tBBBBB\t900\tmate\tu\t\n", "bad position"},
        {"8/5p2/1R6/6pk/8/3r2PP/5K2/8 b - - 4 41\t8\tBBBBB\t900\tmate\tu\t\n", "White must be to move"},
        {"8/5p2/1R6/6pk/8/3r2PP/5K2/8 w - - 4 41\t9\tBBBBB\t900\tmate\tu\t\n",
         "pieces says 9 but the position holds 8"},
        {"8/5p2/1R6/6pk/8/3r2PP/5K2/8 w - - 4 41\t8\tBBBBB\thigh\tmate\tu\t\n", "rating is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        Write("games.tsv", std::string(kGameHeader) + kGoodGameLine + c.Line);
        std::string errors;
        EXPECT_EQ(Build(errors), 1);
        EXPECT_NE(errors.find("games.tsv:3: "), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.Message), std::string::npos) << errors;
        EXPECT_FALSE(fs::exists(Output()));
        ExpectNothingWritten();
    }
}

// Illegal positions and repeats are left out and counted; an illegal one is named by file and line.
TEST_F(DatabaseBuildTests, IllegalAndRepeatedPositionsAreLeftOutAndCounted) {
    Write("composed.tsv", "fen\tpieces\tauthors\tsource\tdate\n"
                          "8/5p2/1R6/6pk/8/3r2PP/5K2/8 w - - 4 41\t8\tLoyd, Samuel\tNone\t1890\n");
    Write("games.tsv", std::string(kGameHeader) + kGoodGameLine +
                           // the same position mirrored, and with the rook one square over
                           "8/2p5/6R1/kp6/8/PP2r3/2K5/8 w - - 0 1\t8\tB2\t900\tmate\tu\t\n"
                           "8/5p2/2R5/6pk/8/3r2PP/5K2/8 w - - 0 1\t8\tB3\t900\tmate\tu\t\n"
                           "5K1k/5R1p/8/8/8/8/8/8 w - - 0 1\t4\tB4\t900\tmate\tu\t\n"
                           "k1K5/p2R4/8/8/8/8/8/8 w - - 0 1\t4\tB5\t900\tmate\tu\t\n"
                           "P3k3/8/8/8/8/8/8/4K3 w - - 0 1\t3\tB6\t900\tmate\tu\t\n"
                           "4kk2/8/8/8/8/8/8/4K3 w - - 0 1\t3\tB7\t900\tmate\tu\t\n"
                           // one position a rank apart
                           "8/3R4/8/8/k7/p7/8/RK6 w - - 0 1\t5\tB8\t900\tmate\tu\t\n"
                           "3R4/8/8/k7/p7/8/RK6/8 w - - 0 1\t5\tB9\t900\tmate\tu\t\n");
    std::string errors;
    EXPECT_EQ(Build(errors), 1); // too few problems for a pack, after the report
    std::ifstream in(dir_ / "out");
    std::stringstream out;
    out << in.rdbuf();
    for (const char* line :
         {"2 game: repeats an earlier position, a mirror or rotation of it",
          "1 game: repeats an earlier position with one unit moved", "1 game: repeats an earlier position shifted",
          "2 game: cannot arise in a game: Black had no legal last move", "games.tsv:5: cannot arise",
          "games.tsv:6: cannot arise", "games.tsv:7: cannot arise in a game: a pawn on the first or last row",
          "games.tsv:8: cannot arise in a game: more than one black king",
          "Pack 3: 1 problems (1 composed, 0 from games"})
        EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
    EXPECT_FALSE(fs::exists(Output()));
    ExpectNothingWritten();
}

// A forced check (a checking key with a single reply) may make only a quarter of its pack.
TEST_F(DatabaseBuildTests, ForcedChecksTakeAQuarterOfAPackAtMost) {
    // The good line's key checks and allows one reply. As the sole candidate for pack 3 it would
    // make the whole pack forced checks, 4 * 1 > 1, so it is left out. Given as a composed
    // problem, the same position is kept, as the test of repeats shows.
    Write("games.tsv", std::string(kGameHeader) + kGoodGameLine);
    std::string errors;
    EXPECT_EQ(Build(errors), 1);
    std::ifstream in(dir_ / "out");
    std::stringstream out;
    out << in.rdbuf();
    EXPECT_NE(out.str().find("1 game: pack 3, forced checks make a quarter of it"), std::string::npos) << out.str();
}

// Inside the build the report goes to a file, and standard output has its summary line naming it.
TEST_F(DatabaseBuildTests, AReportFileTakesAllButTheSummaryLine) {
    Write("composed.tsv", "fen\tpieces\tauthors\tsource\tdate\n"
                          "8/5p2/1R6/6pk/8/3r2PP/5K2/8 w - - 4 41\t8\tLoyd, Samuel\tNone\t1890\n");
    Write("games.tsv", std::string(kGameHeader) + "P3k3/8/8/8/8/8/8/4K3 w - - 0 1\t3\tB6\t900\tmate\tu\t\n");
    // The build folder is not created here, so the tool has to make it before it can write the
    // report.
    const fs::path report = dir_ / "build" / "report.txt";
    std::string errors;
    EXPECT_EQ(Build(errors, "--report '" + report.string() + "'"), 1); // too few problems, after the report
    std::ifstream in(dir_ / "out");
    std::stringstream printed;
    printed << in.rdbuf();
    const std::string out = printed.str();
    EXPECT_TRUE(out.starts_with("db build: 2 source problems, 1 in the database")) << out;
    EXPECT_TRUE(out.ends_with("; report: " + report.string() + "\n")) << out;
    // A single newline, at the end, means that nothing but the summary line was printed.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    std::ifstream written(report);
    std::stringstream text;
    text << written.rdbuf();
    // The report opens with the same summary, without the part that names the report file.
    EXPECT_TRUE(text.str().starts_with(out.substr(0, out.find("; report: ")) + "\n")) << text.str();
    for (const char* line : {"  Pack 3: 1 problems", "  left out:\n", "games.tsv:2: cannot arise in a game"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();
    EXPECT_NE(errors.find("Pack 1 holds 0 problems"), std::string::npos) << errors;
}

// The rating fit's table: every sound source problem with its origin, its own rating and the terms.
TEST_F(DatabaseBuildTests, TheTermsTableHasEverySoundProblem) {
    Write("composed.tsv", "fen\tpieces\tauthors\tsource\tdate\n"
                          "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1\t4\tLoyd, Samuel\tNone\t1890\n");
    Write("games.tsv", std::string(kGameHeader) + kGoodGameLine +
                           "4k3/8/8/8/8/8/8/4K3 w - - 0 1\t2\tB2\t900\tmate\tu\t\n"); // no mate: left out
    const fs::path terms = dir_ / "terms" / "terms.tsv";
    std::string errors;
    EXPECT_EQ(Build(errors, "--terms '" + terms.string() + "'"), 1); // too few problems for a pack
    std::ifstream in(terms);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The header and two problems; the position with bare kings has no mate and gets no line. The
    // lines are indexed next, so a wrong number has to stop the test.
    ASSERT_EQ(lines.size(), 3U) << errors;
    EXPECT_TRUE(lines[0].starts_with("origin\trating\tquiet_key\t")) << lines[0];
    // Origin and rating come before the terms, which makes kRatingTerms + 2 columns and one tab
    // fewer.
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '\t'), 1 + tool::kRatingTerms);
    // Kf6 is a quiet key; the game puzzle's key checks.
    EXPECT_TRUE(lines[1].starts_with("composed\t0\t1\t0\t0\t")) << lines[1];
    // The composed problem shows 0 in the rating column, having none of its own, while the game
    // puzzle keeps the 849 of its source line. The third column is quiet_key: 1 above and 0 here.
    EXPECT_TRUE(lines[2].starts_with("game\t849\t0\t0\t")) << lines[2];
}

TEST_F(DatabaseBuildTests, TooFewProblemsForASmallPackFailsAndKeepsTheOldFile) {
    Write("games.tsv", std::string(kGameHeader) + kGoodGameLine);
    fs::create_directories(Output().parent_path());
    // Plants a file where the build would put its result. It is plain text and no database, so
    // finding "old" again shows that the failed build did not replace it.
    std::ofstream(Output()) << "old";
    std::string errors;
    EXPECT_EQ(Build(errors), 1);
    EXPECT_NE(errors.find("Pack 1 holds 0 problems; it needs at least 400"), std::string::npos) << errors;
    std::ifstream in(Output());
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "old");
    ExpectNothingWritten();
}

} // namespace
} // namespace zodi
