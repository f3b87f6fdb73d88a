#pragma once
// The eight queens riddle: place eight queens on an empty board so that none attacks another.

#include "board/BoardVM.h"
#include "core/Lifetime.h"
#include "core/Prop.h"
#include "puzzles/RiddleRatingPrompt.h"

namespace zodi {

class TileVM;

class QueensRiddleVM {
public:
    QueensRiddleVM();
    // The board's tiles call back into the riddle, so it keeps its address.
    QueensRiddleVM(const QueensRiddleVM&) = delete;
    QueensRiddleVM& operator=(const QueensRiddleVM&) = delete;

    BoardVM Board;
    // Queens still to place, 8 down to 0.
    Prop<int> QueensRemaining;
    // Eight queens stand and none is attacked.
    Prop<bool> Solved;
    // The fixed solution is on the board and no reset has happened since.
    Prop<bool> Solving;

    // Commands
    void Reset();
    // Shows the hint dialog without waiting for it.
    void HintCommand();
    // Puts the fixed solution on the board in one go; offers no rating prompt.
    void ShowSolution();

private:
    void TileTapped(TileVM& tileVm);
    // Re-marks the board, decides Solved and redraws; the rating prompt may follow after a wait.
    void ValidateTiles();

    static RatePromptOnce _ratePromptedOnce;
    LifetimeToken _lifetime;
};

} // namespace zodi
