#pragma once
// What the three riddle pages share: the board view, the counter line, which buttons are shown and
// usable, the correct panel, and the R, U, H, S and B shortcuts acted on in the frame.

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include "presentation/ChessBoardView.h"

namespace zodi {

class BoardVM;

class RiddlePageBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    // QML property names begin in lower case: the field Chessboard.
    Q_PROPERTY(zodi::ChessBoardView* chessboard MEMBER _chessboard NOTIFY chessboardChanged)
    Q_PROPERTY(QString counterText READ CounterText NOTIFY counterTextChanged)
    Q_PROPERTY(bool resetUsable READ ResetUsable NOTIFY statesChanged)
    Q_PROPERTY(bool undoUsable READ UndoUsable NOTIFY statesChanged)
    Q_PROPERTY(bool solutionAndHintShown READ SolutionAndHintShown NOTIFY statesChanged)
    Q_PROPERTY(bool solutionAndHintUsable READ SolutionAndHintUsable NOTIFY statesChanged)
    Q_PROPERTY(bool correctPanelShown READ CorrectPanelShown NOTIFY statesChanged)
    // The correct panel's sentence, and what the status panel says for assistive technology.
    Q_PROPERTY(QString solvedText READ SolvedText NOTIFY announcementChanged)
    Q_PROPERTY(QString announcement READ Announcement NOTIFY announcementChanged)
    // Whether the page has an undo button.
    Q_PROPERTY(bool hasUndo READ HasUndo CONSTANT)
    // What the page said last through the notifier, the counter as a sentence ("7 queens to place."),
    // and a line under the counter about the end of an attempt that is no solution.
    Q_PROPERTY(QString spoken READ Spoken NOTIFY spokenChanged)
    Q_PROPERTY(QString counterSentence READ CounterSentence NOTIFY announcementChanged)
    Q_PROPERTY(QString noteText READ NoteText NOTIFY announcementChanged)

public:
    Q_INVOKABLE void ResetCommand();
    Q_INVOKABLE void HintCommand();
    Q_INVOKABLE void SolutionCommand();
    Q_INVOKABLE void BackCommand();
    // What a command or a change of the board is, for the spoken text.
    enum class RiddleEvent { Change, Reset, Undo, Solution };

    [[nodiscard]] QString CounterText() const { return _counterText; }
    // While the promotion chooser is open only the chooser acts.
    [[nodiscard]] bool ResetUsable() const { return _resetUsable && !ChooserOpen(); }
    [[nodiscard]] bool UndoUsable() const { return _undoUsable && !ChooserOpen(); }
    [[nodiscard]] bool SolutionAndHintShown() const { return !_solved; }
    [[nodiscard]] bool SolutionAndHintUsable() const { return !ChooserOpen(); }
    [[nodiscard]] bool CorrectPanelShown() const { return _solved; }
    [[nodiscard]] QString SolvedText() const;
    // The counter, and once solved "Correct!" with the solved text.
    [[nodiscard]] QString Announcement() const;
    [[nodiscard]] QString Spoken() const { return _spoken; }
    [[nodiscard]] virtual QString CounterSentence() const { return {}; }
    [[nodiscard]] virtual QString NoteText() const { return {}; }
    [[nodiscard]] bool HasUndo() const { return static_cast<bool>(_operations.Undo); }
    // Texts that a page gives in English, marked QT_TRANSLATE_NOOP("RiddlePage", ...), in the
    // interface's language.
    [[nodiscard]] static QString Translated(const char* text);

signals:
    void chessboardChanged();
    void counterTextChanged();
    void statesChanged();
    void announcementChanged();
    void spokenChanged();

protected:
    // The view-model operations behind the page's commands; Undo is empty on a page without undo.
    struct Operations {
        std::function<void()> Reset;
        std::function<void()> Undo;
        std::function<void()> Hint;
        std::function<void()> Solution;
    };

    RiddlePageBehaviour(QQuickItem* parent, Operations operations, const char* solvedText);

    void componentComplete() override;
    // Binds the board view; owner keeps the board alive as long as the view.
    void WireBoard(BoardVM& board, std::shared_ptr<void> owner, BoardUse use = BoardUse::Game);
    [[nodiscard]] ChessBoardView* Chessboard() const { return _chessboard; }
    void RunUndo();

    // Setters for the subscriptions of the pages. text: "Remaining Queens: %1", marked for RiddlePage.
    void SetCounter(const char* text, int value);
    void SetResetAndUndoUsable(bool usable);
    void SetSolved(bool solved);
    // Says what changed once the current event is over; Describe tells it in words and takes the
    // riddle's new state as the one the next change is told from.
    void ScheduleSpeech();
    virtual QString Describe(RiddleEvent event) = 0;

private:
    void Update();
    void Speak();
    [[nodiscard]] bool ChooserOpen() const;

    Operations _operations;
    const char* _solvedText;
    ChessBoardView* _chessboard = nullptr;
    const char* _counterSource = nullptr;
    int _counterValue = 0;
    QString _counterText;
    bool _resetUsable = true;
    bool _undoUsable = true;
    bool _solved = false;
    QString _spoken;
    RiddleEvent _pendingEvent = RiddleEvent::Change;
    bool _speechPending = false;
};

} // namespace zodi
