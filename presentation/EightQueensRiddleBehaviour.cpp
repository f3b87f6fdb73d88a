/*
 * Joins the eight queens' view model to the riddle page and puts each change of the board into
 * words. Describe compares the board with _told, the queens as they stood at its previous call,
 * and collects the difference in a SpokenInput. ComputeSpoken then makes the sentences from that
 * input alone.
 */
#include "presentation/EightQueensRiddleBehaviour.h"

#include "presentation/SpokenMove.h"
#include "puzzles/QueensRiddleVM.h"

namespace zodi {

// The base is constructed before _vm, so it may only store these actions; they reach _vm through
// this when they run.
EightQueensRiddleBehaviour::EightQueensRiddleBehaviour(QQuickItem* parent)
    : RiddlePageBehaviour(
          parent, {[this] { _vm->Reset(); }, {}, [this] { _vm->HintCommand(); }, [this] { _vm->ShowSolution(); }},
          "Eight queens stand and none attacks another."),
      _vm(std::make_shared<QueensRiddleVM>()) {}

void EightQueensRiddleBehaviour::componentComplete() {
    RiddlePageBehaviour::componentComplete();
    // The board belongs to _vm, so _vm goes along as its owner.
    WireBoard(_vm->Board, _vm, BoardUse::Queens);
    _vm->QueensRemaining.Subscribe(this, [this](const int& count) { SetCounter("Remaining Queens: ", count); });
    _vm->Solved.Subscribe(this, [this](const bool& solved) { SetSolved(solved); });
}

namespace {

QString Squares(QStringList squares) {
    // Needs at least one square, since takeLast fails on an empty list; a1, b3 and c5 give "a1, b3
    // and c5".
    const QString last = squares.takeLast();
    return squares.isEmpty() ? last : squares.join(", ") + " and " + last;
}

QString QueensToPlace(int remaining) { return Counted(remaining, "queen", "queens") + " to place."; }

} // namespace

QString EightQueensRiddleBehaviour::ComputeSpoken(const SpokenInput& in) {
    QStringList parts;
    if (in.Event == RiddleEvent::Reset)
        parts << "Board cleared.";
    // The solution is tested first, so it is told as one even if it adds a single queen. Outside a
    // solution, several differences at once name no square and leave only the closing sentence.
    if (in.Event == RiddleEvent::Solution && !in.Placed.isEmpty())
        parts << "Solution: queens on " + Squares(in.Placed) + '.';
    else if (in.Placed.size() == 1 && in.Removed.isEmpty())
        parts << "Queen on " + in.Placed.front() + (in.PlacedAttacked ? ", attacked." : ".");
    else if (in.Removed.size() == 1 && in.Placed.isEmpty())
        parts << "Queen taken from " + in.Removed.front() + '.';
    else if (in.Event == RiddleEvent::Change && in.Placed.isEmpty() && in.Removed.isEmpty())
        // A tap on an empty square with eight queens standing changes nothing.
        return in.Remaining == 0 && !in.Solved ? "No queen left to place: take one away first." : QString();
    if (in.Solved)
        parts << "Correct! Eight queens stand and none attacks another.";
    else if (in.Remaining == 0)
        parts << "All 8 queens stand, " + QString::number(in.Attacked) + " of them attacked.";
    else
        parts << QueensToPlace(in.Remaining);
    return parts.join(' ');
}

QString EightQueensRiddleBehaviour::CounterSentence() const {
    return QueensToPlace(_vm->QueensRemaining.Value());
}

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
            // Holds the state of the last square that differs. ComputeSpoken reads it only when
            // one queen was placed and none removed, and then that square is the queen's.
            in.PlacedAttacked = queen && tile.IsUnderAttack;
        }
        // Brought up to date on each call, so the next one finds only newer changes.
        _told[index] = queen;
    }
    in.Remaining = _vm->QueensRemaining.Value();
    in.Solved = _vm->Solved.Value();
    return ComputeSpoken(in);
}

} // namespace zodi
