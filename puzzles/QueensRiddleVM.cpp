/*
 * Runs the eight queens board: a tap places or removes a queen, then the whole board is marked
 * again from the pieces standing on it. Solved is derived from those marks, never from a
 * comparison with the stored solution, so any valid arrangement counts. Showing the solution
 * follows the same marking path, with Solving set to keep the rating prompt away.
 */
#include "puzzles/QueensRiddleVM.h"

#include <utility>

#include "board/BoardVMExtensions.h"
#include "core/AnalyticsService.h"
#include "core/NavigationService.h"
#include "core/Scheduler.h"
#include "core/Task.h"
#include "core/Text.h"
#include "puzzles/RiddleRatingPrompt.h"

namespace zodi {

namespace {

constexpr const char* kAction = "QueensRiddle";

// Placing order of the fixed solution, as (row, column).
constexpr std::pair<int, int> kSolution[8] = {{1, 5}, {2, 7}, {3, 1}, {4, 3}, {5, 8}, {6, 6}, {7, 4}, {8, 2}};

OptionalPiece NewQueen() { return PgnChessPieceModel::FromPgnChessPiece(PgnChessPiece::Queen, true); }

} // namespace

RatePromptOnce QueensRiddleVM::_ratePromptedOnce{kAction};

QueensRiddleVM::QueensRiddleVM() : QueensRemaining(0), Solved(false), Solving(false) {
    Board.TileTapped = [this](TileVM& tile) { TileTapped(tile); };
    for (TileVM& tile : Board.Tiles())
        tile.CanBeSelected = true;
    QueensRemaining.SetValue(8);
}

void QueensRiddleVM::TileTapped(TileVM& tileVm) {
    int change;
    if (!tileVm.Piece) {
        // With none left a tap on an empty square is ignored, which keeps at most eight queens on
        // the board; a tap on a queen still frees one.
        if (QueensRemaining.Value() == 0)
            return;
        tileVm.Piece = NewQueen();
        change = -1;
    } else {
        tileVm.IsHilighted = false;
        tileVm.Piece.reset();
        change = +1;
    }
    QueensRemaining.SetValue(QueensRemaining.Value() + change);
    ValidateTiles();
}

void QueensRiddleVM::ValidateTiles() {
    // Old marks must all go before any ray is followed, since the loop below only adds attacks and
    // would keep those of a queen just removed.
    for (TileVM& tile : Board.Tiles()) {
        tile.IsHilighted = false;
        tile.IsUnderAttack = false;
    }
    // Queens do not shield one another: every ray runs to the edge of the board.
    for (TileVM& queen : Board.Tiles()) {
        if (!queen.Piece)
            continue;
        // An earlier queen may already have marked this one. With queens on (1, 1) and (1, 5), the
        // first one's ray marks both as attacked, so the second is not highlighted when its turn
        // comes.
        if (!queen.IsUnderAttack)
            queen.IsHilighted = true;
        for (const auto& [direction, ray] : BoardVMExtensions::GetAllDirections(Board, queen.Coordinates)) {
            for (TileVM* square : ray) {
                if (!square->Piece) {
                    square->IsHilighted = true;
                } else {
                    square->IsUnderAttack = true;
                    queen.IsUnderAttack = true;
                    // Takes back the highlight given above, as this queen turned out to share a
                    // line with another.
                    queen.IsHilighted = false;
                }
            }
        }
    }
    int safeQueens = 0;
    for (const TileVM& tile : Board.Tiles())
        if (tile.Piece && !tile.IsUnderAttack)
            ++safeQueens;
    // No more than eight queens can stand, so eight unattacked ones means that all are placed and
    // none is attacked.
    Solved.SetValue(safeQueens == 8);
    Board.UpdateLayout();

    _ratePromptedOnce.Update(Solved.Value(), Solving.Value(), _lifetime.Watch());
}

void QueensRiddleVM::Reset() {
    QueensRemaining.SetValue(8);
    for (TileVM& tile : Board.Tiles()) {
        tile.Piece.reset();
        tile.IsHilighted = false;
        tile.IsUnderAttack = false;
    }
    Solved.SetValue(false);
    Board.UpdateLayout();
    Solving.SetValue(false);
}

void QueensRiddleVM::HintCommand() {
    AnalyticsService::Event("Hint", kAction, "");
    NavigationService::DisplayAlert(ZODI_TR("Dialog", "Hint"),
                                    ZODI_TR("Dialog", "Place 7 Queens on chessboard and start moving them around "
                                                      "until an empty tile appears. Pay attention to finding the "
                                                      "Queen that can reveal that tile."),
                                    ZODI_TR("Dialog", "ok"))
        .Detach();
}

void QueensRiddleVM::ShowSolution() {
    // Reset clears Solving, so it has to come before the flag is set; the flag in turn must be set
    // before ValidateTiles, which would otherwise count this as the player's own solution.
    Reset();
    AnalyticsService::Event("Solving", kAction, "");
    Solving.SetValue(true);
    for (const auto& [row, col] : kSolution)
        Board.TileAt(row, col)->Piece = NewQueen();
    // The queens were put down without TileTapped, so the counter is set by hand and the board is
    // marked once, when complete.
    QueensRemaining.SetValue(0);
    ValidateTiles();
}

} // namespace zodi
