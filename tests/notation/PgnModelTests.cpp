/*
 * Follows PGN text from the parser to resolved moves. PGNParser::Parse splits the text into
 * records, fills their tags and joins the movetext lines, but resolves no moves. ResolveMoveText
 * then cuts Movetext into numbered chunks and stores one entry in Moves for each, with the replies
 * hanging from it as a chain of CounterMove. A bad FEN tag thus fails in Parse, while a bad move
 * shows only when the record is resolved.
 */
#include "notation/PgnModel.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "notation/PGNParser.h"

namespace zodi {
namespace {

// Flattens the moves into text, taking at most one reply per entry; a longer chain has to be
// walked separately.
std::vector<std::string> Commands(const PgnModel& model) {
    std::vector<std::string> commands;
    for (const PgnMoveModel& move : model.Moves) {
        commands.push_back(move.Command());
        if (move.CounterMove)
            commands.push_back(move.CounterMove->Command());
    }
    return commands;
}

// Sets the movetext directly, so these tests do not depend on the parser. Moves stays empty until
// ResolveMoveText is called.
PgnModel WithMovetext(const std::string& movetext) {
    PgnModel model;
    model.Movetext = movetext;
    return model;
}

TEST(PgnModelTest, TitleNamesTheId) {
    PgnModel model;
    EXPECT_EQ(model.FormatedTitle(), "Problem #0");
    model.Id = 2017;
    EXPECT_EQ(model.FormatedTitle(), "Problem #2017");
}

// The chunks must be those of the movetext expression, negative look-ahead included.
TEST(PgnModelTest, ChunksMatchTheMovetextExpression) {
    // A chunk is a number with one to three dots and everything up to the next such number. "1.
    // Qe2 Kd7 2. Qe7# 1-0" gives "1. Qe2 Kd7 " and "2. Qe7# 1-0": the digits in Qe2 and 1-0 have
    // no dot after them and stay inside. The dot of the expression does not match a line break, so
    // a chunk also ends there.
    const std::regex expression(R"([0-9]+[\.]{1,3}((?![0-9]+\.{1,3}).)*)");
    for (const std::string text :
         {"1. Qe2 Kd7 2. Qe7# 1-0", "1... Nf6 f3 2... Nxe4 Qe2", "{see 3. } 1. e4 e5", "1.e4 e5 2.Nf3",
          "9. Qe2 Kd7 10. Qe7# 1-0", "1.... e5 12.. x 123. y", "1. e4\n2. d4 d5\n", "no numbers here",
          "1. Rd8+ Re8 2. Rxe8# 1-0", "1. a1=Q 2. b8=N", "11.2.3. e4", "e4 5 6. x 7 ", "", "1.", "123 45 6. e4 78 9",
          "1. e4 12345 e5 678. f4 9", "0001. e4 99x 12..."}) {
        std::vector<std::string> expected;
        // The iterator points into text, which therefore has to be a named string that outlives
        // the loop.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it)
            expected.push_back(it->str());
        EXPECT_EQ(SplitMovetext(text), expected) << text;
    }
}

// Commands lists moves and replies in one row, Numbers has one entry per chunk, so the two lengths
// differ.
struct MovetextCase {
    const char* Movetext;
    std::vector<std::string> Commands;
    std::vector<int> Numbers;
};

// The quotes keep the empty movetext visible in test output.
std::ostream& operator<<(std::ostream& os, const MovetextCase& c) { return os << '"' << c.Movetext << '"'; }

class Movetext : public testing::TestWithParam<MovetextCase> {};

TEST_P(Movetext, ResolvesIntoNumberedChunksWithReplies) {
    PgnModel model = WithMovetext(GetParam().Movetext);
    model.ResolveMoveText();
    EXPECT_EQ(Commands(model), GetParam().Commands);
    std::vector<int> numbers;
    for (const PgnMoveModel& move : model.Moves)
        numbers.push_back(move.MovementIndex);
    EXPECT_EQ(numbers, GetParam().Numbers);
}

// Words before the first number are skipped, and the result at the end is not a command. The
// numbers are read from the text, not counted, hence 9 and 10. Without any number there are no
// moves and no error.
INSTANTIATE_TEST_SUITE_P(
    Texts, Movetext,
    testing::Values(MovetextCase{"1. Qe2 Kd7 2. Qe7# 1-0", {"Qe2", "Kd7", "Qe7#"}, {1, 2}},
                    MovetextCase{"1... Nf6 f3 2... Nxe4 Qe2", {"Nf6", "f3", "Nxe4", "Qe2"}, {1, 2}},
                    MovetextCase{"White to play: 1. Rd8+ Re8 2. Rxe8# 1-0", {"Rd8+", "Re8", "Rxe8#"}, {1, 2}},
                    MovetextCase{"9. Qe2 Kd7 10. Qe7+ 1-0", {"Qe2", "Kd7", "Qe7+"}, {9, 10}},
                    MovetextCase{"Qe2 Kd7", {}, {}}, MovetextCase{"", {}, {}}));

// Once resolved, a model ignores a changed Movetext: the second call leaves the old moves in
// place.
TEST(PgnModelTest, ResolvedMovesStayResolved) {
    PgnModel model = WithMovetext("1. Qe2 Kd7 2. Qe7# 1-0");
    model.ResolveMoveText();
    model.Movetext = "1. e4 e5";
    model.ResolveMoveText();
    EXPECT_EQ(Commands(model), (std::vector<std::string>{"Qe2", "Kd7", "Qe7#"}));
    EXPECT_EQ(model.Moves.back().Result, PgnPlayer::White);
}

// There is no column z, so the second chunk throws after the first has been stored. The failed
// call must not count as resolved, and the retry must not store the first chunk twice: three
// commands, not five.
TEST(PgnModelTest, FailingChunkKeepsTheChunksBeforeItAndCanBeRetried) {
    PgnModel model = WithMovetext("1. Qe2 Kd7 2. Qz7# 1-0");
    EXPECT_THROW(model.ResolveMoveText(), InvalidArgumentException);
    EXPECT_EQ(Commands(model), (std::vector<std::string>{"Qe2", "Kd7"}));
    model.Movetext = "1. Qe2 Kd7 2. Qe7# 1-0";
    model.ResolveMoveText();
    EXPECT_EQ(Commands(model), (std::vector<std::string>{"Qe2", "Kd7", "Qe7#"}));
}

// PGN text

constexpr const char* kTwoGames = "[Event \"Zodi vi 2\"]\n"
                                  "[Site \"Montreal\"]\n"
                                  "[Date \"1893\"]\n"
                                  "[Round \"1\"]\n"
                                  "[White \"Baird\"]\n"
                                  "[Black \"-\"]\n"
                                  "[Result \"1-0\"]\n"
                                  "[FEN \"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1\"]\n"
                                  "\n"
                                  "1. Ra8# 1-0\n"
                                  "\n"
                                  "[Event \"Second\"]\n"
                                  "\n"
                                  "1. Qe2 Kd7 \n"
                                  "2. Qe7# 1-0\n"
                                  "\n";

// Long text is read in one pass: a chunk of many moves becomes a chain of counter moves of
// alternating colours, a long run of digits is stepped over, and text over the limit is refused
// with a message that quotes only its beginning.
TEST(PgnModelTest, LongMovetextUpToTheLimit) {
    std::string chain = "1. Ra2";
    // Each round adds 16 characters and four moves. With the limit of 65536, 4095 rounds fit after
    // the first six characters, which makes 65526.
    while (chain.size() + 16 <= kMaxMovetextLength)
        chain += " Kd7 Ra1 Ke8 Ra2";
    PgnModel model = WithMovetext(chain);
    model.ResolveMoveText();
    ASSERT_EQ(model.Moves.size(), 1u);
    std::size_t length = 0;
    bool black = false;
    // Walks the whole chain in a loop, since Commands would show only its first two moves.
    for (const PgnMoveModel* move = &model.Moves.front(); move; move = move->CounterMove.get()) {
        EXPECT_EQ(move->IsBlack, black) << length;
        ASSERT_TRUE(move->Piece);
        EXPECT_EQ(move->Piece->IsBlack, black) << length;
        black = !black;
        ++length;
    }
    // Without "1. " and with one space added at the end, each move takes four characters: 65524 /
    // 4 = 16381, which is 1 + 4 * 4095.
    EXPECT_EQ(length, (chain.size() - 3 + 1) / 4);

    // The tail has 19 characters, so the text ends one below the limit. The sevens have no dot
    // after them and start no chunk; trying again from each digit in turn would make this very
    // slow.
    PgnModel digits = WithMovetext(std::string(kMaxMovetextLength - 20, '7') + " 1. Qe2 Kd7 2. Qe7#");
    digits.ResolveMoveText();
    EXPECT_EQ(Commands(digits), (std::vector<std::string>{"Qe2", "Kd7", "Qe7#"}));

    // One more round gives 65542 characters, six over the limit.
    const std::string over = chain + " Kd7 Ra1 Ke8 Ra2";
    PgnModel tooLong = WithMovetext(over);
    try {
        tooLong.ResolveMoveText();
        ADD_FAILURE() << "accepted";
    } catch (const InvalidArgumentException& e) {
        EXPECT_EQ(e.what(), "Movetext error: longer than 65536 characters: '" + over.substr(0, 80) + "... (" +
                                std::to_string(over.size()) + " characters)'");
    }
    // The move's own constructor keeps the same limit, so going round ResolveMoveText does not
    // avoid it.
    EXPECT_THROW(PgnMoveModel{over}, InvalidArgumentException);
}

TEST(PGNParserTest, ReadsTwoGamesAndAFinalEmptyRecord) {
    const std::vector<PgnModel> games = PGNParser::Parse(kTwoGames);
    ASSERT_EQ(games.size(), 3u);

    const PgnModel& first = games[0];
    EXPECT_EQ(first.Event, "Zodi vi 2");
    EXPECT_EQ(first.Site, "Montreal");
    EXPECT_EQ(first.Date, "1893");
    EXPECT_EQ(first.Round, "1");
    EXPECT_EQ(first.White, "Baird");
    EXPECT_EQ(first.Black, "-");
    EXPECT_EQ(first.Result, "1-0");
    ASSERT_TRUE(first.FEN);
    EXPECT_EQ(first.FEN->Raw(), "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    // Parse builds the FEN model but does not analyse it; a caller who needs the pieces must call
    // AnalyzePieces.
    EXPECT_FALSE(first.FEN->IsAnalyzed());
    EXPECT_EQ(first.Movetext, "1. Ra8# 1-0");

    // Movetext lines are joined as they stand.
    EXPECT_EQ(games[1].Event, "Second");
    EXPECT_FALSE(games[1].FEN);
    EXPECT_EQ(games[1].Movetext, "1. Qe2 Kd7 2. Qe7# 1-0");

    EXPECT_EQ(games[2].Event, "");
    EXPECT_EQ(games[2].Movetext, "");
    EXPECT_FALSE(games[2].FEN);

    // Without the last blank line there is no empty record.
    std::string trimmed = kTwoGames;
    // Drops the newline that forms the closing blank line. The one before it merely ends the
    // movetext and opens no new record.
    trimmed.pop_back();
    EXPECT_EQ(PGNParser::Parse(trimmed).size(), 2u);
}

TEST(PGNParserTest, CarriageReturnsEndLinesToo) {
    // "\r\n" has to count as one line end and a lone "\r" as one too, so "\r\r" makes the blank
    // line between tags and movetext. The text ends right after a movetext line, so no empty third
    // record follows.
    const std::vector<PgnModel> games =
        PGNParser::Parse("[Event \"A\"]\r\n\r\n1. Ra8# 1-0\r\n\r\n[Event \"B\"]\r\r1. e4 e5\r");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].Event, "A");
    EXPECT_EQ(games[0].Movetext, "1. Ra8# 1-0");
    EXPECT_EQ(games[1].Event, "B");
    EXPECT_EQ(games[1].Movetext, "1. e4 e5");
}

TEST(PGNParserTest, LinesGluedWithoutASpaceRunTheNumbersTogether) {
    const std::vector<PgnModel> games = PGNParser::Parse("[Event \"A\"]\n\n1. Qe2 Kd7\n2. Qe7# 1-0\n");
    ASSERT_EQ(games.size(), 1u);
    // A copy, because games is const and resolving changes the model.
    PgnModel game = games[0];
    EXPECT_EQ(game.Movetext, "1. Qe2 Kd72. Qe7# 1-0");
    // "Kd72." reads as the move number 72: the chunk "1. Qe2 Kd" loses its reply's square.
    EXPECT_THROW(game.ResolveMoveText(), ArgumentOutOfRangeException);
}

TEST(PGNParserTest, TagNamesAreMatchedByPrefix) {
    const std::vector<PgnModel> games =
        PGNParser::Parse("[White \"Loyd\"]\n[WhiteElo \"2400\"]\n[event \"lower case\"]\n[Unknown \"x\"]\n");
    ASSERT_EQ(games.size(), 1u);
    // "[White" also fits the WhiteElo line, which comes later and replaces the first value. The
    // tag name is not stripped from it, only the closing quote and bracket. Case matters, so
    // "[event" leaves Event empty.
    EXPECT_EQ(games[0].White, "[WhiteElo \"2400");
    EXPECT_EQ(games[0].Event, "");
}

// A caller cannot tell empty input by an empty list; the single record has to be looked at.
TEST(PGNParserTest, EmptyInputGivesOneEmptyRecord) {
    const std::vector<PgnModel> games = PGNParser::Parse("");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Movetext, "");
}

// The FEN has two fields, so its constructor throws, and the exception leaves Parse without
// returning any record.
TEST(PGNParserTest, BadFenTagFailsTheWholeParse) {
    EXPECT_THROW(PGNParser::Parse("[Event \"A\"]\n[FEN \"8/8/8 w\"]\n\n1. e4\n"), IndexOutOfRangeException);
}

} // namespace
} // namespace zodi
