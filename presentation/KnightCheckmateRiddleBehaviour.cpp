#include "presentation/KnightCheckmateRiddleBehaviour.h"

#include "puzzles/WhiteAndKnightMove5RiddleVM.h"

namespace zodi {

namespace {
constexpr int kBlackMoves = 5;
}

KnightCheckmateRiddleBehaviour::KnightCheckmateRiddleBehaviour(QQuickItem* parent)
    : RiddlePageBehaviour(parent,
                          {[this] { _vm->Reset(); }, [this] { _vm->Undo(); }, [this] { _vm->HintCommand(); },
                           [this] { _vm->SolveNextMoveCommand(); }},
                          "Mate by the black knight on Black's fifth move."),
      _vm(std::make_shared<WhiteAndKnightMove5RiddleVM>()) {}

void KnightCheckmateRiddleBehaviour::componentComplete() {
    RiddlePageBehaviour::componentComplete();
    WireBoard(_vm->Board, _vm);
    if (ChessBoardView* board = Chessboard())
        board->SetMoveBefore(WhiteAndKnightMove5RiddleVM::kMoveBeforeFrom, WhiteAndKnightMove5RiddleVM::kMoveBeforeTo,
                             false);
    _vm->MovesRemaining.Subscribe(this, [this](const int& count) {
        SetCounter("Remaining Black's Moves: ", count);
        // Nothing to take back before Black's first move.
        SetResetAndUndoUsable(count < kBlackMoves);
    });
    _vm->Solved.Subscribe(this, [this](const bool& solved) { SetSolved(solved); });
}

} // namespace zodi
