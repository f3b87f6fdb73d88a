/*
 * Runs the knight's tour on the shared riddle page and puts its state into words. Commands go from
 * the base class to the view model; the count and the solved flag come back through the
 * subscriptions made in componentComplete. Describe finds the knight on the board, compares its
 * square with the one last told and passes a snapshot to ComputeSpoken. Stuck and ToVisit serve
 * the spoken and the written texts alike, so the two agree.
 */
#include "presentation/KnightTourRiddleBehaviour.h"

#include <algorithm>
#include <utility>

#include "presentation/SpokenMove.h"
#include "puzzles/KnighTourVM.h"

namespace zodi {

KnightTourRiddleBehaviour::KnightTourRiddleBehaviour(QQuickItem* parent)
    : RiddlePageBehaviour(parent,
                          {[this] { _vm->Reset(); }, [this] { _vm->UndoCommand(); }, [this] { _vm->HintCommand(); },
                           [this] { _vm->Solution(); }},
                          QT_TRANSLATE_NOOP("RiddlePage", "The knight has visited all 64 squares.")),
      _vm(std::make_shared<KnighTourVM>()) {}

void KnightTourRiddleBehaviour::componentComplete() {
    RiddlePageBehaviour::componentComplete();
    WireBoard(_vm->Board, _vm, BoardUse::Tour);
    // The callback holds a plain pointer, which does not keep the riddle alive: it must not run
    // once the riddle is gone.
    if (ChessBoardView* board = Chessboard())
        board->SetSquareNumbers([vm = _vm.get()](const TileVM& tile) { return vm->VisitNumber(tile); });
    _vm->TilesRemaining.Subscribe(
        this, [this](const int& count) { SetCounter(QT_TRANSLATE_NOOP("RiddlePage", "Remaining Tiles: %1"), count); });
    _vm->Solved.Subscribe(this, [this](const bool& solved) { SetSolved(solved); });
}

namespace {

QString ToVisit(int remaining) { return KnightTourRiddleBehaviour::tr("%n square(s) to visit.", "", remaining); }

// No unvisited square is a knight's jump away, and the tour is not complete.
bool Stuck(const KnighTourVM& vm) {
    const auto& tiles = vm.Board.Tiles();
    // A board without a selectable tile counts as stuck only while the player is at it, not when
    // the tour is complete or the solution is running.
    return !vm.Solved.Value() && !vm.Solving.Value() &&
           std::none_of(tiles.begin(), tiles.end(), [](const TileVM& t) { return t.CanBeSelected; });
}

} // namespace

QString KnightTourRiddleBehaviour::ComputeSpoken(const SpokenInput& in) {
    QStringList parts;
    switch (in.Event) {
    case RiddleEvent::Change: parts << tr("Knight to %1.").arg(in.Square); break;
    case RiddleEvent::Solution: parts << tr("Solution: knight to %1.").arg(in.Square); break;
    case RiddleEvent::Undo: parts << tr("Knight back on %1.").arg(in.Square); break;
    case RiddleEvent::Reset: parts << tr("Knight back on %1, the tour starts again.").arg(in.Square); break;
    }
    if (in.Solved)
        parts << tr("Correct! The knight has visited all 64 squares.");
    else
        parts << ToVisit(in.Remaining);
    if (in.Stuck)
        parts << tr("No unvisited square is a knight's jump away: undo with U.");
    return parts.join(' ');
}

QString KnightTourRiddleBehaviour::CounterSentence() const { return ToVisit(_vm->TilesRemaining.Value()); }

QString KnightTourRiddleBehaviour::NoteText() const {
    return Stuck(*_vm) ? tr("No unvisited square is a knight's jump away.") : QString();
}

QString KnightTourRiddleBehaviour::Describe(RiddleEvent event) {
    int knight = _told;
    // With no piece on the board, knight keeps the square last told and counts as not moved.
    for (const TileVM& tile : _vm->Board.Tiles())
        if (tile.Piece)
            knight = tile.Coordinates.Index();
    // The exchange stores the new square and yields the old one: going from 0 to 10 counts as
    // moved, a second call at 10 does not.
    const bool moved = knight != std::exchange(_told, knight);
    // Only a plain change is dropped when the knight stands still; undo, reset and solution are
    // spoken regardless.
    if (event == RiddleEvent::Change && !moved)
        return {};
    SpokenInput in;
    in.Event = event;
    in.Square = QString::fromStdString(PgnCoordinate::FromIndex(knight).ToSan());
    in.Remaining = _vm->TilesRemaining.Value();
    in.Solved = _vm->Solved.Value();
    in.Solving = _vm->Solving.Value();
    in.Stuck = Stuck(*_vm);
    emit announcementChanged();
    return ComputeSpoken(in);
}

} // namespace zodi
