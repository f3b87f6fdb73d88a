#pragma once
// The mate-in-2 puzzle page: the board, the busy indicator, the controls with their usable and shown
// states, the result panels, and the R, U, H, S and B shortcuts.

#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

#include "board/BoardVM.h"
#include "board/BookSolution.h"
#include "presentation/ChessBoardView.h"

namespace zodi {

class PgnMateRiddleVM;

class MateIn2RiddleBehaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // QML property names begin in lower case: the field MateIn2RiddleChessboard.
    Q_PROPERTY(zodi::ChessBoardView* mateIn2RiddleChessboard MEMBER _chessboard NOTIFY chessboardChanged)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(QString credit READ Credit NOTIFY titleChanged)
    Q_PROPERTY(int problemId READ ProblemId NOTIFY titleChanged)
    Q_PROPERTY(bool working READ Working NOTIFY statesChanged)
    Q_PROPERTY(bool undoUsable READ UndoUsable NOTIFY statesChanged)
    Q_PROPERTY(bool resetUsable READ ResetUsable NOTIFY statesChanged)
    Q_PROPERTY(bool solutionUsable READ SolutionUsable NOTIFY statesChanged)
    Q_PROPERTY(bool shareUsable READ ShareUsable NOTIFY statesChanged)
    Q_PROPERTY(bool hintUsable READ HintUsable NOTIFY statesChanged)
    Q_PROPERTY(bool nextUsable READ NextUsable NOTIFY statesChanged)
    Q_PROPERTY(bool solutionAndHintShown READ SolutionAndHintShown NOTIFY statesChanged)
    Q_PROPERTY(bool undoShown READ UndoShown NOTIFY statesChanged)
    Q_PROPERTY(bool drawPanelShown READ DrawPanelShown NOTIFY statesChanged)
    Q_PROPERTY(bool noMovesPanelShown READ NoMovesPanelShown NOTIFY statesChanged)
    Q_PROPERTY(bool correctPanelShown READ CorrectPanelShown NOTIFY statesChanged)
    // The status panel: a title, the moves as played, and one sentence; announcement joins them for
    // assistive technology.
    Q_PROPERTY(QString statusTitle READ StatusTitle NOTIFY statusChanged)
    Q_PROPERTY(QString statusMoves READ StatusMoves NOTIFY statusChanged)
    Q_PROPERTY(QString statusDetail READ StatusDetail NOTIFY statusChanged)
    Q_PROPERTY(QString announcement READ Announcement NOTIFY statusChanged)
    // What the page said last through the notifier: each event of the game once, in words.
    Q_PROPERTY(QString spoken READ Spoken NOTIFY spokenChanged)
    // The problem and where the attempt stands, said when the focus enters the board.
    Q_PROPERTY(QString summary READ Summary NOTIFY statusChanged)
    // Once the problem is solved: its whole content in book form, as one text and as lines
    // ({text, spoken: the text in words, kind: "key", "variation", "heading" or "try", playable}); a playable line is
    // shown on the board by PlayLine.
    Q_PROPERTY(bool fullSolutionShown READ FullSolutionShown NOTIFY fullSolutionChanged)
    Q_PROPERTY(QString fullSolution READ FullSolution NOTIFY fullSolutionChanged)
    Q_PROPERTY(QVariantList fullSolutionLines READ FullSolutionLines NOTIFY fullSolutionChanged)
    // A line stands on the board in place of the solved position; BackToMatedPosition brings it back.
    Q_PROPERTY(bool lineShown READ LineShown NOTIFY lineShownChanged)
    // While a screenshot is taken the button bar gives way to the share footer.
    Q_PROPERTY(bool sharing READ Sharing NOTIFY sharingChanged)
    // Once the problem is over (solved, out of moves, stalemate): the player's rating and what this
    // problem changed, "Rating 1512 (+12)"; empty for a problem that did not change it.
    Q_PROPERTY(QString ratingText READ RatingText NOTIFY ratingTextChanged)
    // One line telling where the last shared screenshot went.
    Q_PROPERTY(QString shareNotice READ ShareNotice NOTIFY sharingChanged)

public:
    explicit MateIn2RiddleBehaviour(QQuickItem* parent = nullptr);
    ~MateIn2RiddleBehaviour() override;

    // Binds the page to a riddle: title, board, and the subscriptions that keep the controls right.
    void WireModel(std::shared_ptr<PgnMateRiddleVM> model);
    [[nodiscard]] const std::shared_ptr<PgnMateRiddleVM>& Model() const { return _model; }

    // Opened by training: Next takes the next problem to train, Back returns to the packs screen.
    void SetTraining(bool training) { _training = training; }

    Q_INVOKABLE void UndoCommand();
    Q_INVOKABLE void ResetCommand();
    Q_INVOKABLE void SolutionCommand();
    Q_INVOKABLE void HintCommand();
    Q_INVOKABLE void NextProblemCommand();
    Q_INVOKABLE void BackCommand();
    Q_INVOKABLE void ShareCommand();
    // Plays line index of the full solution on the board from the diagram.
    Q_INVOKABLE void PlayLine(int index);
    Q_INVOKABLE void BackToMatedPosition();
    // The screenshot file of a shared problem, in the cache folder.
    [[nodiscard]] static QString SharePath();

    // The controls' states from the riddle's flags.
    struct States {
        bool UndoUsable = false, ResetUsable = false, SolutionUsable = false, ShareUsable = false;
        bool HintUsable = false, NextUsable = false, SolutionAndHintShown = false, UndoShown = false;
        bool DrawPanelShown = false, NoMovesPanelShown = false, CorrectPanelShown = false;
        friend bool operator==(const States&, const States&) = default;
    };
    // choosing: the promotion chooser is open, and only it may act.
    [[nodiscard]] static States ComputeStates(bool working, bool solving, bool solved, bool draw, bool noMoves,
                                              bool movesMade, bool choosing = false);
    void CheckStates();

    // What the status panel says, from the riddle's flags and Black's last reply (empty when the
    // last move was not Black's).
    struct StatusInput {
        bool Working = false, Solving = false, Solved = false, Draw = false, NoMoves = false, Refuted = false;
        QString BlackReply;
        // The line of the full solution on the board in place of the solved position.
        std::optional<BookLine::Kind> Line;
    };
    struct Status {
        QString Title, Detail;
        friend bool operator==(const Status&, const Status&) = default;
    };
    [[nodiscard]] static Status ComputeStatus(const StatusInput& input);
    // What a line of the full solution is: "A try and its refutation."
    [[nodiscard]] static QString LineTitle(BookLine::Kind kind);
    // The parts that are not empty, each ended as a sentence: "Correct! 1. Kf6 Kh6 2. Rh3# Mate!".
    [[nodiscard]] static QString JoinSentences(const QStringList& parts);

    // What a listener hears after an event: the page opened, moves played (the player's, Black's
    // answer), a command, or the end of the attempt (stalemate after Black's thinking).
    enum class SpokenEvent { None, Opened, Moves, Undo, Reset, Solution, Next };
    struct SpokenInput {
        SpokenEvent Event = SpokenEvent::None;
        // The moves played since the last announcement, or the solution's move just shown, in words.
        QStringList Moves;
        int HistorySize = 0;
        bool Solving = false, Solved = false, Draw = false, NoMoves = false, Refuted = false;
        int ProblemId = 0;
        // The pack, when it is to be said (0: not said).
        int Pack = 0;
        // The square under the board's cursor after Next ("h8, white king"), or empty.
        QString Cursor;
        // The playable lines of the full solution once it is shown (0: none); a line of it being
        // played on the board, whose moves are said without the result again.
        int FullSolutionLines = 0;
        bool PlayingLine = false;
        // What the line is, said with its first move (empty otherwise).
        QString LineStart;
    };
    [[nodiscard]] static QString ComputeSpoken(const SpokenInput& input);
    // Where the attempt stands, in a sentence: "White to move, mate in 2."
    [[nodiscard]] static QString Situation(const SpokenInput& input);
    // "Rating 1512 (+12)", and as it is heard: "Rating 1512, up 12."
    [[nodiscard]] static QString RatingLine(double before, double after);
    [[nodiscard]] static QString SpokenRatingLine(double before, double after);
    [[nodiscard]] QString RatingText() const { return _ratingText; }

    [[nodiscard]] QString Title() const { return _title; }
    [[nodiscard]] QString Credit() const { return _credit; }
    [[nodiscard]] int ProblemId() const;
    [[nodiscard]] bool Working() const { return _working; }
    [[nodiscard]] bool UndoUsable() const { return _states.UndoUsable; }
    [[nodiscard]] bool ResetUsable() const { return _states.ResetUsable; }
    [[nodiscard]] bool SolutionUsable() const { return _states.SolutionUsable; }
    [[nodiscard]] bool ShareUsable() const { return _states.ShareUsable; }
    [[nodiscard]] bool HintUsable() const { return _states.HintUsable; }
    [[nodiscard]] bool NextUsable() const { return _states.NextUsable; }
    [[nodiscard]] bool SolutionAndHintShown() const { return _states.SolutionAndHintShown; }
    [[nodiscard]] bool UndoShown() const { return _states.UndoShown; }
    [[nodiscard]] bool DrawPanelShown() const { return _states.DrawPanelShown; }
    [[nodiscard]] bool NoMovesPanelShown() const { return _states.NoMovesPanelShown; }
    [[nodiscard]] bool CorrectPanelShown() const { return _states.CorrectPanelShown; }
    [[nodiscard]] QString StatusTitle() const { return _status.Title; }
    [[nodiscard]] QString StatusMoves() const { return _statusMoves; }
    [[nodiscard]] QString StatusDetail() const { return _status.Detail; }
    [[nodiscard]] QString Announcement() const { return _announcement; }
    [[nodiscard]] QString Spoken() const { return _spoken; }
    [[nodiscard]] QString Summary() const { return _summary; }
    [[nodiscard]] bool FullSolutionShown() const { return !_book.Lines.empty(); }
    [[nodiscard]] QString FullSolution() const { return QString::fromStdString(_book.Text()); }
    [[nodiscard]] QVariantList FullSolutionLines() const;
    [[nodiscard]] bool LineShown() const { return _lineShown; }
    [[nodiscard]] bool Sharing() const { return _sharing; }
    [[nodiscard]] QString ShareNotice() const { return _shareNotice; }

signals:
    void chessboardChanged();
    void titleChanged();
    void statesChanged();
    void sharingChanged();
    void fullSolutionChanged();
    void lineShownChanged();
    void statusChanged();
    void spokenChanged();
    void ratingTextChanged();
    // The screenshot of a share has been written (desktop) or captured.
    void shared(const QString& path);

protected:
    void componentComplete() override;

private:
    void Update();
    void SetTitle();
    void ClearModelSubscriptions();
    [[nodiscard]] bool ChooserOpen() const;
    void ScheduleStatus();
    void UpdateStatus();
    // Says what changed since the last announcement, once per event.
    void Speak();
    // The stored solution's move just shown, in words.
    [[nodiscard]] QString ShownSolutionMove() const;
    // Where the attempt stands, for ComputeSpoken.
    [[nodiscard]] SpokenInput SpokenState() const;
    // spoken: what a listener hears of the notice, when not the notice itself.
    void SetSharing(bool sharing, const QString& notice, const QString& spoken = {});
    void AdjustBoard();
    void UpdateFullSolution();
    friend class ShareRoutine;

    std::shared_ptr<PgnMateRiddleVM> _model;
    ChessBoardView* _chessboard = nullptr;
    QString _title;
    QString _credit;
    bool _working = false;
    bool _sharing = false;
    QString _shareNotice;
    States _states;
    Status _status;
    QString _statusMoves;
    QString _announcement;
    bool _statusPending = false;
    QString _spoken;
    QString _summary;
    SpokenEvent _pendingEvent = SpokenEvent::None;
    // The moves already spoken, and whether the stalemate has been.
    std::vector<HistoryEntry> _spokenHistory;
    bool _spokenDraw = false;
    int _spokenPack = 0;
    BookSolution _book;
    int _bookProblem = 0; // the problem _book belongs to; 0 when none
    bool _lineShown = false;
    // The kind of the line shown, and whether its first move is still to be said.
    std::optional<BookLine::Kind> _line;
    bool _lineToTell = false;
    QString _ratingText;
    bool _training = false;
    // The rating line has been said for the problem on the board.
    bool _ratingSpoken = false;

};

} // namespace zodi
