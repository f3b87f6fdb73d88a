/*
 * Taps queens onto a board view model and checks the marks, counter, solved state, analytics
 * events and prompts that follow. The tests drive the fixture's one vm through Place, which uses
 * the click path of the board view, and then compare the whole board, drawn as eight strings by
 * Marks, with an expected drawing. SetUp clears the prompt flags, because they are kept per run
 * and a solution in an earlier test would otherwise silence the Solved event here. The clock is
 * manual, so a test that expects no prompt must first advance it past the prompt's delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzles/QueensRiddleVM.h"
#include "tests/puzzles/RiddleFakes.h"

namespace zodi {
namespace {

using fakes::AnalyticsEvent;
using fakes::Click;
using fakes::Square;

class QueensRiddleTest : public fakes::RiddleTest {
protected:
    void SetUp() override {
        RiddleTest::SetUp();
        RatePromptOnce::ResetAllForTests();
    }

    // The board as the player sees it, rank 8 first: Q a safe queen, X an attacked queen,
    // * an attacked empty square, . an unmarked one.
    static std::vector<std::string> Marks(const BoardVM& board) {
        std::vector<std::string> rows;
        for (int row = 8; row >= 1; --row) {
            std::string text;
            for (int col = 1; col <= 8; ++col) {
                const TileVM& t = *board.TileAt(row, col);
                // Two further characters stand for states that none of the expected boards
                // contains: ? for a queen neither highlighted nor attacked, and ! for an empty
                // square flagged as under attack. Either one makes a comparison fail and shows the
                // square at fault.
                char c = '.';
                if (t.Piece)
                    c = t.IsUnderAttack ? 'X' : (t.IsHilighted ? 'Q' : '?');
                else if (t.IsHilighted || t.IsUnderAttack)
                    c = t.IsUnderAttack ? '!' : '*';
                text += c;
            }
            rows.push_back(text);
        }
        return rows;
    }

    // A tap toggles, so the same call places queens and removes them. A failed assertion ends this
    // helper but not the calling test, which runs on with the squares tapped so far.
    static void Place(QueensRiddleVM& vm, const std::vector<std::string>& squares) {
        for (const auto& square : squares)
            ASSERT_TRUE(Click(vm.Board, square)) << square;
    }

    static int QueenCount(const BoardVM& board) {
        int n = 0;
        for (const TileVM& t : board.Tiles())
            n += t.Piece ? 1 : 0;
        return n;
    }

    // Constructed before SetUp installs the doubles and destroyed after TearDown, so it is still
    // alive while the teardown runs the clock on.
    QueensRiddleVM vm;
};

const std::vector<std::string> kEmpty(8, "........");

TEST_F(QueensRiddleTest, MarksFollowEveryTapAndQueensDoNotShield) {
    EXPECT_EQ(vm.QueensRemaining.Value(), 8);
    EXPECT_EQ(Marks(vm.Board), kEmpty);
    for (const TileVM& t : vm.Board.Tiles())
        EXPECT_TRUE(t.CanBeSelected) << t.Coordinates.ToSan();

    Place(vm, {"d4"});
    EXPECT_EQ(vm.QueensRemaining.Value(), 7);
    const std::vector<std::string> d4 = {"...*...*", "*..*..*.", ".*.*.*..", "..***...",
                                         "***Q****", "..***...", ".*.*.*..", "*..*..*."};
    EXPECT_EQ(Marks(vm.Board), d4);

    // a1 and h8 attack each other through d4; b3 shares no line with any of them.
    Place(vm, {"a1", "h8", "b3"});
    const std::vector<std::string> four = {"*******X", "**.*.***", "**.***.*", "*****..*",
                                           "***X****", "*Q******", "****.*.*", "X*******"};
    EXPECT_EQ(Marks(vm.Board), four);
    // Attacked queens count as placed: 8 - 4 = 4, although three of the four are drawn as X.
    EXPECT_EQ(vm.QueensRemaining.Value(), 4);
    EXPECT_FALSE(vm.Solved.Value());

    // Tapping a queen takes it away; the board is marked again from scratch.
    Place(vm, {"a1", "h8", "b3"});
    EXPECT_EQ(Marks(vm.Board), d4);
    Place(vm, {"d4"});
    EXPECT_EQ(Marks(vm.Board), kEmpty);
    EXPECT_EQ(vm.QueensRemaining.Value(), 8);
}

TEST_F(QueensRiddleTest, NinthQueenIsRefusedWithoutRedraw) {
    Place(vm, {"a1", "b1", "c1", "d1", "e1", "f1", "g1", "h1"});
    EXPECT_EQ(vm.QueensRemaining.Value(), 0);
    // Using up all the queens is not enough: these eight share one rank and attack each other.
    EXPECT_FALSE(vm.Solved.Value());
    // Rows start at rank 8, so index 7 is rank 1.
    EXPECT_EQ(Marks(vm.Board)[7], "XXXXXXXX");

    int redraws = 0;
    // Hooked up after the eight placements, so that only the refused tap could be counted.
    Square(vm.Board, "a2").UpdateRender = [&] { ++redraws; };
    const auto before = Marks(vm.Board);
    // The click is still forwarded, because the tile stays selectable; the refusal happens in the
    // tap handler.
    EXPECT_TRUE(Click(vm.Board, "a2"));
    EXPECT_FALSE(Square(vm.Board, "a2").Piece);
    EXPECT_EQ(Marks(vm.Board), before);
    EXPECT_EQ(vm.QueensRemaining.Value(), 0);
    EXPECT_EQ(redraws, 0);

    Clock->Advance(1000);
    EXPECT_EQ(Cross->Prompts.Asked.size(), 0u);
    EXPECT_EQ(Analytics->Count("Solved"), 0);
}

TEST_F(QueensRiddleTest, EightSafeQueensSolveUntilOneIsTakenAway) {
    std::vector<bool> solved;
    vm.Solved.Subscribe(this, [&](const bool& v) { solved.push_back(v); });

    const std::vector<std::string> eight = {"a1", "e2", "h3", "f4", "c5", "g6", "b7", "d8"};
    Place(vm, eight);
    EXPECT_TRUE(vm.Solved.Value());
    // Subscribing reports the current value at once, hence the false. The first seven queens add
    // no entry, and the eighth adds the true.
    EXPECT_EQ(solved, (std::vector<bool>{false, true}));
    for (const auto& square : eight)
        EXPECT_TRUE(Square(vm.Board, square).IsHilighted && !Square(vm.Board, square).IsUnderAttack) << square;
    EXPECT_EQ(Analytics->Events, (std::vector<AnalyticsEvent>{{"Solved", "QueensRiddle", ""}}));

    Place(vm, {"d8"});
    EXPECT_FALSE(vm.Solved.Value());
    EXPECT_EQ(vm.QueensRemaining.Value(), 1);
    Place(vm, {"d8"});
    EXPECT_TRUE(vm.Solved.Value());
}

TEST_F(QueensRiddleTest, ShownSolutionIsTheFixedOneAndPromptsNothing) {
    Place(vm, {"a1", "b2", "c3"});
    vm.ShowSolution();
    EXPECT_TRUE(vm.Solving.Value());
    EXPECT_TRUE(vm.Solved.Value());
    EXPECT_EQ(vm.QueensRemaining.Value(), 0);
    const std::vector<std::string> shown = {"*Q******", "***Q****", "*****Q**", "*******Q",
                                            "**Q*****", "Q*******", "******Q*", "****Q***"};
    // The three queens placed by hand are gone: a1, b2 and c3 are drawn as plain attacked squares.
    EXPECT_EQ(Marks(vm.Board), shown);
    EXPECT_EQ(Analytics->Events, (std::vector<AnalyticsEvent>{{"Solving", "QueensRiddle", ""}}));

    // The shown queens can be moved; Solved follows the board but no prompt is offered.
    Place(vm, {"e1"});
    EXPECT_FALSE(vm.Solved.Value());
    EXPECT_EQ(vm.QueensRemaining.Value(), 1);
    Place(vm, {"e1"});
    EXPECT_TRUE(vm.Solved.Value());
    Clock->Advance(1000);
    EXPECT_EQ(Cross->Prompts.Asked.size(), 0u);
    EXPECT_EQ(Analytics->Count("Solved"), 0);

    vm.Reset();
    EXPECT_EQ(Marks(vm.Board), kEmpty);
    EXPECT_EQ(QueenCount(vm.Board), 0);
    EXPECT_FALSE(vm.Solving.Value());
    EXPECT_FALSE(vm.Solved.Value());
    EXPECT_EQ(vm.QueensRemaining.Value(), 8);
}

TEST_F(QueensRiddleTest, HintShowsItsTextWithoutWaiting) {
    vm.HintCommand();
    EXPECT_EQ(Analytics->Events, (std::vector<AnalyticsEvent>{{"Hint", "QueensRiddle", ""}}));
    // The clock has not moved since the command, so the dialog opened at once. This has to be an
    // ASSERT, since Last() needs at least one question.
    ASSERT_EQ(Dialogs.PendingCount(), 1u);
    EXPECT_EQ(Dialogs.Last().Title, "Hint");
    EXPECT_EQ(Dialogs.Last().Message, "Place 7 Queens on chessboard and start moving them around until an empty "
                                      "tile appears. Pay attention to finding the Queen that can reveal that tile.");
    EXPECT_EQ(Dialogs.Last().OkText, "ok");
    // The board stays usable while the dialog is open.
    Place(vm, {"d4"});
    EXPECT_EQ(vm.QueensRemaining.Value(), 7);
}

} // namespace
} // namespace zodi
