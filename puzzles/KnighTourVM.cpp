/*
 * Runs the knight's tour puzzle: the knight starts on A1 and must visit each square once. A
 * highlighted square is a visited one, History holds the squares left so far in order, and
 * _currentTile is where the knight stands. The player's taps and the stored tour both move through
 * TileTapped, and UndoCommand takes back either kind. _solutionIndex is -1 while the player moves,
 * otherwise the position of the last stored square shown.
 */
#include "puzzles/KnighTourVM.h"

#include <algorithm>
#include <sstream>

#include "board/BoardVMExtensions.h"
#include "core/AnalyticsService.h"
#include "core/NavigationService.h"
#include "core/Scheduler.h"
#include "core/Task.h"
#include "core/Text.h"
#include "notation/PgnFenModel.h"
#include "puzzles/RiddleRatingPrompt.h"

namespace zodi {

namespace {

constexpr const char* kAction = "KnightTour";

// A complete tour from A1, as "row-column" of each next square; it ends on C6.
constexpr const char* kTour =
    "2-3 1-5 2-7 4-8 6-7 8-8 7-6 8-4 7-2 5-1 3-2 1-3 2-5 1-7 3-8 5-7 7-8 8-6 7-4 8-2 6-1 4-2 2-1 3-3 1-4 2-6 "
    "1-8 3-7 5-8 7-7 8-5 7-3 8-1 6-2 4-1 2-2 4-3 3-1 1-2 2-4 1-6 2-8 4-7 6-8 8-7 7-5 8-3 7-1 5-2 6-4 5-6 3-5 "
    "5-4 6-6 4-5 5-3 6-5 4-6 3-4 5-5 3-6 4-4 6-3";

constexpr const char* kHint = ZODI_TR(
    "Dialog", "Warnsdorff\u2019s Rule: \n\n"
              "Move the knight to the successor square that itself has the least number of successor squares, where a "
              "successor square is defined as any unvisited square to which the knight can next move.\n\n"
              "A practical solution could be moving the knight as close to perimeter as it can be, without trapping "
              "the "
              "piece.");

PgnChessPieceModel NewKnight() { return PgnChessPieceModel(PgnChessPiece::Knight, false); }

} // namespace

RatePromptOnce KnighTourVM::_ratePromptedOnce{kAction};

KnighTourVM::KnighTourVM() : _solution(kTour), Solved(false), Solving(false) {
    _currentTile = BoardVMExtensions::GetTile(Board, 1, 1);
    _currentTile->Piece = NewKnight();
    _currentTile->IsHilighted = true;
    Board.TileTapped = [this](TileVM& tile) { TileTapped(tile); };
    UpdateChessboard();
    // The start square already counts as visited, which leaves 63 of 64.
    TilesRemaining.SetValue(63);
}

// The place of the square in the tour from 1, or 0 when it is not visited. After two moves History
// holds two squares, numbered 1 and 2, and the current one is 3.
int KnighTourVM::VisitNumber(const TileVM& tile) const {
    if (&tile == _currentTile)
        return static_cast<int>(History.size()) + 1;
    const auto it = std::find(History.begin(), History.end(), &tile);
    return it == History.end() ? 0 : static_cast<int>(it - History.begin()) + 1;
}

void KnighTourVM::UpdateChessboard() {
    for (TileVM& tile : Board.Tiles())
        tile.CanBeSelected = false;
    // While the stored tour is shown, nothing is selectable.
    if (_solutionIndex == -1) {
        const TileList targets = BoardVMExtensions::GetTilesPieceCanMove(Board, NewKnight(), _currentTile->Coordinates);
        for (TileVM* target : targets)
            if (!target->IsHilighted)
                target->CanBeSelected = true;
    }
    Solved.SetValue(
        std::all_of(Board.Tiles().begin(), Board.Tiles().end(), [](const TileVM& tile) { return tile.IsHilighted; }));
    Board.UpdateLayout();

    _ratePromptedOnce.Update(Solved.Value(), Solving.Value(), _lifetime.Watch());
}

// Makes the move without testing it: the player's choice is limited beforehand by CanBeSelected,
// and the stored tour brings its own squares.
void KnighTourVM::TileTapped(TileVM& tileVm) {
    History.push_back(_currentTile);
    _currentTile->Piece.reset();
    tileVm.IsHilighted = true;
    tileVm.Piece = NewKnight();
    tileVm.Marked = false;
    _currentTile = &tileVm;
    UpdateChessboard();
    TilesRemaining.SetValue(TilesRemaining.Value() - 1);
}

void KnighTourVM::UndoCommand() {
    if (History.empty())
        return;
    TileVM* previous = History.back();
    // Only the square being left becomes unvisited; the previous one kept its highlight when the
    // knight moved on.
    _currentTile->IsHilighted = false;
    _currentTile->Piece.reset();
    _currentTile = previous;
    _currentTile->Piece = NewKnight();
    History.pop_back();
    UpdateChessboard();
    TilesRemaining.SetValue(TilesRemaining.Value() + 1);
    if (_solutionIndex >= 0)
        --_solutionIndex;
}

void KnighTourVM::Reset() {
    while (!History.empty())
        UndoCommand();
    // The undo steps may have refreshed the board while the index still stood in the stored tour,
    // with nothing selectable. Refreshing again after -1 gives the player the moves from A1.
    _solutionIndex = -1;
    UpdateChessboard();
    Solving.SetValue(false);
}

void KnighTourVM::HintCommand() {
    AnalyticsService::Event("Hint", kAction, "");
    NavigationService::DisplayAlert(ZODI_TR("Dialog", "Hint"), kHint, ZODI_TR("Dialog", "ok")).Detach();
}

// Shows one more square of the stored tour per call. The text is parsed on the first call: "2-3"
// becomes row 2, column 3, the square C2.
void KnighTourVM::Solution() {
    if (_solutionTiles.empty()) {
        std::istringstream entries(_solution);
        std::string entry;
        while (entries >> entry) {
            const auto hyphen = entry.find('-');
            const int row = ParseInt(entry.substr(0, hyphen));
            const int col = ParseInt(entry.substr(hyphen + 1));
            _solutionTiles.push_back(BoardVMExtensions::GetTile(Board, row, col));
        }
    }
    // The stored tour only fits a board with the knight on A1 and nothing else visited, so the
    // player's own moves go first.
    if (_solutionIndex == -1)
        Reset();
    // The index stops at the last square of the tour, so that an undo after extra requests is shown
    // again by the next request.
    if (_solutionIndex + 1 < static_cast<int>(_solutionTiles.size())) {
        // Raised before the move, so that UpdateChessboard already sees the tour running and
        // offers no squares.
        ++_solutionIndex;
        TileTapped(*_solutionTiles[_solutionIndex]);
    }
    // Reported once per showing; Solving stays true until Reset.
    if (!Solving.Value())
        AnalyticsService::Event("Solving", kAction, "");
    Solving.SetValue(true);
}

} // namespace zodi
