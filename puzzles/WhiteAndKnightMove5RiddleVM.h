#pragma once
// The knight checkmate riddle: from the position after 1. e4 the player moves both sides, Black first,
// and must mate with a black knight on Black's fifth move.

#include <vector>

#include "board/BoardVM.h"
#include "core/Lifetime.h"
#include "core/Prop.h"
#include "core/Task.h"
#include "notation/PgnMoveModel.h"
#include "puzzles/RiddleRatingPrompt.h"

namespace zodi {

class TileVM;

class WhiteAndKnightMove5RiddleVM {
public:
    WhiteAndKnightMove5RiddleVM();
    // The board calls back into the riddle, so it keeps its address.
    WhiteAndKnightMove5RiddleVM(const WhiteAndKnightMove5RiddleVM&) = delete;
    WhiteAndKnightMove5RiddleVM& operator=(const WhiteAndKnightMove5RiddleVM&) = delete;

    // The board shows the solved position.
    Prop<bool> Solved;
    // The stored solution is being shown.
    Prop<bool> Solving;
    // Black's moves still to be played.
    Prop<int> MovesRemaining;
    BoardVM Board;
    // White's move that led to the start position: 1. e4.
    static constexpr PgnCoordinate kMoveBeforeFrom = PgnCoordinate::FromIndex(12); // e2
    static constexpr PgnCoordinate kMoveBeforeTo = PgnCoordinate::FromIndex(28);   // e4

    // Commands
    // Shows the current hint; "next" goes on to the following one. Returns at once.
    void HintCommand();
    // Plays the next half-move of the stored solution.
    void SolveNextMoveCommand();
    // Takes back the last half-move.
    void Undo();
    // Returns to the start position with Black to move.
    void Reset();

private:
    void TileTapped(TileVM& tileVm);
    void OnMovement(const HistoryEntry& entry);
    Task<> ShowHints();

    // Number of the next hint, 1 to 3.
    int _hintIndex = 1;
    static RatePromptOnce _ratePromptedOnce;
    // Half-moves of the stored solution shown so far, 0 to 9.
    int _solutionIndex = 0;
    // The stored solution as half-moves in playing order.
    std::vector<PgnMoveModel> _allMoves;
    LifetimeToken _lifetime;
};

} // namespace zodi
