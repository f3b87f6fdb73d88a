/*
 * Runs a riddle in which the board enforces the moves and this class counts Black's moves and
 * decides whether the end is the wanted mate. Taps go to the board, which reports back through
 * OnMovement. The stored solution is parsed once into half-moves, then played one at a time from
 * _solutionIndex. Undo and Reset call each other, so board history, move counter and index have to
 * be changed together.
 */
#include "puzzles/WhiteAndKnightMove5RiddleVM.h"

#include <string>

#include "core/AnalyticsService.h"
#include "core/NavigationService.h"
#include "core/Scheduler.h"
#include "core/Text.h"
#include "notation/PgnModel.h"
#include "puzzles/RiddleRatingPrompt.h"

namespace zodi {

namespace {

constexpr const char* kAction = "PawnAndKnight";
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
constexpr const char* kSolutionMovetext = "1... Nf6 f3 2... Nxe4 Qe2 3... Ng3 Qxe7+ 4... Qxe7+ Kf2 5... Nxh1# 0-1";
constexpr const char* kWinningMove = "Nxh1#";

// "Hint #1" ... "Hint #3", whole, as the dialog finds their translations.
const char* HintTitle(int index) {
    switch (index) {
    case 1: return ZODI_TR("Dialog", "Hint #1");
    case 2: return ZODI_TR("Dialog", "Hint #2");
    default: return ZODI_TR("Dialog", "Hint #3");
    }
}

const char* HintText(int index) {
    switch (index) {
    case 1: return ZODI_TR("Dialog", "Checkmate is performed by a black knight.");
    case 2: return ZODI_TR("Dialog", "White does not move his Rook.");
    case 3: return ZODI_TR("Dialog", "White Queen actually helps black to perform the checkmate.");
    default: return "";
    }
}

} // namespace

RatePromptOnce WhiteAndKnightMove5RiddleVM::_ratePromptedOnce{kAction};

WhiteAndKnightMove5RiddleVM::WhiteAndKnightMove5RiddleVM() : Solved(false), Solving(false), MovesRemaining(0) {
    PgnModel record;
    // The position must be in place before the movetext is resolved, as the moves are read from
    // it.
    record.FEN.emplace(kStartFen);
    record.FEN->AnalyzePieces();
    record.Movetext = kSolutionMovetext;
    record.ResolveMoveText();

    Board.Reset();
    Board.SetPieces(*record.FEN);

    // Unfolds each move and its reply into one list, so that an index counts half-moves: the
    // movetext above gives nine.
    for (const PgnMoveModel& move : record.Moves) {
        _allMoves.push_back(move);
        if (move.CounterMove)
            _allMoves.push_back(*move.CounterMove);
    }

    Board.TileTapped = [this](TileVM& tile) { TileTapped(tile); };
    Board.ActivePlayer = PgnPlayer::Black;
    Board.MakePlayerTilesSelectable(PgnPlayer::Black);
    Board.OnMovement = [this](const HistoryEntry& entry) { OnMovement(entry); };
    MovesRemaining.SetValue(5);
}

void WhiteAndKnightMove5RiddleVM::TileTapped(TileVM& tileVm) { Board.ResolveNormalGameTileTap(tileVm); }

void WhiteAndKnightMove5RiddleVM::OnMovement(const HistoryEntry& entry) {
    // White's replies are played by the same player but do not use up the five moves.
    if (entry->IsBlack) {
        MovesRemaining.SetValue(MovesRemaining.Value() - 1);
        // Out of moves: nothing can be selected any more.
        if (MovesRemaining.Value() == 0)
            Board.ClearStates();
    }
    // Asks for the full number of half-moves and the final move's text, not for the same moves in
    // between. The length test comes first and keeps back() from an empty history.
    Solved.SetValue(Board.History.size() == _allMoves.size() && Board.History.back()->PgnCommand == kWinningMove);
    Board.UpdateLayout();

    _ratePromptedOnce.Update(Solved.Value(), Solving.Value(), _lifetime.Watch());
}

void WhiteAndKnightMove5RiddleVM::HintCommand() { ShowHints().Detach(); }

Task<> WhiteAndKnightMove5RiddleVM::ShowHints() {
    const auto alive = _lifetime.Watch();
    for (;;) {
        AnalyticsService::Event("Hint#" + std::to_string(_hintIndex), kAction, "");
        const bool next = co_await NavigationService::ConfirmAlert(
            HintTitle(_hintIndex), HintText(_hintIndex), ZODI_TR("Dialog", "next"), ZODI_TR("Dialog", "close"));
        // The riddle may be gone once the dialog closes, so alive is tested before _hintIndex is
        // touched. Closing keeps the index, and the next request shows the same hint again.
        if (!alive || !next)
            co_return;
        _hintIndex = _hintIndex >= 3 ? 1 : _hintIndex + 1;
    }
}

void WhiteAndKnightMove5RiddleVM::SolveNextMoveCommand() {
    if (_solutionIndex >= static_cast<int>(_allMoves.size()))
        return;
    // The first step drops the player's own moves, because the solution only fits the start
    // position. Reset also clears Solving, so the flag is set after it.
    if (_solutionIndex == 0)
        Reset();
    if (!Solving.Value())
        AnalyticsService::Event("Solving", kAction, "");
    Solving.SetValue(true);

    const HistoryEntry entry = Board.MovePiece(_allMoves[_solutionIndex]);
    Board.ClearStates();
    // A move that yields no entry leaves the index where it is, and the next call tries the same
    // half-move.
    if (entry) {
        Board.At(*entry->SourceTile).Marked = true;
        Board.At(*entry->DestinationTile).IsHilighted = true;
        ++_solutionIndex;
    }
    Board.UpdateLayout();
}

void WhiteAndKnightMove5RiddleVM::Undo() {
    if (!Board.History.empty()) {
        // Read before the undo, which takes this entry off the history.
        const bool black = Board.History.back()->IsBlack;
        BoardVM::UndoCommand(Board);
        if (black)
            MovesRemaining.SetValue(MovesRemaining.Value() + 1);
    }
    if (_solutionIndex > 0) {
        --_solutionIndex;
        // Back at the beginning of the solution, Reset ends the showing and undoes whatever is
        // left. Called from Reset's own loop this nests once: the index is already 0, so the inner
        // Reset empties the history and the outer loop stops.
        if (_solutionIndex == 0)
            Reset();
        else
            Board.ClearStates();
    }
    Solved.SetValue(false);
    // The board's undo redraws before the flags are set again; show them.
    Board.UpdateLayout();
}

void WhiteAndKnightMove5RiddleVM::Reset() {
    // Goes back by single undos, so that each of Black's moves is returned to MovesRemaining and
    // the solution index steps down too.
    while (!Board.History.empty())
        Undo();
    Board.ActivePlayer = PgnPlayer::Black;
    Board.MakePlayerTilesSelectable(PgnPlayer::Black);
    Solving.SetValue(false);
    Board.UpdateLayout();
}

} // namespace zodi
