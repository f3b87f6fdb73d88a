/*
 * Runs the page of one problem: it turns the state of a PgnMateRiddleVM into button states,
 * written status and spoken sentences, and passes the player's commands to it. Undo, Reset,
 * Solution and Next note their kind in _pendingEvent, run the model's command and call
 * CheckStates, which the model's own changes reach as well. CheckStates sets the buttons at once
 * but leaves the texts to the next turn of the event loop, where UpdateStatus writes them and
 * Speak says what is new. Speak finds new moves by comparing the history with the one it saw last.
 */
#include "presentation/MateIn2RiddleBehaviour.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "presentation/ChessBoardView.h"
#include "presentation/GlobalScript.h"
#include "presentation/Keyboard.h"
#include "presentation/Navigation.h"
#include "presentation/Notifier.h"
#include "presentation/ShareRoutine.h"
#include "presentation/SoundPlayer.h"
#include "presentation/SpokenMove.h"
#include "presentation/Translation.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "puzzles/PlayerRating.h"

namespace zodi {

namespace {

// Solved as the page tells it: the stored solution asked for again after a mate has not reached
// its own mate yet, so its texts are those of a solution being shown.
bool SolvedToTell(const PgnMateRiddleVM& vm) {
    // Key, reply and mate. While a solved problem's solution is replayed, MoveIndex 2 still counts
    // as not solved for the texts, and 3 counts as solved.
    constexpr int kSolutionHalfMoves = 3;
    return vm.Solved.Value() && (!vm.Solving.Value() || vm.MoveIndex() >= kSolutionHalfMoves);
}

} // namespace

MateIn2RiddleBehaviour::MateIn2RiddleBehaviour(QQuickItem* parent) : QQuickItem(parent) {}

// The model is shared and may outlive the page, while its callbacks capture this.
MateIn2RiddleBehaviour::~MateIn2RiddleBehaviour() { ClearModelSubscriptions(); }

void MateIn2RiddleBehaviour::componentComplete() {
    QQuickItem::componentComplete();
    // A change of language or of the moves' letters writes the texts again.
    const auto rewrite = [this] {
        // An empty status differs from whatever is computed next, so UpdateStatus gets past its
        // comparison and emits even where the new wording happens to be the same.
        _status = {};
        UpdateStatus();
        emit fullSolutionChanged();
    };
    connect(&Translation::Instance(), &Translation::languageChanged, this, rewrite);
    connect(&Translation::Instance(), &Translation::figurinesChanged, this, rewrite);
    if (GlobalScript::I)
        GlobalScript::I->AddFrameListener(this, [this] { Update(); });
    // Opening or closing the chooser changes none of the values subscribed to in WireModel, so the
    // buttons need this connection to follow it.
    if (_chessboard)
        connect(_chessboard, &ChessBoardView::promotionChanged, this, &MateIn2RiddleBehaviour::CheckStates);
}

bool MateIn2RiddleBehaviour::ChooserOpen() const { return _chessboard && _chessboard->PromotionChooserVisible(); }

void MateIn2RiddleBehaviour::ClearModelSubscriptions() {
    if (!_model)
        return;
    _model->Working.ClearSubscriptions();
    _model->Solved.ClearSubscriptions();
    _model->NoMoves.ClearSubscriptions();
    _model->Draw.ClearSubscriptions();
    _model->MovesText.ClearSubscriptions();
}

void MateIn2RiddleBehaviour::WireModel(std::shared_ptr<PgnMateRiddleVM> model) {
    ClearModelSubscriptions();
    _model = std::move(model);
    if (!_model)
        return;
    SetTitle();
    if (_chessboard) {
        _chessboard->WireModel(&_model->Board, _model);
        // The board gets functions instead of finished texts: they run when the board asks, and so
        // describe the position of that moment. The second differs from the first only while Black
        // is thinking.
        _chessboard->SetPageWords({[this] { return Situation(SpokenState()); },
                                   [this] {
                                       return _model->Working.Value() ? tr("Black is thinking.")
                                                                      : Situation(SpokenState());
                                   }});
    }
    // The call at the top cleared the model that was wired before; this one clears the new model,
    // which may have been wired to a page already.
    ClearModelSubscriptions();
    _model->Working.Subscribe(this, [this](const bool& working) {
        // _working is the page's own copy, which Update reads to ignore keys. It changes before
        // CheckStates runs, so listeners see the new value.
        if (_working != working) {
            _working = working;
            emit statesChanged();
        }
        CheckStates();
    });
    const auto check = [this](const bool&) { CheckStates(); };
    _model->Solved.Subscribe(this, check);
    _model->NoMoves.Subscribe(this, [this](const bool& noMoves) {
        // The defence left White without a mate: the key is refuted.
        if (noMoves)
            SoundPlayer::Play(SoundPlayer::Sound::Refuted);
        CheckStates();
    });
    _model->Draw.Subscribe(this, check);
    _model->MovesText.Subscribe(this, [this](const std::string&) { ScheduleStatus(); });
    // The speaking state starts afresh. With no pending event and a board without moves, the
    // UpdateStatus below fills the written texts and says nothing. Taking over the pack number
    // here means that Speak names a pack only once it differs from this one.
    _pendingEvent = SpokenEvent::None;
    _spokenHistory.clear();
    _spokenDraw = false;
    _spokenPack = _model->GroupId;
    _ratingSpoken = false;
    UpdateStatus();
}

int MateIn2RiddleBehaviour::ProblemId() const { return _model && _model->Pgn ? _model->Pgn->Id : 0; }

namespace {

// The credit with its own words in the interface's language; names and sources as they stand.
QString ShownCredit(const ProblemOrigin& origin) {
    // Two credits are wording of the interface and get translated: the generated one, and the one
    // that an origin holding nothing but a puzzle id would yield. The second is recognised by
    // building such an origin and comparing the results. A credit with more in it differs from
    // that and is passed on unchanged.
    const std::string credit = origin.Credit();
    if (credit == ProblemOrigin::kGeneratedCredit)
        return QCoreApplication::translate("Credit", ProblemOrigin::kGeneratedCredit);
    if (!origin.PuzzleId.empty() && credit == ProblemOrigin{.PuzzleId = origin.PuzzleId}.Credit())
        return QCoreApplication::translate("Credit", ProblemOrigin::kPuzzleCredit)
            .arg(QString::fromStdString(origin.PuzzleId));
    return QString::fromStdString(credit);
}

} // namespace

QString MateIn2RiddleBehaviour::RatingLine(double before, double after) {
    // The change is the difference of the two shown values, not of the raw ones, so it agrees with
    // the figures the player has seen: shown 1500, then 1512, gives "Rating 1512 (+12)". A loss
    // brings its own minus sign from the number, and no change reads "+0".
    const int shown = PlayerRating::Shown(after);
    const int change = shown - PlayerRating::Shown(before);
    return tr("Rating %1 (%2)").arg(shown).arg((change >= 0 ? "+" : "") + QString::number(change));
}

QString MateIn2RiddleBehaviour::SpokenRatingLine(double before, double after) {
    const int shown = PlayerRating::Shown(after);
    const int change = shown - PlayerRating::Shown(before);
    // Speech has words in place of signs: the direction is in the sentence, so the number is given
    // without its sign, and zero needs a sentence of its own.
    if (change == 0)
        return tr("Rating %1, unchanged.").arg(shown);
    return (change > 0 ? tr("Rating %1, up %2.") : tr("Rating %1, down %2.")).arg(shown).arg(std::abs(change));
}

void MateIn2RiddleBehaviour::SetTitle() {
    const int id = _model->Pgn->Id;
    _title = "Zodi vi 2 | #" + QString::number(id);
    // Emptied before the lookup, so that a failed or empty result does not leave the previous
    // problem's credit under the new title.
    _credit.clear();
    // A problem that is not in the database has no origin to credit; a database that cannot be read
    // leaves the credit out and says why.
    try {
        if (const auto origin = DatabaseService::GetProblemOrigin(id))
            _credit = ShownCredit(*origin);
    } catch (const std::exception& e) {
        qWarning().noquote() << "The credit of problem" << id << "cannot be read:" << e.what();
    }
    emit titleChanged();
}

MateIn2RiddleBehaviour::States MateIn2RiddleBehaviour::ComputeStates(bool working, bool solving, bool solved, bool draw,
                                                                     bool noMoves, bool movesMade, bool choosing) {
    // Example: after the key and Black's reply, with nothing being solved, working is false and
    // movesMade true. Undo, Reset, Hint and Next are then usable, Solution and Share are not.
    States s;
    s.UndoUsable = !working && movesMade && !solving;
    // Reset is the way out of a shown solution, so solving alone is enough to allow it, even with
    // no move in the history.
    s.ResetUsable = (!working && movesMade) || solving;
    s.SolutionUsable = !working && !movesMade;
    s.ShareUsable = !working && !movesMade;
    s.HintUsable = !solving && !working;
    // Loading another problem while Black thinks would drop the answer half-way.
    s.NextUsable = !working;
    s.SolutionAndHintShown = !solved && !draw && !noMoves;
    s.UndoShown = !solved;
    s.DrawPanelShown = draw;
    s.NoMovesPanelShown = noMoves;
    s.CorrectPanelShown = solved;
    if (choosing) // a pending promotion: a second action would play it on a changed board
        s.UndoUsable = s.ResetUsable = s.SolutionUsable = s.ShareUsable = s.HintUsable = s.NextUsable = false;
    return s;
}

QString MateIn2RiddleBehaviour::LineTitle(BookLine::Kind kind) {
    // There is no default, so a compiler can warn about a kind added later. The heading of the
    // tries shares the wording of a try.
    switch (kind) {
    case BookLine::Kind::Key: return tr("The key.");
    case BookLine::Kind::Variation: return tr("The key and a variation.");
    case BookLine::Kind::Try:
    case BookLine::Kind::TriesHeading: break;
    }
    return tr("A try and its refutation.");
}

MateIn2RiddleBehaviour::Status MateIn2RiddleBehaviour::ComputeStatus(const StatusInput& in) {
    // The first matching case wins, so the order carries meaning. A replayed line comes first
    // because the problem remains solved underneath it.
    if (in.Line) // the solve stands, whatever the line shows
        return {tr("Full solution"), LineTitle(*in.Line) + ' ' + tr("The problem stays solved.")};
    // Tested before Solved, since both hold at the end of a shown solution, which must not be
    // praised as the player's own mate.
    if (in.Solving)
        return {tr("Solution"), in.Solved ? tr("The solution ends in mate.") : tr("Press Solution for the next move.")};
    if (in.Solved)
        return {tr("Correct!"), tr("Mate! The problem is solved.")};
    if (in.Draw)
        return {tr("Stalemate"), tr("Black cannot move: a draw. Undo and try another move.")};
    if (in.NoMoves)
        return {tr("No mate"), tr("White's second move did not mate. Undo and try again.")};
    if (in.Working)
        return {tr("Black is thinking…"), ""};
    if (!in.BlackReply.isEmpty())
        //: %1 Black's move in SAN
        return {tr("Black played %1").arg(in.BlackReply),
                in.Refuted ? tr("After this defence White has no mate.") : tr("White to move and mate in 1.")};
    return {tr("White to move"), tr("Mate in 2 moves.")};
}

QString MateIn2RiddleBehaviour::Situation(const SpokenInput& in) {
    // Solving only selects the sentence here: a solution that has reached its mate is not called
    // correct.
    if (in.Solved)
        return in.Solving ? tr("The solution ends in mate.") : tr("Correct, the problem is solved.");
    if (in.Draw)
        return tr("Stalemate: Black cannot move. Undo with U.");
    if (in.NoMoves)
        return tr("White's second move did not mate. Undo with U.");
    if (in.Solving)
        return tr("Press S for the next move.");
    // HistorySize counts half-moves: 0 is the start, 2 is the position after the key and Black's
    // reply. At 1 the answer is still to come, so no sentence fits and the empty result is dropped
    // by ComputeSpoken.
    if (in.HistorySize == 0)
        return tr("White to move, mate in 2.");
    if (in.HistorySize == 2)
        return in.Refuted ? tr("After this defence White has no mate. Undo with U.") : tr("White to mate in one.");
    return {};
}

// Puts the announcement together in a fixed order: line title, event, moves, situation, cursor.
// Event Opened with problem 12, pack 3 and an empty history gives "Problem 12, Pack 3. White to
// move, mate in 2."; with pack 0 the pack is left out.
QString MateIn2RiddleBehaviour::ComputeSpoken(const SpokenInput& in) {
    QString situation = Situation(in);

    // A line being replayed moves away from the final position, so the sentence about the
    // situation would not describe what is on the board.
    if (in.PlayingLine)
        situation.clear();
    else if (in.Solved && in.FullSolutionLines > 0)
        situation += ' ' + tr("Full solution: %n line(s) after the Back button.", "", in.FullSolutionLines);

    QStringList parts;
    if (!in.LineStart.isEmpty())
        parts << tr("Full solution.") << in.LineStart;
    const QString problem = tr("Problem %1").arg(in.ProblemId);
    switch (in.Event) {
    case SpokenEvent::None: return {};
    case SpokenEvent::Opened:
    case SpokenEvent::Next:
        parts << (in.Pack > 0 ? tr("Problem %1, Pack %2.").arg(in.ProblemId).arg(in.Pack) : problem + '.');
        break;
    case SpokenEvent::Reset: parts << tr("Problem %1 from the start.").arg(in.ProblemId); break;
    case SpokenEvent::Undo: parts << tr("Undone."); break;
    case SpokenEvent::Solution: parts << tr("Solution:"); break;
    case SpokenEvent::Moves: break;
    }
    // The other events tell where the player is now, not which moves led there.
    if (in.Event == SpokenEvent::Moves || in.Event == SpokenEvent::Solution)
        parts << in.Moves;
    parts << situation;
    if (!in.LineStart.isEmpty())
        parts << tr("The problem stays solved.");
    if (!in.Cursor.isEmpty())
        parts << tr("Cursor on %1.").arg(in.Cursor);
    // Without this an empty situation or move would leave double spaces in the joined text.
    parts.removeAll(QString());
    return parts.join(' ');
}

QString MateIn2RiddleBehaviour::JoinSentences(const QStringList& parts) {
    QString text;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        if (!text.isEmpty()) {
            // A full stop is added only after a part that does not end in a mark of its own.
            // "White to move" and "Mate in 2 moves." become "White to move. Mate in 2 moves.",
            // while "Correct!" stays as it is. '#' counts as an end because a move text can close
            // with the mate sign.
            const QChar last = text.back();
            if (last != '.' && last != '!' && last != '?' && last != u'…' && last != '#')
                text += '.';
            text += ' ';
        }
        text += part;
    }
    return text;
}

void MateIn2RiddleBehaviour::ScheduleStatus() {
    // One change per turn of the event loop, so that a screen reader hears where a command ended,
    // not the steps on the way.
    if (_statusPending)
        return;
    _statusPending = true;
    QTimer::singleShot(0, this, [this] {
        // Lowered before the update, so that a change made during it can schedule another turn.
        // The timer has this as its context and does not fire once the page is destroyed.
        _statusPending = false;
        UpdateStatus();
    });
}

void MateIn2RiddleBehaviour::UpdateStatus() {
    if (!_model)
        return;
    const PgnMateRiddleVM& vm = *_model;
    StatusInput in{vm.Working.Value(),
                   vm.Solving.Value(),
                   SolvedToTell(vm),
                   vm.Draw.Value(),
                   vm.NoMoves.Value(),
                   vm.Refuted(),
                   {}};
    // Both are needed: _line remembers the kind of line, the model knows whether it is still on
    // the board.
    if (_line && vm.LineShown())
        in.Line = _line;
    // The reply is told only while it is the last half-move; once White has moved again it is out
    // of date.
    if (!vm.Board.History.empty() && vm.Board.History.back()->IsBlack)
        in.BlackReply = Translation::Instance().Moves(QString::fromStdString(vm.Board.History.back()->PgnCommand));
    const Status status = ComputeStatus(in);
    const QString moves = Translation::Instance().Moves(QString::fromStdString(vm.MovesText.Value()));
    // Has to run before the comparison below can return: it uses up the pending event and
    // remembers the history, even where the written texts stay the same.
    Speak();
    SpokenInput summary = SpokenState();
    // The summary is worded as if the page had just been opened, so it gives the problem, the pack
    // and the situation in full, whatever was said last.
    summary.Event = SpokenEvent::Opened;
    summary.Pack = vm.GroupId;
    const QString summaryText = ComputeSpoken(summary);
    if (status == _status && moves == _statusMoves && summaryText == _summary)
        return;
    _summary = summaryText;
    _status = status;
    _statusMoves = moves;
    _announcement = JoinSentences({_status.Title, _statusMoves, _status.Detail});
    emit statusChanged();
}

// Needs a wired model. Event, moves, pack, line title and cursor are left at their defaults for
// the caller to set, since they belong to one announcement and not to the position.
MateIn2RiddleBehaviour::SpokenInput MateIn2RiddleBehaviour::SpokenState() const {
    const PgnMateRiddleVM& vm = *_model;
    SpokenInput in;
    in.HistorySize = static_cast<int>(vm.Board.History.size());
    in.Solving = vm.Solving.Value();
    in.Solved = SolvedToTell(vm);
    in.Draw = vm.Draw.Value();
    in.NoMoves = vm.NoMoves.Value();
    in.Refuted = vm.Refuted();
    in.ProblemId = vm.Pgn->Id;
    // Entries without moves, such as a heading, cannot be played and are not counted.
    in.FullSolutionLines = static_cast<int>(std::count_if(_book.Lines.begin(), _book.Lines.end(),
                                                          [](const BookLine& line) { return !line.Moves.empty(); }));
    in.PlayingLine = vm.LineShown();
    return in;
}

// Pieces the move together from what is shown: the marked tile is where it starts, a highlighted
// tile without the mark is where it ends, and the SAN is the last word of the moves text. "1. Qd5
// Kf8" gives "Kf8"; a text without a space is taken whole, since lastIndexOf returns -1. If a part
// is missing the result is empty.
QString MateIn2RiddleBehaviour::ShownSolutionMove() const {
    const PgnMateRiddleVM& vm = *_model;
    const TileVM* from = nullptr;
    const TileVM* to = nullptr;
    for (const TileVM& tile : vm.Board.Tiles()) {
        if (tile.Marked)
            from = &tile;
        else if (tile.IsHilighted)
            to = &tile;
    }
    const QString moves = QString::fromStdString(vm.MovesText.Value());
    const QString san = moves.mid(moves.lastIndexOf(' ') + 1);
    if (!from || !to || san.isEmpty())
        return {};
    // White's half-moves are the solution's first and third.
    const bool black = vm.MoveIndex() % 2 == 0;
    return SpokenMove(black, san, QString::fromStdString(from->Coordinates.ToSan()),
                      QString::fromStdString(to->Coordinates.ToSan()));
}

void MateIn2RiddleBehaviour::Speak() {
    const PgnMateRiddleVM& vm = *_model;
    const HistoryList& history = vm.Board.History;
    // Counts the half-moves already known from last time. With one remembered and two in the
    // history, common is 1 and just the second is said. After an undo the history is the shorter
    // one, and nothing counts as new.
    std::size_t common = 0;
    while (common < history.size() && common < _spokenHistory.size() && history[common] == _spokenHistory[common])
        ++common;
    // Taken and cleared in one step, so a command is told once and later moves are not put down to
    // it.
    SpokenEvent event = std::exchange(_pendingEvent, SpokenEvent::None);
    QStringList moves;
    if (event == SpokenEvent::Solution) {
        moves << ShownSolutionMove();
    } else if (event == SpokenEvent::None) {
        for (std::size_t i = common; i < history.size(); ++i)
            moves << SpokenMove(*history[i]);
        // A stalemate can be reported after its move has been said; it still needs an
        // announcement, though no move is new.
        if (!moves.isEmpty() || (vm.Draw.Value() && !_spokenDraw))
            event = SpokenEvent::Moves;
    }
    // Remembered before the early return, so that the next comparison starts from this position
    // even when nothing is said.
    _spokenHistory = history;
    _spokenDraw = vm.Draw.Value();
    if (event == SpokenEvent::None)
        return;
    SpokenInput in = SpokenState();
    in.Event = event;
    in.Moves = moves;
    // The pack is said when the page opens and when Next crosses into another.
    if (vm.GroupId != _spokenPack && (in.Event == SpokenEvent::Opened || in.Event == SpokenEvent::Next))
        in.Pack = vm.GroupId;
    _spokenPack = vm.GroupId;
    // The exchange stands last in the condition on purpose: short-circuiting leaves _lineToTell
    // set until a move of the line is really announced, and the title is then given once.
    if (in.Event == SpokenEvent::Moves && in.PlayingLine && _line && std::exchange(_lineToTell, false))
        in.LineStart = LineTitle(*_line);
    if (in.Event == SpokenEvent::Next && _chessboard)
        in.Cursor = _chessboard->CursorName();
    QString text = ComputeSpoken(in);
    if (text.isEmpty())
        return;
    // The rating once the problem is over, after what ended it.
    const auto& change = vm.LastRatingChange();
    // _ratingSpoken keeps the rating to one mention per problem: undoing and ending the problem
    // again does not repeat it. NextProblemCommand and WireModel lower it.
    if (change && !_ratingSpoken && (vm.Solved.Value() || vm.NoMoves.Value() || vm.Draw.Value())) {
        _ratingSpoken = true;
        text += ' ' + SpokenRatingLine(change->Before, change->After);
    }
    _spoken = text;
    emit spokenChanged();
    Notifier::Say(text);
}

// Brings the page in line with the model and may be called at any time, since the signals it sends
// itself go out only for a value that differs.
void MateIn2RiddleBehaviour::CheckStates() {
    if (!_model)
        return;
    UpdateFullSolution();
    if (_lineShown != _model->LineShown()) {
        _lineShown = _model->LineShown();
        emit lineShownChanged();
    }
    // Once the model has left the line, its kind must not colour the status texts any more.
    if (!_lineShown)
        _line.reset();
    const PgnMateRiddleVM& vm = *_model;
    const States states = ComputeStates(vm.Working.Value(), vm.Solving.Value(), vm.Solved.Value(), vm.Draw.Value(),
                                        vm.NoMoves.Value(), !vm.Board.History.empty(), ChooserOpen());
    // Scheduled before the early return below, because the texts can change while the buttons stay
    // as they are, for instance from one solution move to the next.
    ScheduleStatus();
    const auto& change = vm.LastRatingChange();
    // Shown only while the problem stands ended; after an undo of the last move the line empties
    // again.
    const QString rating = change && (vm.Solved.Value() || vm.NoMoves.Value() || vm.Draw.Value())
                               ? RatingLine(change->Before, change->After)
                               : QString();
    if (rating != _ratingText) {
        _ratingText = rating;
        emit ratingTextChanged();
    }
    if (states == _states)
        return;
    _states = states;
    emit statesChanged();
    // A control that had the focus and is gone or unusable now hands it to the board.
    Keyboard::RecoverFocus(this, _chessboard);
}

void MateIn2RiddleBehaviour::UndoCommand() {
    // Checked here as well as in ComputeStates, because a command can be called without its
    // button.
    if (ChooserOpen())
        return;
    // The kind is noted before the command runs, and the CheckStates at the end schedules the text
    // that tells it.
    _pendingEvent = SpokenEvent::Undo;
    if (_model && _model->UndoCommand)
        GlobalScript::Guard("Undo", [this] { _model->UndoCommand(*_model); });
    CheckStates();
}

void MateIn2RiddleBehaviour::ResetCommand() {
    if (ChooserOpen())
        return;
    _pendingEvent = SpokenEvent::Reset;
    if (_model && _model->ResetCommand)
        GlobalScript::Guard("Reset", [this] { _model->ResetCommand(*_model); });
    CheckStates();
}

void MateIn2RiddleBehaviour::SolutionCommand() {
    if (ChooserOpen())
        return;
    _pendingEvent = SpokenEvent::Solution;
    if (_model && _model->SolveNextMoveCommand)
        GlobalScript::Guard("Solution", [this] { _model->SolveNextMoveCommand(*_model); });
    CheckStates();
}

void MateIn2RiddleBehaviour::HintCommand() {
    if (ChooserOpen())
        return;
    if (_model)
        GlobalScript::Guard("Hint", [this] {
            // The model returns the hint as an action to run; it may be empty, hence the test. No
            // event is noted, since a hint makes no move to announce.
            if (const auto hint = _model->HintCommand())
                hint();
        });
    CheckStates();
}

void MateIn2RiddleBehaviour::NextProblemCommand() {
    if (!_model || ChooserOpen())
        return;
    // The command reports no result, so the id before and after tells whether another problem was
    // loaded.
    const int before = _model->Pgn->Id;
    _pendingEvent = SpokenEvent::Next;
    if (_model->NextProblemCommand)
        GlobalScript::Guard("Next problem", [this] { _model->NextProblemCommand(*_model); });
    if (_model->Pgn->Id == before) { // the pack's last problem, or a load that failed and said so
        // Left in place, the event would make the next status change announce a problem that was
        // never opened.
        _pendingEvent = SpokenEvent::None;
        if (!GlobalScript::DialogOpen()) // nothing changes; a listener still hears why
            Notifier::Say(_training ? tr("Nothing more to train just now.") : tr("This is the last problem of the pack."));
        return;
    }
    _ratingSpoken = false;
    if (!_sharing)
        SetSharing(false, {}); // the notice was about the problem before
    if (_chessboard) {
        // The new problem is played on the board: the focus goes to its cursor, which the notice names.
        _chessboard->ResetCursor();
        Keyboard::TakeFocus(_chessboard);
    }
    // The same model object now holds another problem, so WireModel does not run and the title and
    // credit have to be written here.
    SetTitle();
    CheckStates();
}

void MateIn2RiddleBehaviour::BackCommand() {
    // Returns to the page of the current pack; without one, to the list of packs.
    if (GlobalScript::I && GlobalScript::I->GetNavigation() && Navigation::CurrentGroup)
        GlobalScript::I->GetNavigation()->ToMateIn2GroupPuzzles(Navigation::CurrentGroup);
    else if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToMateIn2Groups();
}

void MateIn2RiddleBehaviour::ShareCommand() {
    // The routine works on a window, so a page outside one cannot share.
    if (_sharing || ChooserOpen() || !_model || !window())
        return;
    // Raised before the routine starts, so that a second call stops at the test above. The old
    // notice is passed along unchanged.
    SetSharing(true, _shareNotice);
    AdjustBoard();
    ShareRoutine::Start(this);
}

// The full solution

void MateIn2RiddleBehaviour::UpdateFullSolution() {
    // _bookProblem holds the id of the problem the book belongs to, 0 for none. CheckStates calls
    // this often, and the two tests below keep it from working out the same book again. Once
    // Solved is false again, as after a reset, the book is dropped.
    const bool shown = _model && _model->Solved.Value();
    if (shown && _bookProblem == _model->Pgn->Id)
        return;
    if (!shown && _bookProblem == 0)
        return;
    _book = {};
    _bookProblem = 0;
    if (shown) {
        // A few milliseconds at most over the shipped problems (bench: BM_ShippedBookSolution).
        GlobalScript::Guard("Full solution", [this] { _book = _model->FullSolution(); });
        // Noted even if the book came back empty, so that an empty result is not computed again at
        // the next call.
        _bookProblem = _model->Pgn->Id;
    }
    emit fullSolutionChanged();
}

QVariantList MateIn2RiddleBehaviour::FullSolutionLines() const {
    QVariantList lines;
    for (const BookLine& line : _book.Lines) {
        const char* kind = "key";
        switch (line.LineKind) {
        case BookLine::Kind::Key: kind = "key"; break;
        case BookLine::Kind::Variation: kind = "variation"; break;
        case BookLine::Kind::TriesHeading: kind = "heading"; break;
        case BookLine::Kind::Try: kind = "try"; break;
        }
        const QString text = QString::fromStdString(line.Text);
        // The shown text may carry figurines; the spoken one is made from the stored text,
        // independent of that setting.
        lines.append(QVariantMap{{"text", ShownBookLine(text, Translation::Instance().Figurines())},
                                 {"spoken", SpokenBookLine(text)},
                                 {"kind", QString::fromLatin1(kind)},
                                 {"playable", !line.Moves.empty()}});
    }
    return lines;
}

void MateIn2RiddleBehaviour::PlayLine(int index) {
    // The index counts the entries of FullSolutionLines, headings included, as both follow the
    // order of _book.Lines. A heading passes this test and stops at the empty moves below.
    if (!_model || ChooserOpen() || index < 0 || index >= static_cast<int>(_book.Lines.size()))
        return;
    const BookLine& line = _book.Lines[index];
    if (line.Moves.empty())
        return;
    GlobalScript::Guard("Full solution", [this, &line] { _model->ShowLine(line).Detach(); });
    // The model may have declined the line; its kind is kept only if the line is really on the
    // board.
    if (_model->LineShown()) {
        _line = line.LineKind;
        _lineToTell = true;
    }
    CheckStates();
}

void MateIn2RiddleBehaviour::BackToMatedPosition() {
    if (!_model || ChooserOpen())
        return;
    // Stays false unless the model reports that it went back, so nothing is announced for a call
    // that changed nothing.
    bool back = false;
    GlobalScript::Guard("Full solution", [this, &back] { back = _model->ShowMatedPosition(); });
    if (back)
        Notifier::Say(tr("Back to the mated position."));
    CheckStates();
}

QString MateIn2RiddleBehaviour::SharePath() {
    // The name is fixed, so one share after another uses the same path in the cache folder.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/screenshot.jpeg";
}

void MateIn2RiddleBehaviour::SetSharing(bool sharing, const QString& notice, const QString& spoken) {
    if (_sharing == sharing && _shareNotice == notice)
        return;
    // Worked out before the members are overwritten, as it needs the old state. Starting a share
    // or clearing an old notice is silent; only the step from sharing to not sharing with a notice
    // speaks, using the spoken form if there is one.
    const bool told = _sharing && !sharing && !notice.isEmpty(); // the end of a share
    _sharing = sharing;
    _shareNotice = notice;
    emit sharingChanged();
    if (told)
        Notifier::Say(spoken.isEmpty() ? notice : spoken);
}

void MateIn2RiddleBehaviour::AdjustBoard() {
    if (_chessboard)
        _chessboard->AdjustScale();
}

void MateIn2RiddleBehaviour::Update() {
    // Keys pressed while the page is hidden or a dialog is open are not meant for this board.
    if (!isVisible() || GlobalScript::DialogOpen() || !GlobalScript::I)
        return;
    const GlobalScript& root = *GlobalScript::I;
    // Each key calls its command, whatever the buttons show; none while Black thinks (an undo would
    // take back the move whose answer is still coming) or while the promotion chooser waits.
    if (_working || ChooserOpen())
        return;
    if (root.KeyUp(Qt::Key_R))
        ResetCommand();
    if (root.KeyUp(Qt::Key_U))
        UndoCommand();
    if (root.KeyUp(Qt::Key_H))
        HintCommand();
    // The hint dialog is modal from here on.
    if (GlobalScript::DialogOpen())
        return;
    if (root.KeyUp(Qt::Key_S))
        SolutionCommand();
    // Back comes last because it leaves the page, and the other keys act on the problem shown
    // here.
    if (root.KeyUp(Qt::Key_B))
        BackCommand();
}

} // namespace zodi
