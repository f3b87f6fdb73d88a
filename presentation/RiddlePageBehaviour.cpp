/*
 * The shared part of the riddle pages: counter, solved state, button states, commands, letter keys
 * and speech. A riddle supplies its actions as Operations, and buttons and keys run them through
 * the same commands. Commands and counter changes do not speak at once; they request one speech
 * that runs from the event loop, when the board has its new state. While the board's promotion
 * chooser is open, the reset, undo, hint and solution commands do nothing.
 */
#include "presentation/RiddlePageBehaviour.h"

#include <QCoreApplication>
#include <QTimer>

#include "presentation/GlobalScript.h"
#include "presentation/SoundPlayer.h"
#include "presentation/Keyboard.h"
#include "presentation/Navigation.h"
#include "presentation/Notifier.h"
#include "presentation/Translation.h"

namespace zodi {

// Keeps the pointer to solvedText, not a copy, because the source text is translated again at each
// use; it has to outlive the page, as a string literal does.
RiddlePageBehaviour::RiddlePageBehaviour(QQuickItem* parent, Operations operations, const char* solvedText)
    : QQuickItem(parent), _operations(std::move(operations)), _solvedText(solvedText) {}

QString RiddlePageBehaviour::Translated(const char* text) { return QCoreApplication::translate("RiddlePage", text); }

QString RiddlePageBehaviour::SolvedText() const { return Translated(_solvedText); }

QString RiddlePageBehaviour::Announcement() const {
    //: %1 the counter ("Remaining Queens: 0"), %2 what the solution is
    return _solved ? tr("%1. Correct! %2").arg(_counterText, SolvedText()) : _counterText;
}

// A pending promotion: only the chooser acts until a piece is chosen.
bool RiddlePageBehaviour::ChooserOpen() const { return _chessboard && _chessboard->PromotionChooserVisible(); }

void RiddlePageBehaviour::componentComplete() {
    QQuickItem::componentComplete();
    if (GlobalScript::I)
        GlobalScript::I->AddFrameListener(this, [this] { Update(); });
    // The counter is stored as finished text, so a language change has to rebuild it from its
    // source and value. Before the first SetCounter there is no source and the text is left alone.
    connect(&Translation::Instance(), &Translation::languageChanged, this, [this] {
        if (_counterSource)
            _counterText = Translated(_counterSource).arg(_counterValue);
        emit counterTextChanged();
        emit announcementChanged();
    });
    if (_chessboard) {
        connect(_chessboard, &ChessBoardView::promotionChanged, this, &RiddlePageBehaviour::statesChanged);
        connect(_chessboard, &ChessBoardView::tapped, this, &RiddlePageBehaviour::ScheduleSpeech);
    }
}

// Joins the requests of one turn of the event loop into one sentence: a reset that also changes
// the counter and the board is spoken once. With this as the timer's context, a page destroyed in
// the meantime is not called.
void RiddlePageBehaviour::ScheduleSpeech() {
    if (_speechPending)
        return;
    _speechPending = true;
    QTimer::singleShot(0, this, [this] {
        _speechPending = false;
        Speak();
    });
}

void RiddlePageBehaviour::Speak() {
    // Takes the event and puts Change back in the same step, so that the next ordinary move is not
    // described as a reset or an undo.
    const QString text = Describe(std::exchange(_pendingEvent, RiddleEvent::Change));
    if (text.isEmpty())
        return;
    _spoken = text;
    emit spokenChanged();
    Notifier::Say(text);
}

void RiddlePageBehaviour::WireBoard(BoardVM& board, std::shared_ptr<void> owner, BoardUse use) {
    if (!_chessboard)
        return;
    _chessboard->WireModel(&board, std::move(owner), use);
    // Both words are passed as functions, so the board gets the counter and the solved state as
    // they are when it asks, not as they were at wiring.
    _chessboard->SetPageWords({[this] { return CounterSentence(); },
                               [this] { return _solved ? tr("Correct! %1").arg(_solvedText) : NoteText(); }});
}

void RiddlePageBehaviour::SetCounter(const char* source, int value) {
    // Stored before the early return below, so a later language change works from the latest
    // source and value even when the text came out the same.
    _counterSource = source;
    _counterValue = value;
    const QString text = Translated(source).arg(value);
    if (text == _counterText)
        return;
    _counterText = text;
    emit counterTextChanged();
    emit announcementChanged();
    ScheduleSpeech();
}

void RiddlePageBehaviour::SetResetAndUndoUsable(bool usable) {
    if (usable == _resetUsable && usable == _undoUsable)
        return;
    _resetUsable = _undoUsable = usable;
    emit statesChanged();
    // A control that had the focus and is gone or unusable now hands it to the board.
    Keyboard::RecoverFocus(this, _chessboard);
}

void RiddlePageBehaviour::SetSolved(bool solved) {
    // Only a real change goes on, so setting true twice plays the solve sound once.
    if (solved == _solved)
        return;
    _solved = solved;
    if (solved)
        SoundPlayer::Play(SoundPlayer::Sound::Solve);
    emit statesChanged();
    emit announcementChanged();
    // A control that had the focus and is gone or unusable now hands it to the board.
    Keyboard::RecoverFocus(this, _chessboard);
}

// Commands

void RiddlePageBehaviour::ResetCommand() {
    if (ChooserOpen())
        return;
    // Set before the operation runs: a counter change inside it also asks for speech, and the
    // sentence should still be that of a reset. RunUndo and SolutionCommand keep the same order.
    _pendingEvent = RiddleEvent::Reset;
    ScheduleSpeech();
    if (_operations.Reset)
        GlobalScript::Guard("Reset", _operations.Reset);
}

void RiddlePageBehaviour::RunUndo() {
    if (ChooserOpen())
        return;
    _pendingEvent = RiddleEvent::Undo;
    ScheduleSpeech();
    if (_operations.Undo)
        GlobalScript::Guard("Undo", _operations.Undo);
}

// Unlike the other commands, sets no event and asks for no speech.
void RiddlePageBehaviour::HintCommand() {
    if (ChooserOpen())
        return;
    if (_operations.Hint)
        GlobalScript::Guard("Hint", _operations.Hint);
}

void RiddlePageBehaviour::SolutionCommand() {
    if (ChooserOpen())
        return;
    _pendingEvent = RiddleEvent::Solution;
    ScheduleSpeech();
    if (_operations.Solution)
        GlobalScript::Guard("Solution", _operations.Solution);
}

// Has no chooser check of its own; Update holds back the B key while the chooser is open.
void RiddlePageBehaviour::BackCommand() {
    if (GlobalScript::I && GlobalScript::I->GetNavigation())
        GlobalScript::I->GetNavigation()->ToMainMenu();
}

// Runs as the frame listener added in componentComplete. The tests are not exclusive, so several
// keys released in one frame act in the order written here.
void RiddlePageBehaviour::Update() {
    if (!isVisible() || GlobalScript::DialogOpen() || !GlobalScript::I)
        return;
    const GlobalScript& root = *GlobalScript::I;
    // Each key calls its command, whatever the buttons show; none while the promotion chooser waits.
    if (ChooserOpen())
        return;
    if (root.KeyUp(Qt::Key_R))
        ResetCommand();
    // A riddle without an undo operation ignores the key altogether, so no undo is announced for
    // it.
    if (root.KeyUp(Qt::Key_U) && _operations.Undo)
        RunUndo();
    if (root.KeyUp(Qt::Key_H))
        HintCommand();
    // The hint dialog is modal from here on.
    if (GlobalScript::DialogOpen())
        return;
    // Comes after the second dialog check, so S or B released in the same frame as H does not act
    // behind the hint.
    if (root.KeyUp(Qt::Key_S))
        SolutionCommand();
    // Last, because it leaves the page and nothing here should run after that.
    if (root.KeyUp(Qt::Key_B))
        BackCommand();
}

} // namespace zodi
