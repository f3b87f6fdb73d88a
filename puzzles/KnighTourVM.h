#pragma once
// The knight's tour riddle: one white knight starts on A1 and must visit every square exactly once.
// Visited squares are the highlighted ones; only unvisited squares a knight's jump away can be tapped.

#include <string>
#include <vector>

#include "board/BoardVM.h"
#include "core/Lifetime.h"
#include "core/Prop.h"
#include "puzzles/RiddleRatingPrompt.h"

namespace zodi {

class TileVM;

class KnighTourVM {
public:
    KnighTourVM();
    // The board's tiles call back into the riddle, so it keeps its address.
    KnighTourVM(const KnighTourVM&) = delete;
    KnighTourVM& operator=(const KnighTourVM&) = delete;

private:
    TileVM* _currentTile = nullptr;
    std::string _solution;
    std::vector<TileVM*> _solutionTiles;
    // Index in _solutionTiles of the last square shown; -1 while the stored tour is not shown.
    int _solutionIndex = -1;

public:
    BoardVM Board;
    // The squares the knight has left, in the order it left them.
    std::vector<TileVM*> History;
    // Every square has been visited.
    Prop<bool> Solved;
    // The stored tour is being shown.
    Prop<bool> Solving;
    // Squares still to visit; 63 at the start.
    Prop<int> TilesRemaining;

    // Where the square comes in the tour so far: 1 for A1, the knight's own square last; 0 when the
    // knight has not been there.
    [[nodiscard]] int VisitNumber(const TileVM& tile) const;

    // Commands
    // Takes the last knight move back.
    void UndoCommand();
    // Takes every move back and leaves the stored tour.
    void Reset();
    // Shows the hint dialog without waiting for it.
    void HintCommand();
    // Shows the next move of the stored tour, one per call.
    void Solution();

private:
    void TileTapped(TileVM& tileVm);
    // Recomputes the selectable squares and Solved, redraws; the rating prompt may follow after a wait.
    void UpdateChessboard();

    static RatePromptOnce _ratePromptedOnce;
    LifetimeToken _lifetime;
};

} // namespace zodi
