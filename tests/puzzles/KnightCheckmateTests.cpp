/*
 * Plays the knight riddle through taps on its board and checks the counter, the board state, the
 * dialogs and the analytics events that follow. Play turns coordinate moves into taps, while
 * Notation, Pieces and MarkedAndHilighted flatten the board into strings, so one comparison covers
 * the whole state. Black moves first and has five moves, which makes a full line nine half-moves.
 * The tests follow that budget through solving, undo, reset and the shown solution, and follow the
 * hints separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "puzzles/WhiteAndKnightMove5RiddleVM.h"
#include "tests/puzzles/RiddleFakes.h"
#include "tests/puzzles/RiddleSolutions.h"

namespace zodi {
namespace {

using fakes::AnalyticsEvent;
using fakes::Click;
using fakes::Selectable;
using fakes::Square;

// Black's sixteen starting squares, rank 7 before rank 8 and a to h within a rank. Tests compare
// this with Selectable as text, so the order counts as well as the squares.
const char* const kBlackPieces = "a7 b7 c7 d7 e7 f7 g7 h7 a8 b8 c8 d8 e8 f8 g8 h8";
const char* const kSolutionLine = fakes::kCheckmateLine;

class KnightCheckmateTest : public fakes::RiddleTest {
protected:
    void SetUp() override {
        RiddleTest::SetUp();
        RatePromptOnce::ResetAllForTests();
    }

    // Plays moves written as "g8f6 f2f3 ..." by tapping the piece, then its target.
    static void Play(WhiteAndKnightMove5RiddleVM& vm, const std::string& moves) {
        std::istringstream in(moves);
        for (std::string m; in >> m;) {
            // A failed ASSERT returns from Play but not from the test that called it, so later
            // checks still run. The message carries the move to show where the line broke.
            ASSERT_TRUE(Click(vm.Board, m.substr(0, 2))) << m << ": piece not selectable";
            ASSERT_TRUE(Click(vm.Board, m.substr(2, 2))) << m << ": target not selectable";
        }
    }

    static std::string Notation(const BoardVM& board) {
        std::string text;
        for (const auto& entry : board.History)
            text += (text.empty() ? "" : " ") + entry->PgnCommand;
        return text;
    }

    // The pieces, rank 8 first, as FEN-like letters with '.' for an empty square.
    static std::string Pieces(const BoardVM& board) {
        std::string text;
        for (int row = 8; row >= 1; --row)
            for (int col = 1; col <= 8; ++col) {
                const auto& p = board.TileAt(row, col)->Piece;
                // Adding 32 turns an ASCII capital into its small letter, 'N' (78) into 'n' (110),
                // so Black's pieces are lower case and White's are capitals.
                text += p ? (p->IsBlack ? static_cast<char>(Letter(p->Piece) + 32) : Letter(p->Piece)) : '.';
            }
        return text;
    }

    // Tiles come lowest rank first, so a move from g8 to f6 reads "hilighted f6 marked g8 " with
    // the destination in front. Each entry leaves a trailing space, which the expected texts must
    // have too.
    static std::string MarkedAndHilighted(const BoardVM& board) {
        std::string text;
        for (const TileVM& t : board.Tiles()) {
            if (t.Marked)
                text += "marked " + t.Coordinates.ToSan() + " ";
            if (t.IsHilighted)
                text += "hilighted " + t.Coordinates.ToSan() + " ";
        }
        return text;
    }

    WhiteAndKnightMove5RiddleVM vm;
    // Declared after vm because members are initialised in that order, and this reads vm's board
    // before any move is made.
    const std::string start = Pieces(vm.Board);
};

TEST_F(KnightCheckmateTest, NineHalfMovesByTapsSolveAndUndo) {
    std::vector<int> remaining;
    // The callback also gets the current value on subscribing, which is why the expected list
    // starts with 5 before Black has moved.
    vm.MovesRemaining.Subscribe(this, [&](const int& v) { remaining.push_back(v); });
    EXPECT_EQ(Selectable(vm.Board), kBlackPieces);

    Play(vm, kSolutionLine);
    EXPECT_EQ(Notation(vm.Board), "Nf6 f3 Nxe4 Qe2 Ng3 Qxe7+ Qxe7+ Kf2 Nxh1#");
    EXPECT_TRUE(vm.Solved.Value());
    EXPECT_EQ(remaining, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Selectable(vm.Board), "");
    EXPECT_EQ(Analytics->Events, (std::vector<AnalyticsEvent>{{"Solved", "PawnAndKnight", ""}}));

    // Undo the mate and play it again.
    vm.Undo();
    // One undo takes back Black's mating half-move alone, which returns one move to the counter
    // and the turn to Black.
    EXPECT_FALSE(vm.Solved.Value());
    EXPECT_EQ(vm.MovesRemaining.Value(), 1);
    EXPECT_EQ(vm.Board.ActivePlayer, PgnPlayer::Black);
    Play(vm, "g3h1");
    EXPECT_TRUE(vm.Solved.Value());
}

TEST_F(KnightCheckmateTest, FiveWrongBlackMovesLockTheBoardUntilUndo) {
    // Nine half-moves, five of them Black's (a6, a5, b6, b5, c6), so the counter runs from 5 to 0
    // without a mate.
    Play(vm, "a7a6 a2a3 a6a5 b2b3 b7b6 c2c3 b6b5 d2d3 c7c6");
    EXPECT_EQ(vm.MovesRemaining.Value(), 0);
    EXPECT_FALSE(vm.Solved.Value());
    EXPECT_EQ(Selectable(vm.Board), "");
    EXPECT_FALSE(Click(vm.Board, "e4"));

    vm.Undo();
    EXPECT_EQ(vm.MovesRemaining.Value(), 1);
    EXPECT_TRUE(Square(vm.Board, "c7").Piece);
    EXPECT_EQ(vm.Board.ActivePlayer, PgnPlayer::Black);
    EXPECT_EQ(Selectable(vm.Board), "a5 b5 c7 d7 e7 f7 g7 h7 a8 b8 c8 d8 e8 f8 g8 h8");

    // Undoing White's move gives White the move and leaves Black's count alone.
    vm.Undo();
    EXPECT_EQ(vm.MovesRemaining.Value(), 1);
    EXPECT_EQ(vm.Board.ActivePlayer, PgnPlayer::White);
    // Black's last move can be spent differently after the undo: c5 instead of c6 takes the
    // counter from 1 to 0 and locks the board again.
    Play(vm, "d2d4 c7c5");
    EXPECT_EQ(vm.MovesRemaining.Value(), 0);
    EXPECT_EQ(Selectable(vm.Board), "");

    vm.Reset();
    EXPECT_EQ(Pieces(vm.Board), start);
    EXPECT_EQ(vm.MovesRemaining.Value(), 5);
    EXPECT_EQ(Selectable(vm.Board), kBlackPieces);
}

TEST_F(KnightCheckmateTest, HintsCycleOnNextAndResumeAfterClose) {
    const std::vector<std::string> texts = {"Checkmate is performed by a black knight.",
                                            "White does not move his Rook.",
                                            "White Queen actually helps black to perform the checkmate."};
    // Checks the open dialog and the newest event together. Exactly one dialog may be pending, so
    // "next" must close the old hint before it shows another.
    auto expectHint = [&](int number) {
        ASSERT_EQ(Dialogs.PendingCount(), 1u);
        EXPECT_EQ(Dialogs.Last().Title, "Hint #" + std::to_string(number));
        EXPECT_EQ(Dialogs.Last().Message, texts[number - 1]);
        EXPECT_EQ(Dialogs.Last().OkText, "next");
        EXPECT_EQ(Dialogs.Last().CancelText, "close");
        EXPECT_EQ(Analytics->Events.back(), (AnalyticsEvent{"Hint#" + std::to_string(number), "PawnAndKnight", ""}));
    };

    vm.HintCommand();
    expectHint(1);
    Dialogs.Answer(true);
    expectHint(2);
    Dialogs.Answer(false);
    EXPECT_EQ(Dialogs.PendingCount(), 0u);

    // Closing keeps the place: hint 2 was open when the player closed it, so it comes back first.
    // After hint 3, "next" wraps round to hint 1.
    vm.HintCommand();
    expectHint(2);
    Dialogs.Answer(true);
    expectHint(3);
    Dialogs.Answer(true);
    expectHint(1);
    Dialogs.Answer(false);
    EXPECT_EQ(Dialogs.PendingCount(), 0u);
    // Every showing is logged, repeats included: hints 1, 2, 2, 3 and 1.
    EXPECT_EQ(Analytics->Events.size(), 5u);
}

TEST_F(KnightCheckmateTest, SolutionIsShownHalfMoveByHalfMoveAndUndoneToAReset) {
    // Two moves off the solution line. The first request must take them back, or the history would
    // hold three entries instead of one.
    Play(vm, "b8c6 g1f3");
    // Each shown half-move marks its source square and highlights its destination.
    const std::vector<std::string> shown = {
        "hilighted f6 marked g8 ", "marked f2 hilighted f3 ", "hilighted e4 marked f6 ",
        "marked d1 hilighted e2 ", "hilighted g3 marked e4 ", "marked e2 hilighted e7 ",
        "hilighted e7 marked d8 ", "marked e1 hilighted f2 ", "hilighted h1 marked g3 "};
    for (size_t i = 0; i < 9; ++i) {
        vm.SolveNextMoveCommand();
        EXPECT_EQ(vm.Board.History.size(), i + 1);
        EXPECT_EQ(Selectable(vm.Board), "") << "after half-move " << i + 1;
        EXPECT_EQ(MarkedAndHilighted(vm.Board), shown[i]) << "after half-move " << i + 1;
        EXPECT_EQ(vm.Solved.Value(), i == 8);
    }
    EXPECT_EQ(Notation(vm.Board), "Nf6 f3 Nxe4 Qe2 Ng3 Qxe7+ Qxe7+ Kf2 Nxh1#");
    EXPECT_EQ(vm.MovesRemaining.Value(), 0);
    EXPECT_TRUE(vm.Solving.Value());
    // A tenth request finds the line finished and adds nothing. The events hold "Solving" once and
    // no "Solved", because a shown mate is not the player's own.
    vm.SolveNextMoveCommand();
    EXPECT_EQ(vm.Board.History.size(), 9u);
    EXPECT_EQ(Analytics->Events, (std::vector<AnalyticsEvent>{{"Solving", "PawnAndKnight", ""}}));
    Clock->Advance(1000);
    EXPECT_EQ(Cross->Prompts.Asked.size(), 0u);

    // What the view last drew of h1 after an undo: the shown move's highlight is gone.
    bool h1Drawn = true;
    Square(vm.Board, "h1").UpdateRender = [&] { h1Drawn = Square(vm.Board, "h1").IsHilighted; };
    vm.Undo();
    EXPECT_FALSE(vm.Solved.Value());
    EXPECT_EQ(vm.MovesRemaining.Value(), 1);
    EXPECT_EQ(Selectable(vm.Board), "");
    EXPECT_FALSE(h1Drawn);
    // The callback refers to a local variable, while vm belongs to the fixture and outlives the
    // test body.
    Square(vm.Board, "h1").UpdateRender = nullptr;

    // The next request shows the same half-move again.
    vm.SolveNextMoveCommand();
    EXPECT_TRUE(vm.Solved.Value());

    // The line is back at nine half-moves. Eight undos leave one, and solving mode with its locked
    // board lasts until the ninth empties the history.
    for (int i = 0; i < 8; ++i) {
        vm.Undo();
        EXPECT_TRUE(vm.Solving.Value());
        EXPECT_EQ(Selectable(vm.Board), "");
    }
    vm.Undo();
    EXPECT_FALSE(vm.Solving.Value());
    EXPECT_EQ(Pieces(vm.Board), start);
    EXPECT_EQ(vm.MovesRemaining.Value(), 5);
    EXPECT_EQ(vm.Board.ActivePlayer, PgnPlayer::Black);
    EXPECT_EQ(Selectable(vm.Board), kBlackPieces);
    EXPECT_EQ(MarkedAndHilighted(vm.Board), "");

    // Play goes on by taps; a new solution request starts from the beginning.
    Play(vm, "g8f6");
    vm.SolveNextMoveCommand();
    // The tapped Nf6 was taken back before the shown one was played. Had the solution carried on
    // from it, the text would read "Nf6 f3".
    EXPECT_EQ(Notation(vm.Board), "Nf6");
    EXPECT_EQ(vm.MovesRemaining.Value(), 4);
}

// "next" after the riddle is gone shows nothing more.
TEST_F(KnightCheckmateTest, LeavingTheRiddleWhileItsHintIsOpenTouchesNothing) {
    // Made on the heap rather than using the fixture's vm, so that it can be destroyed while its
    // dialog is still waiting for an answer.
    auto gone = std::make_unique<WhiteAndKnightMove5RiddleVM>();
    gone->HintCommand();
    gone.reset();
    Dialogs.Answer(true);
    EXPECT_EQ(Dialogs.PendingCount(), 0u);
    EXPECT_EQ(Dialogs.Asked.size(), 1u);
}

} // namespace
} // namespace zodi
