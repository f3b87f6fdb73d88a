#include "presentation/KnightTourRiddleBehaviour.h"

#include "puzzles/KnighTourVM.h"

namespace zodi {

KnightTourRiddleBehaviour::KnightTourRiddleBehaviour(QQuickItem* parent)
    : RiddlePageBehaviour(parent,
                          {[this] { _vm->Reset(); }, [this] { _vm->UndoCommand(); }, [this] { _vm->HintCommand(); },
                           [this] { _vm->Solution(); }},
                          "The knight has visited all 64 squares."),
      _vm(std::make_shared<KnighTourVM>()) {}

void KnightTourRiddleBehaviour::componentComplete() {
    RiddlePageBehaviour::componentComplete();
    WireBoard(_vm->Board, _vm);
    if (ChessBoardView* board = Chessboard())
        board->SetSquareNumbers([vm = _vm.get()](const TileVM& tile) { return vm->VisitNumber(tile); });
    _vm->TilesRemaining.Subscribe(this, [this](const int& count) { SetCounter("Remaining Tiles: ", count); });
    _vm->Solved.Subscribe(this, [this](const bool& solved) { SetSolved(solved); });
}

} // namespace zodi
