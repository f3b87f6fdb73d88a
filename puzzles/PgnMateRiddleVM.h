#pragma once
// One mate-in-2 problem: the player plays White by taps, the defence chooser answers for Black,
// and a white move with "#" solves the problem.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardVM.h"
#include "board/BookSolution.h"
#include "core/Glicko2.h"
#include "core/Lifetime.h"
#include "core/Prop.h"
#include "core/Task.h"
#include "database/PlayerRecords.h"
#include "notation/PgnModel.h"
#include "puzzles/FirstTry.h"

namespace zodi {

class PgnMateRiddleVM {
public:
    PgnMateRiddleVM(std::shared_ptr<PgnModel> model, int groupId);
    ~PgnMateRiddleVM();
    PgnMateRiddleVM(const PgnMateRiddleVM&) = delete;
    PgnMateRiddleVM& operator=(const PgnMateRiddleVM&) = delete;

    BoardVM Board;
    Prop<bool> Solved{false};
    Prop<bool> Working{false};
    Prop<bool> Draw{false};
    Prop<bool> NoMoves{false};
    Prop<bool> Solving{false};
    // The attempt's moves as played, or the stored solution's moves while it is shown, numbered and
    // marked as problemists write them: "1. Rh6? b6!" for a refuted try, "1. Rb2 Kf1 2. Rd1#".
    Prop<std::string> MovesText{std::string()};
    std::shared_ptr<PgnModel> Pgn;
    int GroupId = 0;

    std::function<void(PgnMateRiddleVM& vm)> SolveNextMoveCommand;
    std::function<void(PgnMateRiddleVM& vm)> NextProblemCommand;
    std::function<void(PgnMateRiddleVM& vm)> ResetCommand;
    std::function<void(PgnMateRiddleVM& vm)> UndoCommand;
    // A new callback that shows the hint for the current problem.
    [[nodiscard]] std::function<void()> HintCommand();
    // Every text the hint can show, for the translations: "Begin by moving Knight (\u265E)." and the others.
    static const std::array<const char*, 7> HintTexts;

    void LoadModel(std::shared_ptr<PgnModel> model);
    // Plays the next half-move of the stored solution.
    void MakeMovement();

    // The problem's whole content in book form, solved from its diagram with White to move.
    [[nodiscard]] BookSolution FullSolution() const;
    // Plays a line of the full solution from the diagram, one half-move at a time so that each slides
    // in; the board stays locked and the problem solved. A later line, a reset or another problem
    // stops it. Completes once the line's last move is on the board.
    Task<> ShowLine(BookLine line);
    // Brings back the solved position, its marks and its moves text, as it stood before the first
    // line was shown; false when no line has been shown since.
    bool ShowMatedPosition();
    [[nodiscard]] bool LineShown() const { return _mated.has_value(); }

    [[nodiscard]] int MoveIndex() const { return _moveIndex; }
    // Black's answer to White's first move left White no mate in one: the first move was not the key.
    [[nodiscard]] bool Refuted() const { return _refuted; }
    // A mate now would solve the problem at the first try.
    [[nodiscard]] bool FirstTryOpen() const { return _firstTry.Open(); }

    // The player's rating before and after this problem's first attempt, once it was made on this
    // riddle: a loss from its first step, a win once solved at the first try.
    struct RatingChange {
        double Before = 0, After = 0;
    };
    [[nodiscard]] const std::optional<RatingChange>& LastRatingChange() const { return _ratingChange; }
    // The attempt under way ends as left unsolved and is written; the riddle's page calls it when the
    // player leaves (another problem loaded ends it too).
    void LeaveAttempt();

    // Numbers White's and Black's half-moves from move 1: {"Rb2", "Kf1", "Rd1#"} -> "1. Rb2 Kf1 2. Rd1#".
    [[nodiscard]] static std::string WriteMoves(const std::vector<std::string>& halfMoves);

    // Milliseconds before the defence search and the least time before Black's answer appears.
    static constexpr int kThinkDelayMs = 100;
    static constexpr int kAnswerDelayMs = 800;
    static constexpr int kRatePromptDelayMs = 250;
    // Milliseconds between the half-moves of a line of the full solution: a slide and a look.
    static constexpr int kLineStepMs = 700;

protected:
    // Black's answer to a white move; completes once the answer has been played.
    Task<> OnMovement(HistoryEntry historyModel);
    // Records a solution; goes on while the rating prompt is open.
    Task<> SetSolved();

private:
    void HandleMove(const HistoryEntry& entry);
    void PlayAnswer(const std::optional<Movement>& answer);
    void LoadNextProblem();
    void UpdateMovesText();
    static Task<> RatePrompt();
    void Hint();

    // A step of the attempt that bears on the first try; the problem's first one marks it tried.
    void TakeStep(FirstTry::Step step, const std::string& move = {});
    // The attempt: begun by its first step (the problem's first ever makes it the rated one), ended by
    // the mate or by leaving.
    void TrackAttempt(FirstTry::Step step, const std::string& move, bool problemsFirst);
    void EndAttempt(AttemptOutcome outcome, bool firstTry);
    void WriteAttempt(const std::optional<RatingRecord>& rating);

    int _moveIndex = 0;
    bool _refuted = false;
    FirstTry _firstTry;
    // The stored key as this board writes it.
    std::string _keyCommand;
    std::vector<PgnMoveModel> _allMoves;
    // Bumped by every load, so that an answer computed for an earlier position is dropped.
    int _loadGeneration = 0;
    // Counts Black's answers, so that only the latest one ends the thinking.
    int _answers = 0;
    // Bumped by every line shown and every load, so that only the latest line goes on.
    int _lineGeneration = 0;
    // The solved position, kept while lines of the full solution stand in its place.
    struct MatedPosition {
        std::string Fen;
        PgnPlayer ActivePlayer = PgnPlayer::White;
        std::string MovesText;
        std::vector<PgnCoordinate> Marked, Hilighted;
    };
    std::optional<MatedPosition> _mated;
    struct OpenAttempt {
        AttemptRecord Record;
        bool Clean = true;  // no step but the key so far
        bool Helped = false; // a hint or the solution
        bool Rated = false;  // the problem's first attempt
        Glicko2Rating Before;
        int ProblemRating = 0;
    };
    std::optional<OpenAttempt> _attempt;
    std::optional<RatingChange> _ratingChange;
    LifetimeToken _lifetime;
};

} // namespace zodi
