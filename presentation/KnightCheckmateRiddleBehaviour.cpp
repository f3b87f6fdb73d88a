/*
 * Ties the riddle's view model to the shared riddle page and turns its state into text. The
 * constructor hands the base class the commands, and componentComplete wires the board and
 * subscribes to the move count and the solved flag. Describe gathers the moves new since the last
 * announcement and passes them to ComputeSpoken, which works from its input alone. Turn and mate
 * are read from the board's history, the same way for speech and for the written texts.
 */
#include "presentation/KnightCheckmateRiddleBehaviour.h"

#include "presentation/SpokenMove.h"
#include "puzzles/WhiteAndKnightMove5RiddleVM.h"

namespace zodi {

namespace {
constexpr int kBlackMoves = 5;
}

// The base is constructed before _vm, so the commands capture this and reach _vm only when they
// run; the base constructor must not call them.
KnightCheckmateRiddleBehaviour::KnightCheckmateRiddleBehaviour(QQuickItem* parent)
    : RiddlePageBehaviour(parent,
                          {[this] { _vm->Reset(); }, [this] { _vm->Undo(); }, [this] { _vm->HintCommand(); },
                           [this] { _vm->SolveNextMoveCommand(); }},
                          QT_TRANSLATE_NOOP("RiddlePage", "Mate by the black knight on Black's fifth move.")),
      _vm(std::make_shared<WhiteAndKnightMove5RiddleVM>()) {}

void KnightCheckmateRiddleBehaviour::componentComplete() {
    RiddlePageBehaviour::componentComplete();
    WireBoard(_vm->Board, _vm);
    if (ChessBoardView* board = Chessboard())
        board->SetMoveBefore(WhiteAndKnightMove5RiddleVM::kMoveBeforeFrom, WhiteAndKnightMove5RiddleVM::kMoveBeforeTo,
                             false);
    _vm->MovesRemaining.Subscribe(this, [this](const int& count) {
        SetCounter(QT_TRANSLATE_NOOP("RiddlePage", "Remaining Black's Moves: %1"), count);
        // Nothing to take back before Black's first move.
        SetResetAndUndoUsable(count < kBlackMoves);
    });
    _vm->Solved.Subscribe(this, [this](const bool& solved) { SetSolved(solved); });
}

namespace {

// Black moves first, after 1. e4; the player moves both sides in turn.
bool BlackToMove(const BoardVM& board) { return board.History.empty() || !board.History.back()->IsBlack; }

// PGN marks checkmate with a # after the move, so the last move alone tells.
bool EndsInMate(const BoardVM& board) {
    return !board.History.empty() && board.History.back()->PgnCommand.find('#') != std::string::npos;
}

} // namespace

QString KnightCheckmateRiddleBehaviour::ComputeSpoken(const SpokenInput& in) {
    QStringList parts;
    switch (in.Event) {
    case RiddleEvent::Reset: parts << tr("Back to the start after 1. e4."); break;
    case RiddleEvent::Undo: parts << tr("Undone."); break;
    case RiddleEvent::Solution: parts << tr("Solution:") << in.Moves; break;
    case RiddleEvent::Change:
        // A change that adds no move stays silent, whatever the other fields say.
        if (in.Moves.isEmpty())
            return {};
        parts << in.Moves;
        break;
    }
    // The order matters: a solving mate can set Mate too, and a wrong mate on the fifth move also
    // leaves 0 moves, so the more telling sentence is tested first.
    if (in.Solved)
        parts << tr("Correct! Mate by the black knight on Black's fifth move.");
    else if (in.Mate)
        parts << tr(
            "Checkmate, but not the one asked for: mate with a black knight on Black's fifth move. Undo with U.");
    else if (in.Remaining == 0)
        parts << tr("No black moves left. Undo with U.");
    else if (in.Solving)
        parts << tr("Press S for the next move.");
    else
        parts << (in.BlackToMove ? tr("Black to move, %n black move(s) left.", "", in.Remaining)
                                 : tr("White to move, %n black move(s) left.", "", in.Remaining));
    return parts.join(' ');
}

QString KnightCheckmateRiddleBehaviour::CounterSentence() const {
    const int left = _vm->MovesRemaining.Value();
    return BlackToMove(_vm->Board) ? tr("Black to move, %n black move(s) left.", "", left)
                                   : tr("White to move, %n black move(s) left.", "", left);
}

QString KnightCheckmateRiddleBehaviour::NoteText() const {
    // Leaves before the mate test, which would otherwise call the solving mate the wrong one.
    if (_vm->Solved.Value())
        return {};
    if (EndsInMate(_vm->Board))
        return tr("Checkmate, but not the one asked for.");
    return _vm->MovesRemaining.Value() == 0 ? tr("No black moves left.") : QString();
}

QString KnightCheckmateRiddleBehaviour::Describe(RiddleEvent event) {
    const HistoryList& history = _vm->Board.History;
    // Skips the moves already told. With a, b, c told and a, b, d, e on the board, common stops at
    // 2 and only d and e are spoken; after a plain undo nothing is left to speak.
    std::size_t common = 0;
    while (common < history.size() && common < _told.size() && history[common] == _told[common])
        ++common;
    SpokenInput in;
    in.Event = event;
    for (std::size_t i = common; i < history.size(); ++i)
        in.Moves << SpokenMove(*history[i]);
    // Stored for every event, undo and reset included, so the next change is measured from the
    // position now on the board.
    _told = history;
    in.Remaining = _vm->MovesRemaining.Value();
    in.BlackToMove = BlackToMove(_vm->Board);
    in.Mate = EndsInMate(_vm->Board);
    in.Solved = _vm->Solved.Value();
    in.Solving = _vm->Solving.Value();
    emit announcementChanged();
    return ComputeSpoken(in);
}

} // namespace zodi
