#include "presentation/EightQueensRiddleBehaviour.h"

#include "puzzles/QueensRiddleVM.h"

namespace zodi {

EightQueensRiddleBehaviour::EightQueensRiddleBehaviour(QQuickItem* parent)
    : RiddlePageBehaviour(
          parent, {[this] { _vm->Reset(); }, {}, [this] { _vm->HintCommand(); }, [this] { _vm->ShowSolution(); }},
          "Eight queens stand and none attacks another."),
      _vm(std::make_shared<QueensRiddleVM>()) {}

void EightQueensRiddleBehaviour::componentComplete() {
    RiddlePageBehaviour::componentComplete();
    WireBoard(_vm->Board, _vm);
    _vm->QueensRemaining.Subscribe(this, [this](const int& count) { SetCounter("Remaining Queens: ", count); });
    _vm->Solved.Subscribe(this, [this](const bool& solved) { SetSolved(solved); });
}

} // namespace zodi
