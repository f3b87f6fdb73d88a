/*
 * Plays a knight's tour through board clicks and through the stored solution, and checks the
 * tiles, counters, flags, analytics events and dialogs that result. The two ways of playing
 * exclude each other: the first solution request drops the moves made by hand and locks the board
 * until a reset. Squares are compared as text in board order, rank by rank from a1, so expected
 * lists must be written in that order and not in the order of play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "puzzles/KnighTourVM.h"
#include "tests/puzzles/RiddleFakes.h"
#include "tests/puzzles/RiddleSolutions.h"

namespace zodi {
namespace {

using fakes::AnalyticsEvent;
using fakes::kTour;
using fakes::Click;
using fakes::Selectable;
using fakes::Square;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

class KnighTourTest : public fakes::RiddleTest {
protected:
    void SetUp() override {
        RiddleTest::SetUp();
        // This state is reset through a static call and lives outside the fixture, so without it
        // one test could affect the next.
        RatePromptOnce::ResetAllForTests();
    }

    static void Jump(KnighTourVM& vm, const std::string& squares) {
        // Stops at the first refused square, but returns only from Jump; the test itself goes on.
        for (const auto& square : Words(squares))
            ASSERT_TRUE(Click(vm.Board, square)) << square << " is not selectable";
    }

    // Where the knight stands, and the visited squares, in board order.
    static std::string Knight(const BoardVM& board) {
        // The knight is the only piece on the board, so the first occupied tile is enough.
        for (const TileVM& t : board.Tiles())
            if (t.Piece)
                return t.Coordinates.ToSan();
        return "none";
    }
    static std::string Visited(const BoardVM& board) {
        std::string text;
        for (const TileVM& t : board.Tiles())
            if (t.IsHilighted)
                text += (text.empty() ? "" : " ") + t.Coordinates.ToSan();
        return text;
    }

    void ExpectAtStart(const KnighTourVM& v) {
        EXPECT_EQ(Knight(v.Board), "a1");
        EXPECT_TRUE(Holds(v.Board.TileAt(1, 1)->Piece, PgnChessPiece::Knight, false));
        EXPECT_EQ(Visited(v.Board), "a1");
        EXPECT_EQ(Selectable(v.Board), "c2 b3");
        // The start square counts as visited although no move has been made, which leaves 63 of
        // 64.
        EXPECT_EQ(v.TilesRemaining.Value(), 63);
        EXPECT_TRUE(v.History.empty());
    }

    // Built anew for each test and before SetUp runs, so its constructor cannot rely on anything
    // SetUp prepares.
    KnighTourVM vm;
};

TEST_F(KnighTourTest, KnightJumpsToUnvisitedSquaresAndUndoes) {
    ExpectAtStart(vm);
    EXPECT_FALSE(Click(vm.Board, "a2"));

    Jump(vm, "c2");
    EXPECT_EQ(Knight(vm.Board), "c2");
    EXPECT_EQ(Visited(vm.Board), "a1 c2");
    // From c2 the knight also reaches a1, which is left out because it has been visited.
    EXPECT_EQ(Selectable(vm.Board), "e1 a3 e3 b4 d4");
    EXPECT_EQ(vm.TilesRemaining.Value(), 62);

    vm.UndoCommand();
    ExpectAtStart(vm);
    // An undo with no move left must change nothing.
    vm.UndoCommand();
    ExpectAtStart(vm);
}

TEST_F(KnighTourTest, StuckTourLeavesOnlyUndoAndReset) {
    // From h1 the knight reaches only f2 and g3, both visited. Seven jumps leave 63 - 7 = 56
    // squares.
    Jump(vm, "c2 e1 d3 f2 e4 g3 h1");
    EXPECT_EQ(Selectable(vm.Board), "");
    EXPECT_FALSE(vm.Solved.Value());
    EXPECT_EQ(vm.TilesRemaining.Value(), 56);

    vm.UndoCommand();
    EXPECT_EQ(Knight(vm.Board), "g3");
    // Taking the last jump back makes h1 selectable again, while the visited e4 stays out.
    EXPECT_EQ(Selectable(vm.Board), "f1 h1 e2 f5 h5");
    vm.Reset();
    ExpectAtStart(vm);
}

TEST_F(KnighTourTest, TourByHandSolvesAndUndoes) {
    Jump(vm, kTour);
    EXPECT_TRUE(vm.Solved.Value());
    EXPECT_EQ(vm.TilesRemaining.Value(), 0);
    EXPECT_EQ(Selectable(vm.Board), "");
    EXPECT_EQ(Analytics->Events, (std::vector<AnalyticsEvent>{{"Solved", "KnightTour", ""}}));

    vm.UndoCommand();
    // Undo still works on a finished tour: it clears the solved flag and frees only the last
    // square, c6.
    EXPECT_FALSE(vm.Solved.Value());
    EXPECT_EQ(vm.TilesRemaining.Value(), 1);
    EXPECT_EQ(Selectable(vm.Board), "c6");
    Jump(vm, "c6");
    EXPECT_TRUE(vm.Solved.Value());
}

TEST_F(KnighTourTest, StoredTourIsShownOneMovePerRequest) {
    // These two moves must vanish on the first request: a1 and c2 are then the only visited
    // squares, and 62 remain.
    Jump(vm, "b3 c1");
    vm.Solution();
    EXPECT_EQ(Knight(vm.Board), "c2");
    EXPECT_EQ(Visited(vm.Board), "a1 c2");
    EXPECT_EQ(vm.TilesRemaining.Value(), 62);
    EXPECT_EQ(Selectable(vm.Board), "");
    EXPECT_TRUE(vm.Solving.Value());
    EXPECT_EQ(Analytics->Events, (std::vector<AnalyticsEvent>{{"Solving", "KnightTour", ""}}));

    // Undo takes the shown move back and keeps the board locked; the next request shows it again.
    vm.UndoCommand();
    EXPECT_EQ(Knight(vm.Board), "a1");
    EXPECT_EQ(vm.TilesRemaining.Value(), 63);
    EXPECT_EQ(Selectable(vm.Board), "");
    vm.Solution();
    EXPECT_EQ(Knight(vm.Board), "c2");
    vm.Solution();
    EXPECT_EQ(Knight(vm.Board), "e1");

    vm.Reset();
    ExpectAtStart(vm);
    EXPECT_FALSE(vm.Solving.Value());

    // One request for each of the 63 squares left after the reset.
    for (int i = 0; i < 63; ++i)
        vm.Solution();
    EXPECT_TRUE(vm.Solved.Value());
    EXPECT_EQ(vm.TilesRemaining.Value(), 0);
    EXPECT_EQ(Knight(vm.Board), "c6");
    // Noted here because the tour has been requested again since the reset; what counts is that
    // later requests add no further event.
    const int solvingEvents = Analytics->Count("Solving");

    // Past the end nothing changes; an undo there is still shown again by the next request.
    vm.Solution();
    vm.Solution();
    // Still 63 moves after 65 requests.
    EXPECT_EQ(vm.History.size(), 63u);
    vm.UndoCommand();
    EXPECT_EQ(Knight(vm.Board), "d4");
    EXPECT_FALSE(vm.Solved.Value());
    vm.Solution();
    EXPECT_EQ(Knight(vm.Board), "c6");
    EXPECT_TRUE(vm.Solved.Value());

    // Moving the clock on gives a delayed prompt the chance to appear. A tour that was only shown
    // must bring neither a prompt nor a "Solved" event.
    Clock->Advance(1000);
    EXPECT_EQ(Cross->Prompts.Asked.size(), 0u);
    EXPECT_EQ(Analytics->Count("Solved"), 0);
    EXPECT_EQ(Analytics->Count("Solving"), solvingEvents);
}

TEST_F(KnighTourTest, HintExplainsWarnsdorffsRule) {
    vm.HintCommand();
    EXPECT_EQ(Analytics->Events, (std::vector<AnalyticsEvent>{{"Hint", "KnightTour", ""}}));
    ASSERT_EQ(Dialogs.PendingCount(), 1u);
    EXPECT_EQ(Dialogs.Last().Title, "Hint");
    EXPECT_EQ(Dialogs.Last().OkText, "ok");
    // The three escaped bytes are the UTF-8 form of the curly apostrophe. A hex escape takes in
    // every hex digit after it, so it ends here only because "s" is not one.
    EXPECT_EQ(Dialogs.Last().Message,
              "Warnsdorff\xE2\x80\x99s Rule: \n\nMove the knight to the successor square that itself has the least "
              "number of successor squares, where a successor square is defined as any unvisited square to which "
              "the knight can next move.\n\nA practical solution could be moving the knight as close to perimeter "
              "as it can be, without trapping the piece.");
}

} // namespace
} // namespace zodi
