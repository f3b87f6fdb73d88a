#include "puzzles/PgnMateRiddleVM.h"

#include <iostream>
#include <optional>
#include <utility>

#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "core/AnalyticsService.h"
#include "core/AppLinks.h"
#include "core/AppSettings.h"
#include "core/CrossService.h"
#include "core/Errors.h"
#include "core/Global.h"
#include "core/NavigationService.h"
#include "core/Scheduler.h"
#include "core/Text.h"
#include "core/WallClock.h"
#include "database/DatabaseService.h"
#include "puzzles/GroupContentsVM.h"
#include "puzzles/PlayerRating.h"

namespace zodi {

namespace {

void CountUp(Prop<int>& count) { count.SetValue(count.Value() + 1); }

// The problem's position, by which its writes find it should its Id have moved.
std::string PositionOf(const PgnModel& model) {
    return model.FEN ? DatabaseService::PositionOf(model.FEN->ToString()) : std::string();
}

// Records a solve of model (opened from pack groupId) in the database, and an unaided one (or one at
// the first try) that is the problem's first of its kind on the model, the pack page and the pack's
// counter. The solved counters are the riddle's (Global::CountSolution).
void RecordSolve(PgnModel& model, int groupId, bool unaided, bool firstTry) {
    DatabaseService::SetProblemAsSolved(model.Id, true, unaided, firstTry, PositionOf(model));
    const bool newUnaided = unaided && !model.SolvedUnaided;
    const bool newFirstTry = firstTry && !model.FirstTry.value_or(false);
    model.SolvedUnaided = model.SolvedUnaided || unaided;
    model.FirstTry = firstTry || model.FirstTry.value_or(false);
    if (!newUnaided && !newFirstTry)
        return;
    if (GroupContentsVM::Instance)
        GroupContentsVM::Instance->TrySetSolved(model.Id, unaided, firstTry);
    Global* global = Global::Instance;
    if (global && groupId >= 1 && groupId <= static_cast<int>(global->PackRows.size())) {
        PackRow& row = *global->PackRows[groupId - 1];
        if (newUnaided)
            CountUp(row.SolvedUnaidedCount);
        if (newFirstTry)
            CountUp(row.SolvedFirstTryCount);
    }
}

std::string ProblemLabel(int id) { return "Problem" + std::to_string(id); }

} // namespace

PgnMateRiddleVM::PgnMateRiddleVM(std::shared_ptr<PgnModel> model, int groupId) : GroupId(groupId) {
    NextProblemCommand = [](PgnMateRiddleVM& vm) { vm.LoadNextProblem(); };
    ResetCommand = [](PgnMateRiddleVM& vm) {
        // A problem still at its start has nothing to do again: no step of the attempt.
        const bool atStart = vm.Board.History.empty() && !vm.Solving.Value() && !vm.Solved.Value();
        if (!atStart)
            vm.TakeStep(FirstTry::Step::Reset);
        const FirstTry attempt = vm._firstTry;
        vm.LoadModel(std::make_shared<PgnModel>(DatabaseService::GetRandom(vm.Pgn->Id)));
        // As it stood, even when the tried mark could not be written.
        vm._firstTry = atStart ? attempt : FirstTry(/*tried=*/true);
    };
    UndoCommand = [](PgnMateRiddleVM& vm) {
        BoardVM& board = vm.Board;
        // Nothing of the player's to take back: no move yet, the solution shown (its moves are no
        // history), or the problem solved, which only a reset or another problem leaves.
        if (board.History.empty() || vm.Solving.Value() || vm.Solved.Value())
            return;
        vm.TakeStep(FirstTry::Step::Undo);
        // White's move alone when Black had no answer, else Black's answer and White's move.
        BoardVM::UndoCommand(board);
        if (vm.Draw.Value())
            vm.Draw.SetValue(false);
        else
            BoardVM::UndoCommand(board);
        vm.NoMoves.SetValue(false);
        if (board.History.size() < 2)
            vm._refuted = false;
        vm.UpdateMovesText();
        board.UpdateLayout();
    };
    SolveNextMoveCommand = [](PgnMateRiddleVM& vm) {
        vm.TakeStep(FirstTry::Step::Solution);
        // A line of the full solution on the board stops; its moves are taken back as the player's are.
        ++vm._lineGeneration;
        vm._mated.reset();
        while (!vm.Board.History.empty())
            BoardVM::UndoCommand(vm.Board);
        vm._refuted = false;
        vm.MakeMovement();
        vm.Board.History.clear();
        vm.Board.UpdateLayout(); // whoever shows the board learns that its history is gone
        vm.UpdateMovesText();
    };

    LoadModel(std::move(model));
    Board.TileTapped = [this](TileVM& tile) { Board.ResolveNormalGameTileTap(tile); };
    Board.OnMovement = [this](const HistoryEntry& entry) { HandleMove(entry); };
    AnalyticsService::Page("MateIn2Problem" + std::to_string(Pgn->Id));
}

PgnMateRiddleVM::~PgnMateRiddleVM() {
    LeaveAttempt();
    _lifetime.End();
    Solved.ClearSubscriptions();
    Working.ClearSubscriptions();
    Draw.ClearSubscriptions();
    NoMoves.ClearSubscriptions();
    Solving.ClearSubscriptions();
}

void PgnMateRiddleVM::LoadModel(std::shared_ptr<PgnModel> model) {
    // Whatever can refuse the problem runs before the riddle changes: a refused problem leaves the
    // riddle on the one it had.
    if (!model->FEN)
        throw InvalidArgumentException("Problem " + std::to_string(model->Id) + " has no position", "model");
    model->FEN->AnalyzePieces();
    model->ResolveMoveText();
    BoardVM(BoardVM::Detached{}).SetPieces(*model->FEN);

    if (Pgn && Pgn->Id != model->Id) {
        LeaveAttempt();
        _ratingChange.reset();
    }
    ++_loadGeneration;
    ++_lineGeneration;
    _mated.reset();
    _allMoves.clear();
    _moveIndex = 0;
    _refuted = false;
    Solved.SetValue(false);
    Solving.SetValue(false);
    NoMoves.SetValue(false);
    Draw.SetValue(false);

    Pgn = std::move(model);
    Board.Reset();
    Board.SetPieces(*Pgn->FEN);

    for (const PgnMoveModel& move : Pgn->Moves) {
        _allMoves.push_back(move);
        if (move.CounterMove)
            _allMoves.push_back(*move.CounterMove);
    }

    Board.MakePlayerTilesSelectable(PgnPlayer::White);
    Board.ActivePlayer = PgnPlayer::White;
    _firstTry = FirstTry(/*tried=*/Pgn->Solved || Pgn->FirstTry.has_value());
    _keyCommand.clear();
    if (!Pgn->Moves.empty())
        if (const HistoryEntry key = MateAI::CopyBoard(Board)->MovePiece(Pgn->Moves.front()))
            _keyCommand = key->PgnCommand;
    UpdateMovesText();
    Board.UpdateLayout();
}

void PgnMateRiddleVM::TakeStep(FirstTry::Step step, const std::string& move) {
    const bool problemsFirst = _firstTry.Take(step);
    TrackAttempt(step, move, problemsFirst);
    if (!problemsFirst)
        return;
    Pgn->FirstTry = false;
    if (GroupContentsVM::Instance)
        GroupContentsVM::Instance->TrySetTried(Pgn->Id);
    try {
        DatabaseService::SetProblemAsTried(Pgn->Id, PositionOf(*Pgn));
    } catch (const std::exception& e) {
        // Lost at worst for a later run, which then offers a first try again.
        std::clog << "Cannot record that problem " << Pgn->Id << " was tried: " << e.what() << '\n';
    }
}

void PgnMateRiddleVM::TrackAttempt(FirstTry::Step step, const std::string& move, bool problemsFirst) {
    if (step == FirstTry::Step::Hint || step == FirstTry::Step::Solution) {
        if (_attempt)
            _attempt->Helped = true;
    }
    if (_attempt) {
        _attempt->Clean = false;
        if (_attempt->Record.FirstMove.empty())
            _attempt->Record.FirstMove = move;
        return;
    }
    // An attempt begins with a move, a hint or the solution; a reset after a solve begins none.
    if (step == FirstTry::Step::Undo || step == FirstTry::Step::Reset)
        return;
    OpenAttempt attempt;
    attempt.Record.ProblemId = Pgn->Id;
    attempt.Record.Position = PositionOf(*Pgn);
    attempt.Record.Started = attempt.Record.Ended = WallClock::NowMs();
    attempt.Record.FirstMove = move;
    attempt.Clean = step == FirstTry::Step::KeyMove;
    attempt.Helped = step == FirstTry::Step::Hint || step == FirstTry::Step::Solution;
    attempt.Rated = problemsFirst;
    std::optional<RatingRecord> rating;
    if (attempt.Rated) {
        attempt.Before = PlayerRating::Current();
        try {
            attempt.ProblemRating = DatabaseService::GetProblemRating(Pgn->Id);
        } catch (const std::exception& e) {
            std::clog << "Cannot read the rating of problem " << Pgn->Id << ": " << e.what() << '\n';
            attempt.Rated = false;
        }
    }
    if (attempt.Rated) {
        // A loss until the first try is won: a run that ends meanwhile leaves the loss it was.
        rating = PlayerRating::After(attempt.Before, Pgn->Id, attempt.ProblemRating, false, attempt.Record.Started);
        _ratingChange = RatingChange{attempt.Before.Rating, rating->Rating};
    }
    _attempt = std::move(attempt);
    WriteAttempt(rating);
}

void PgnMateRiddleVM::EndAttempt(AttemptOutcome outcome, bool firstTry) {
    if (!_attempt)
        return;
    _attempt->Record.Ended = std::max(_attempt->Record.Started, WallClock::NowMs());
    _attempt->Record.DurationMs = _attempt->Record.Ended - _attempt->Record.Started;
    _attempt->Record.Outcome = outcome;
    std::optional<RatingRecord> rating;
    if (_attempt->Rated && firstTry) {
        rating = PlayerRating::After(_attempt->Before, _attempt->Record.ProblemId, _attempt->ProblemRating, true,
                                     _attempt->Record.Ended);
        _ratingChange = RatingChange{_attempt->Before.Rating, rating->Rating};
    }
    WriteAttempt(rating);
    _attempt.reset();
}

void PgnMateRiddleVM::LeaveAttempt() { EndAttempt(AttemptOutcome::Unsolved, false); }

void PgnMateRiddleVM::WriteAttempt(const std::optional<RatingRecord>& rating) {
    try {
        DatabaseService::SaveAttempt(_attempt->Record, rating);
    } catch (const std::exception& e) {
        std::clog << "Cannot record the attempt at problem " << _attempt->Record.ProblemId << ": " << e.what() << '\n';
    }
}

void PgnMateRiddleVM::LoadNextProblem() {
    // Ids do not run on from one pack into the next: after a pack's last problem there is none.
    std::optional<PgnModel> next = DatabaseService::FindProblem(Pgn->Id + 1);
    if (!next)
        return;
    LoadModel(std::make_shared<PgnModel>(std::move(*next)));
    AnalyticsService::Page("MateIn2Problem" + std::to_string(Pgn->Id));
}

std::string PgnMateRiddleVM::WriteMoves(const std::vector<std::string>& halfMoves) {
    std::string text;
    for (std::size_t i = 0; i < halfMoves.size(); ++i) {
        if (!text.empty())
            text += ' ';
        // Even indices are White's and open a new number: index 2 gives 2 / 2 + 1 = 2, so the
        // third half-move is written as "2. Rd1#". An empty list gives an empty text.
        if (i % 2 == 0)
            text += std::to_string(i / 2 + 1) + ". ";
        text += halfMoves[i];
    }
    return text;
}

void PgnMateRiddleVM::UpdateMovesText() {
    std::vector<std::string> moves;
    // The stored solution leaves no history behind, so its text comes from the first _moveIndex
    // entries: with an index of 2, "1. Rb2 Kf1".
    if (Solving.Value()) {
        for (int i = 0; i < _moveIndex && i < static_cast<int>(_allMoves.size()); ++i)
            moves.push_back(_allMoves[i].Command());
    } else {
        for (const HistoryEntry& entry : Board.History)
            moves.push_back(entry->PgnCommand);
        // The move that lost the problem gets "?", a refutation "!".
        if (_refuted && moves.size() >= 2) {
            moves[0] += '?';
            moves[1] += '!';
        }
        // With Draw on, Black had no answer, so the last half-move is White's and takes the mark.
        // Otherwise White's second move, at index 2, is marked for failing to mate, unless the
        // first move already carries the blame as refuted.
        if (Draw.Value() && !moves.empty())
            moves.back() += '?';
        else if (NoMoves.Value() && !_refuted && moves.size() >= 3)
            moves[2] += '?';
    }
    MovesText.SetValue(WriteMoves(moves));
}

void PgnMateRiddleVM::HandleMove(const HistoryEntry& entry) {
    if (!entry->IsBlack && !Solving.Value() && Board.History.size() == 1)
        TakeStep(!_keyCommand.empty() && entry->PgnCommand == _keyCommand ? FirstTry::Step::KeyMove
                                                                          : FirstTry::Step::OtherMove,
                 entry->PgnCommand);
    UpdateMovesText();
    if (entry->PgnCommand.find('#') != std::string::npos) {
        SetSolved().Detach();
        AnalyticsService::Event("Solved", "MateIn2", ProblemLabel(Pgn->Id));
        return;
    }
    OnMovement(entry).Detach();
}

Task<> PgnMateRiddleVM::OnMovement(HistoryEntry historyModel) {
    if (historyModel->IsBlack || Solving.Value())
        co_return;
    const LifetimeWatch alive = _lifetime.Watch();
    // Noted before the first wait; a different value afterwards means the board now holds another
    // position.
    const int generation = _loadGeneration;
    const int answerId = ++_answers;
    // An answer dropped because another position was loaded meanwhile ends the thinking it started.
    const auto dropped = [this, answerId] {
        // Suppose answer 4 is waiting when a new problem is loaded and a move there starts answer
        // 5. When 4 wakes up the numbers differ, so Working stays on for 5.
        if (answerId == _answers)
            Working.SetValue(false);
    };

    Working.SetValue(true);
    Board.ClearStates();
    const std::chrono::nanoseconds start = Clock::Now();

    co_await Delay(kThinkDelayMs, alive);
    // Tested before any member is read, the generation included: once the riddle is destroyed,
    // this no longer points to anything.
    if (!alive)
        co_return;
    if (generation != _loadGeneration) {
        dropped();
        co_return;
    }
    // The search works on a copy, so moves it tries do not show on the board.
    const std::optional<Movement> answer = MateAI::GetDefenceMove(*MateAI::CopyBoard(Board));

    // The clock started before the first delay, so search time counts towards the 800 ms. If 300
    // ms have passed, 500 ms are left to wait; after 900 ms the rest is negative and the answer is
    // played at once.
    const std::chrono::nanoseconds rest = std::chrono::milliseconds(kAnswerDelayMs) - Clock::ElapsedSince(start);
    if (rest.count() > 0) {
        co_await Delay(rest, alive);
        if (!alive)
            co_return;
    }
    // The second wait may also have seen another problem loaded, so the check is repeated before
    // the board is changed.
    if (generation != _loadGeneration) {
        dropped();
        co_return;
    }
    PlayAnswer(answer);
}

// Black's move is on the board before the thinking ends, so that whoever watches Working sees the
// position it led to.
void PgnMateRiddleVM::PlayAnswer(const std::optional<Movement>& answer) {
    // No answer means Black has no move to play. Draw is set before the text is rebuilt because
    // the text takes its "?" from it.
    if (!answer) {
        Draw.SetValue(true);
        UpdateMovesText();
        Working.SetValue(false);
        return;
    }
    // If the board refuses the move, the turn stays where it is and only the thinking ends.
    if (!MateAI::Play(Board, *answer)) {
        Working.SetValue(false);
        return;
    }
    // Handed over as a tap move is, without telling the riddle of a move of its own making.
    Board.PassTurn();
    // The history already includes this answer, so it holds two half-moves after Black's first
    // reply and four after the second. At four, White has used both moves without mating and the
    // attempt is over. At two, White still has a move, and the solver tells whether it can mate.
    if (Board.History.size() > 2) {
        Board.ClearStates();
        NoMoves.SetValue(true);
    } else {
        _refuted = !MateSolver::HasMateInOne(*MateAI::CopyBoard(Board));
    }
    Board.At(answer->Source).Marked = true;
    Board.At(answer->Destination).IsSelected = true;
    UpdateMovesText();
    Working.SetValue(false);
    Board.UpdateLayout();
}

Task<> PgnMateRiddleVM::SetSolved() {
    const std::shared_ptr<PgnModel> model = Pgn;
    // Read before the pack page marks its problem: the page may hold this very model.
    const bool firstSolution = !model->Solved;
    if (GroupContentsVM::Instance)
        GroupContentsVM::Instance->TrySetSolved(model->Id);
    const bool firstTry = !Solving.Value() && _firstTry.Open();
    // Before Solved: whoever watches it sees the attempt's outcome and the rating it brought.
    if (_attempt)
        EndAttempt(Solving.Value() || _attempt->Helped ? AttemptOutcome::Helped
                   : _attempt->Clean                  ? AttemptOutcome::FirstTry
                                                      : AttemptOutcome::Solved,
                   firstTry);
    Solved.SetValue(true);
    Board.ClearStates();
    Board.UpdateLayout();
    _firstTry = FirstTry(/*tried=*/true);
    RecordSolve(*model, GroupId, !Solving.Value(), firstTry);

    if (firstSolution) {
        int total = 0;
        if (Global::Instance) {
            Global::Instance->CountSolution(GroupId);
            total = Global::Instance->TotalProblemsSolved.Value();
        }
        if (total == 8 || total == 20 || total == 50 || total == 80) {
            try {
                co_await RatePrompt();
            } catch (const std::exception& e) {
                std::clog << "Rating prompt failed: " << e.what() << '\n';
            }
        }
    }
    model->Solved = true;
}

// Static: the riddle may be gone by the time the prompt is answered.
Task<> PgnMateRiddleVM::RatePrompt() {
    if (AppSettings::ContainsKey(AppSettings::RateAcceptedKey))
        co_return;
    co_await Delay(kRatePromptDelayMs);
    const bool accepted = co_await CrossService::RateActionPrompt(
        ZODI_TR("Dialog", "Congratulations!"),
        ZODI_TR("Dialog", "It seems that you enjoy this game! Would you like to rate it now?"),
        AppLinks::WindowsStoreReviewLink);
    AnalyticsService::Event("RatePrompted", "MateIn2", accepted ? "accepted" : "denied");
    if (accepted) {
        AppSettings::Add(AppSettings::RateAcceptedKey, "ok");
        co_await AppSettings::SaveAsync();
    }
}

void PgnMateRiddleVM::MakeMovement() {
    if (_moveIndex >= static_cast<int>(_allMoves.size()))
        return;
    // Solving is still off at the first stored half-move only, so showing a whole solution sends
    // one event.
    if (!Solving.Value())
        AnalyticsService::Event("Solving", "MateIn2", ProblemLabel(Pgn->Id));
    // Switched on before the piece moves, because HandleMove and OnMovement read it: while it is
    // on, no first try is judged and no defence is searched.
    Solving.SetValue(true);

    const PgnMoveModel move = _allMoves[_moveIndex];
    const HistoryEntry entry = Board.MovePiece(move);
    // A move the board cannot play leaves _moveIndex where it was, so the next press tries the
    // same one again.
    if (!entry)
        return;
    // A difference in notation is only logged; the move has been played and the solution goes on.
    if (entry->PgnCommand != move.Command())
        std::clog << "Command missmatch: " << Pgn->Id << ", " << entry->PgnCommand << " != " << move.Command() << '\n';
    Board.ClearStates();
    Board.At(*entry->SourceTile).Marked = true;
    Board.At(*entry->DestinationTile).IsHilighted = true;
    Board.UpdateLayout();
    ++_moveIndex;
    UpdateMovesText();
    // White, Black, White: the third half-move completes a mate in two.
    if (_moveIndex == 3)
        Solved.SetValue(true);
}

BookSolution PgnMateRiddleVM::FullSolution() const {
    // Solved on a detached board, so the one on screen keeps its position. The pieces were
    // analysed when LoadModel accepted the problem.
    BoardVM diagram(BoardVM::Detached{});
    diagram.SetPieces(*Pgn->FEN);
    diagram.ActivePlayer = PgnPlayer::White;
    return WriteBookSolution(diagram);
}

Task<> PgnMateRiddleVM::ShowLine(BookLine line) {
    // An empty line leaves everything alone, even a line still running, since the generation has
    // not been advanced yet.
    if (line.Moves.empty())
        co_return;
    const LifetimeWatch alive = _lifetime.Watch();
    const int generation = ++_lineGeneration;
    // Saved by the first line only. Later ones start from a board that already shows a line, and
    // saving that would lose the solved position.
    if (!_mated) {
        // The marks as the board shows them: the solution display's, or the player's mating move.
        FenSquares position = Board.Squares(false);
        position.EnPassant = -1; // the setup's square, long gone
        MatedPosition mated{WriteFen(position), Board.ActivePlayer, MovesText.Value(), {}, {}};
        for (const TileVM& tile : Board.Tiles()) {
            if (tile.Marked)
                mated.Marked.push_back(tile.Coordinates);
            if (tile.IsHilighted)
                mated.Hilighted.push_back(tile.Coordinates);
        }
        if (!Board.History.empty() && Board.History.back()->SourceTile && Board.History.back()->DestinationTile) {
            mated.Marked.push_back(*Board.History.back()->SourceTile);
            mated.Hilighted.push_back(*Board.History.back()->DestinationTile);
        }
        _mated = std::move(mated);
    }
    Board.Reset();
    Board.SetPieces(*Pgn->FEN);
    Board.ActivePlayer = PgnPlayer::White;
    Board.ClearStates();
    Board.UpdateLayout();
    std::vector<std::string> played;
    for (std::size_t i = 0; i < line.Moves.size(); ++i) {
        // The first half-move is played without a wait, so a line of three takes two steps of 700
        // ms, 1400 ms in all.
        if (i > 0) {
            co_await Delay(kLineStepMs, alive);
            if (!alive || generation != _lineGeneration)
                co_return;
        }
        const HistoryEntry entry = MateAI::Play(Board, line.Moves[i]);
        if (!entry)
            co_return;
        // The turn is switched by hand instead of through PassTurn, which PlayAnswer uses to give
        // the move back to the player.
        Board.SwitchActivePlayer();
        played.push_back(entry->PgnCommand);
        // A try is marked as the attempt's text marks it: "1. Nd6? Nb5!".
        if (line.LineKind == BookLine::Kind::Try && i == 0)
            played.back() += '?';
        if (line.LineKind == BookLine::Kind::Try && i == 1)
            played.back() += '!';
        MovesText.SetValue(WriteMoves(played));
        Board.ClearStates();
        Board.UpdateLayout();
    }
}

bool PgnMateRiddleVM::ShowMatedPosition() {
    if (!_mated)
        return false;
    // Parsed before the saved state is taken out, so a failure here keeps it.
    PgnFenModel fen(_mated->Fen);
    fen.AnalyzePieces();
    const MatedPosition mated = std::move(*_mated);
    _mated.reset();
    ++_lineGeneration; // a line still being shown stops
    Board.Reset();
    Board.SetPieces(fen);
    Board.ActivePlayer = mated.ActivePlayer;
    Board.ClearStates();
    for (const PgnCoordinate& square : mated.Marked)
        Board.At(square).Marked = true;
    for (const PgnCoordinate& square : mated.Hilighted)
        Board.At(square).IsHilighted = true;
    MovesText.SetValue(mated.MovesText);
    Board.UpdateLayout();
    return true;
}

std::function<void()> PgnMateRiddleVM::HintCommand() {
    // The callback captures this and must not be called once the riddle is gone.
    return [this] { Hint(); };
}

void PgnMateRiddleVM::Hint() {
    if (Pgn->Moves.empty())
        return;
    const PgnMoveModel& first = Pgn->Moves.front();
    TakeStep(FirstTry::Step::Hint);
    AnalyticsService::Event("Hint", "MateIn2", std::to_string(Pgn->Id));
    std::string message = "Begin by moving King.";
    if (first.Piece)
        message = std::string("Begin by moving ") + EnumName(first.Piece->Piece) + " (" +
                  Global::ToString(first.Piece->Piece) + ").";
    NavigationService::DisplayAlert(ZODI_TR("Dialog", "Hint"), message, ZODI_TR("Dialog", "ok")).Detach();
}

// Every hint the composition above can give, whole, as the dialog finds its translation.
const std::array<const char*, 7> PgnMateRiddleVM::HintTexts = {
    ZODI_TR("Dialog", "Begin by moving King."),
    ZODI_TR("Dialog", "Begin by moving King (\u265A)."),
    ZODI_TR("Dialog", "Begin by moving Queen (\u265B)."),
    ZODI_TR("Dialog", "Begin by moving Rook (\u2656)."),
    ZODI_TR("Dialog", "Begin by moving Bishop (\u265D)."),
    ZODI_TR("Dialog", "Begin by moving Knight (\u265E)."),
    ZODI_TR("Dialog", "Begin by moving Pawn (\u265F)."),
};

} // namespace zodi
