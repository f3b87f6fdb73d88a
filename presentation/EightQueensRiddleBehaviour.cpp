/*
 * Ties the eight queens riddle to its page and puts what happens on the board into sentences for a
 * listener. The riddle's observable values drive the counter and the solved state. Describe
 * compares the board with _told, the queens as last described, and fills a SpokenInput;
 * ComputeSpoken words it from that input alone. Each Describe moves _told on, so a second call
 * without a change finds nothing placed or removed.
 */
#include "presentation/EightQueensRiddleBehaviour.h"

#include "presentation/SpokenMove.h"
#include "puzzles/QueensRiddleVM.h"

namespace zodi {

// The base is built before _vm exists. The actions handed to it just capture this, and must not
// run until the constructor is done.
EightQueensRiddleBehaviour::EightQueensRiddleBehaviour(QQuickItem* parent)
    : RiddlePageBehaviour(
          parent, {[this] { _vm->Reset(); }, {}, [this] { _vm->HintCommand(); }, [this] { _vm->ShowSolution(); }},
          QT_TRANSLATE_NOOP("RiddlePage", "Eight queens stand and none attacks another.")),
      _vm(std::make_shared<QueensRiddleVM>()) {}

void EightQueensRiddleBehaviour::componentComplete() {
    RiddlePageBehaviour::componentComplete();
    WireBoard(_vm->Board, _vm, BoardUse::Queens);
    _vm->QueensRemaining.Subscribe(
        this, [this](const int& count) { SetCounter(QT_TRANSLATE_NOOP("RiddlePage", "Remaining Queens: %1"), count); });
    _vm->Solved.Subscribe(this, [this](const bool& solved) { SetSolved(solved); });
}

namespace {

// Needs at least one square, as takeLast requires; a single one is returned without "and".
QString Squares(QStringList squares) {
    const QString last = squares.takeLast();
    //: the last of several squares: "a1, b3 and c5"
    return squares.isEmpty() ? last : EightQueensRiddleBehaviour::tr("%1 and %2").arg(squares.join(", "), last);
}

QString QueensToPlace(int remaining) { return EightQueensRiddleBehaviour::tr("%n queen(s) to place.", "", remaining); }

} // namespace

// Says first what changed, then how the riddle stands: a queen put on a1 with seven to go gives
// "Queen on a1." and the count to place. Several squares changing at once are named just for a
// solution; otherwise the standing alone is told.
QString EightQueensRiddleBehaviour::ComputeSpoken(const SpokenInput& in) {
    QStringList parts;
    if (in.Event == RiddleEvent::Reset)
        parts << tr("Board cleared.");
    if (in.Event == RiddleEvent::Solution && !in.Placed.isEmpty())
        parts << tr("Solution: queens on %1.").arg(Squares(in.Placed));
    else if (in.Placed.size() == 1 && in.Removed.isEmpty())
        parts << (in.PlacedAttacked ? tr("Queen on %1, attacked.") : tr("Queen on %1.")).arg(in.Placed.front());
    else if (in.Removed.size() == 1 && in.Placed.isEmpty())
        parts << tr("Queen taken from %1.").arg(in.Removed.front());
    else if (in.Event == RiddleEvent::Change && in.Placed.isEmpty() && in.Removed.isEmpty())
        // A tap on an empty square with eight queens standing changes nothing.
        return in.Remaining == 0 && !in.Solved ? tr("No queen left to place: take one away first.") : QString();
    // Tested before the count, because a solved board has no queen left to place either.
    if (in.Solved)
        parts << tr("Correct! Eight queens stand and none attacks another.");
    else if (in.Remaining == 0)
        parts << tr("All 8 queens stand, %n of them attacked.", "", in.Attacked);
    else
        parts << QueensToPlace(in.Remaining);
    return parts.join(' ');
}

QString EightQueensRiddleBehaviour::CounterSentence() const { return QueensToPlace(_vm->QueensRemaining.Value()); }

QString EightQueensRiddleBehaviour::Describe(RiddleEvent event) {
    SpokenInput in;
    in.Event = event;
    for (const TileVM& tile : _vm->Board.Tiles()) {
        const int index = tile.Coordinates.Index();
        const bool queen = tile.Piece.has_value();
        if (queen && tile.IsUnderAttack)
            ++in.Attacked;
        if (queen != _told[index]) {
            (queen ? in.Placed : in.Removed) << QString::fromStdString(tile.Coordinates.ToSan());
            // Overwritten by each changed square. ComputeSpoken reads it only when one queen was
            // placed and none removed, and then that square was the only change.
            in.PlacedAttacked = queen && tile.IsUnderAttack;
        }
        _told[index] = queen;
    }
    in.Remaining = _vm->QueensRemaining.Value();
    in.Solved = _vm->Solved.Value();
    return ComputeSpoken(in);
}

} // namespace zodi
