/*
 * Plays mate-in-two problems through PgnMateRiddleVM as a user would, by taps and commands, and
 * checks what follows on the board, in the solved totals, the analytics events, the alerts and the
 * rating prompt. A test first fills the packs, then opens a riddle on a model read from the
 * database or built by hand. Two taps make White's move, and advancing the manual Clock by 800 ms
 * delivers Black's answer. Time moves only when a test advances it, so a wait can be checked on
 * both sides of its limit.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "board/MateAI.h"
#include "puzzles/GroupContentsVM.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "tests/puzzles/MateIn2Fixture.h"

namespace zodi::testing {
namespace {

// 1. Kf6 Kh6 2. Rh3# 1-0, and a stalemate trap.
const char* kKingWalk = "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1";
// Qc1-c7 takes a7, b7 and b8 from the king on a8 without giving check, so Black has no move.
const char* kStalemate = "k7/8/1K6/8/8/8/8/2Q5 w - - 0 1";

// The rank goes first and both numbers count from 1: "f5" becomes PgnCoordinate(5, 6). The text
// must be a file letter followed by a rank digit.
PgnCoordinate Square(const std::string& s) { return PgnCoordinate(s[1] - '0', s[0] - 'a' + 1); }

class MateIn2RiddleTest : public MateIn2World {
protected:
    // The pack number is the thousands part of the id: 1001 / 1000 = 1. Each call builds a model
    // of its own, so the riddle shares none with an open page.
    std::unique_ptr<PgnMateRiddleVM> Open(int id) {
        return std::make_unique<PgnMateRiddleVM>(std::make_shared<PgnModel>(DatabaseService::GetRandom(id)), id / 1000);
    }

    // Plays the first mating move White has, by taps.
    static void TapMate(PgnMateRiddleVM& riddle) {
        // The search runs on a copy so that only the two taps change the riddle's board. Black
        // must have answered before this is called, since the board is locked until then.
        auto copy = MateAI::CopyBoard(riddle.Board);
        const auto mates = MateSolver::MatesInOne(*copy, 1);
        ASSERT_FALSE(mates.empty());
        Tap(riddle.Board, mates.front().Move.Source.ToSan());
        Tap(riddle.Board, mates.front().Move.Destination.ToSan());
    }

    // Compares the whole text, so an event that differs in one part is not counted.
    int CountEvents(const std::string& event) const {
        const auto texts = EventTexts(*Analytics);
        return static_cast<int>(std::count(texts.begin(), texts.end(), event));
    }
};

TEST_F(MateIn2RiddleTest, SolvedByTapsThroughTheComputedDefenceAndRecordedOnce) {
    MakePacks({{Problem(kKingWalk), Problem(kKingWalk)}});
    // The page holds model objects other than the riddle's, so the solved mark checked below has
    // to be carried over to them.
    GroupContentsVM page(*World->PackRows[0], 1);
    auto riddle = Open(1001);
    EXPECT_EQ(Analytics->Pages.back(), "MateIn2Problem1001");

    Tap(riddle->Board, "f5");
    Tap(riddle->Board, "f6");
    ASSERT_EQ(riddle->Board.History.size(), 1u);
    EXPECT_TRUE(riddle->Working.Value());
    EXPECT_EQ(SelectableCount(riddle->Board), 0) << "the board is locked while Black thinks";

    // The answer the defence chooser gives for the position after the key.
    auto expected = MateAI::CopyBoard(riddle->Board);
    // Asked before the clock moves, while the copy still shows the position after the key. The
    // comparison relies on the chooser giving the same move for the same position.
    const auto defence = MateAI::GetDefenceMove(*expected);
    ASSERT_TRUE(defence);

    Clock->Advance(799);
    EXPECT_EQ(riddle->Board.History.size(), 1u) << "never sooner than 800 ms after the move";
    Clock->Advance(1);
    EXPECT_FALSE(riddle->Working.Value());
    ASSERT_EQ(riddle->Board.History.size(), 2u);
    EXPECT_TRUE(riddle->Board.At(defence->Source).Marked);
    EXPECT_TRUE(riddle->Board.At(defence->Destination).IsSelected);
    EXPECT_EQ(riddle->Board.ActivePlayer, PgnPlayer::White);

    TapMate(*riddle);
    EXPECT_TRUE(riddle->Solved.Value());
    EXPECT_EQ(SelectableCount(riddle->Board), 0);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 1);
    EXPECT_EQ(World->PackRows[0]->SolvedProblemsCount.Value(), 1);
    EXPECT_EQ(World->TotalProblemsSolved.Value(), 1);
    EXPECT_TRUE(page.VisibleProblems.front()->Solved);
    EXPECT_EQ(CountEvents("Solved|MateIn2|Problem1001"), 1);

    // Solving it again after a reset changes no totals.
    riddle->ResetCommand(*riddle);
    // Reset clears the riddle's Solved but not the model's, which still says that the problem was
    // solved once. The second mate must therefore leave the totals at 1.
    EXPECT_FALSE(riddle->Solved.Value());
    EXPECT_TRUE(riddle->Pgn->Solved);
    Tap(riddle->Board, "f5");
    Tap(riddle->Board, "f6");
    Clock->Advance(800);
    TapMate(*riddle);
    EXPECT_TRUE(riddle->Solved.Value());
    EXPECT_EQ(World->TotalProblemsSolved.Value(), 1);
    EXPECT_EQ(World->PackRows[0]->SolvedProblemsCount.Value(), 1);
}

// The move falls between two whole milliseconds, as it mostly does on a real clock.
TEST_F(MateIn2RiddleTest, BlacksAnswerComesAFull800MsAfterAMoveBetweenMilliseconds) {
    using namespace std::chrono_literals;
    MakePacks({{Problem(kKingWalk)}});
    // The move falls at 0.9 ms, so the answer is due at 800.9 ms. A due time cut to whole
    // milliseconds would come at 800 ms, 0.9 ms early. The clock is registered before the riddle
    // opens so that the whole wait runs on it.
    Clock = std::make_shared<ManualClock>(900us);
    Scheduler::Register(Clock);
    auto riddle = Open(1001);
    Tap(riddle->Board, "f5");
    Tap(riddle->Board, "f6");
    Clock->Advance(800ms - 1ns);
    EXPECT_TRUE(riddle->Working.Value());
    EXPECT_EQ(riddle->Board.History.size(), 1u);
    Clock->Advance(1ns);
    EXPECT_FALSE(riddle->Working.Value());
    EXPECT_EQ(riddle->Board.History.size(), 2u);
}

TEST_F(MateIn2RiddleTest, AProblemOpenedWithThePagesOwnModelIsCountedOnce) {
    MakePacks({{Problem(kKingWalk)}});
    GroupContentsVM page(*World->PackRows[0], 1);
    // The riddle marks the very object that the page lists, so one solve could be counted through
    // both; the totals must still rise by 1.
    PgnMateRiddleVM riddle(page.VisibleProblems.front(), 1); // the page's model itself
    for (int i = 0; i < 3; ++i)
        riddle.SolveNextMoveCommand(riddle);
    EXPECT_TRUE(page.VisibleProblems.front()->Solved);
    EXPECT_EQ(World->PackRows[0]->SolvedProblemsCount.Value(), 1);
    EXPECT_EQ(World->TotalProblemsSolved.Value(), 1);
}

TEST_F(MateIn2RiddleTest, LoadingAnotherProblemWhileBlackThinksDropsTheAnswer) {
    MakePacks({{Problem(kKingWalk), Problem(kKingWalk)}});
    auto riddle = Open(1001);
    Tap(riddle->Board, "f5");
    Tap(riddle->Board, "f6");
    ASSERT_TRUE(riddle->Working.Value());
    // The pending answer belongs to 1001. Problem 1002 starts from the same position, so it is the
    // empty history that tells whether a late move was played on it, and the selectable king on f5
    // that the board is unlocked.
    riddle->NextProblemCommand(*riddle);
    Clock->Advance(800);
    EXPECT_FALSE(riddle->Working.Value());
    EXPECT_TRUE(riddle->Board.History.empty()) << "no answer lands on the new problem";
    EXPECT_TRUE(riddle->Board.At(Square("f5")).CanBeSelected);
}

TEST_F(MateIn2RiddleTest, WrongKeyMeetsASavingDefenceThenNoMovesAndUndo) {
    MakePacks({{Problem(kKingWalk)}});
    auto riddle = Open(1001);
    Tap(riddle->Board, "d3");
    Tap(riddle->Board, "d2"); // not the key
    Clock->Advance(800);
    ASSERT_EQ(riddle->Board.History.size(), 2u);
    auto afterDefence = MateAI::CopyBoard(riddle->Board);
    EXPECT_TRUE(MateSolver::MatesInOne(*afterDefence).empty()) << "Black chose a move that avoids mate in one";

    // White's second and last move gives no mate, and with Black's reply 2 + 2 half-moves use up
    // the two moves allowed.
    Tap(riddle->Board, "d2");
    Tap(riddle->Board, "d3");
    Clock->Advance(800);
    EXPECT_EQ(riddle->Board.History.size(), 4u);
    EXPECT_TRUE(riddle->NoMoves.Value());
    EXPECT_FALSE(riddle->Solved.Value());
    EXPECT_EQ(SelectableCount(riddle->Board), 0);

    // White's move goes back together with Black's answer, from 4 half-moves to 2, so White is to
    // move again.
    riddle->UndoCommand(*riddle);
    EXPECT_FALSE(riddle->NoMoves.Value());
    EXPECT_EQ(riddle->Board.History.size(), 2u);
    EXPECT_GT(SelectableCount(riddle->Board), 0);
    EXPECT_EQ(riddle->Board.ActivePlayer, PgnPlayer::White);
}

TEST_F(MateIn2RiddleTest, StalematingMoveGivesDrawAndUndoTakesBackOnlyThatMove) {
    MakePacks({});
    auto model = std::make_shared<PgnModel>();
    model->Id = 1001;
    model->FEN.emplace(kStalemate);
    PgnMateRiddleVM riddle(model, 1);
    Tap(riddle.Board, "c1");
    Tap(riddle.Board, "c7");
    EXPECT_EQ(riddle.MovesText.Value(), "1. Qc7") << "White's move is written at once";
    // The draw is announced only after the same 800 ms that an answer would take, and the question
    // mark is added to the move with it.
    Clock->Advance(799);
    EXPECT_TRUE(riddle.Working.Value());
    Clock->Advance(1);
    EXPECT_FALSE(riddle.Working.Value());
    EXPECT_TRUE(riddle.Draw.Value());
    EXPECT_EQ(SelectableCount(riddle.Board), 0);
    EXPECT_EQ(riddle.MovesText.Value(), "1. Qc7?");

    // Black never answered, so there is a single half-move to take back and not a pair.
    riddle.UndoCommand(riddle);
    EXPECT_EQ(riddle.MovesText.Value(), "");
    EXPECT_FALSE(riddle.Draw.Value());
    EXPECT_TRUE(riddle.Board.History.empty());
    EXPECT_EQ(riddle.Board.ActivePlayer, PgnPlayer::White);
    EXPECT_TRUE(riddle.Board.At(Square("c1")).CanBeSelected);
}

TEST_F(MateIn2RiddleTest, BlackToMoveInTheFenStillGivesWhiteTheMove) {
    MakePacks({});
    auto model = std::make_shared<PgnModel>();
    // The kKingWalk position with only the side to move changed to Black.
    model->FEN.emplace("8/7k/8/5K2/8/3R4/8/1B6 b - - 0 1");
    PgnMateRiddleVM riddle(model, 1);
    EXPECT_EQ(riddle.Board.ActivePlayer, PgnPlayer::White);
    EXPECT_TRUE(riddle.Board.At(Square("f5")).CanBeSelected);
    EXPECT_FALSE(riddle.Board.At(Square("h7")).CanBeSelected);
}

TEST_F(MateIn2RiddleTest, SolutionShownHalfMoveByHalfMove) {
    MakePacks({{Problem(kKingWalk)}});
    auto riddle = Open(1001);
    // The squares in the table below follow this line, so a different stored solution fails here
    // first.
    ASSERT_EQ(riddle->Pgn->Movetext, "1. Kf6 Kh6 2. Rh3# 1-0");

    // The player's moves are taken back first.
    Tap(riddle->Board, "d3");
    // Rd2 and Black's answer are now on the board, while the solution starts from the first
    // position and its last step needs the rook on d3 again.
    Tap(riddle->Board, "d2");
    Clock->Advance(800);

    const struct {
        const char* From;
        const char* To;
    } shown[] = {{"f5", "f6"}, {"h7", "h6"}, {"d3", "h3"}};
    // One call plays one half-move, Black's included, with no clock to advance. Only the third,
    // Rh3#, sets Solved.
    for (int i = 0; i < 3; ++i) {
        riddle->SolveNextMoveCommand(*riddle);
        EXPECT_TRUE(riddle->Solving.Value());
        EXPECT_TRUE(riddle->Board.History.empty()) << "shown moves cannot be undone one by one";
        EXPECT_TRUE(riddle->Board.At(Square(shown[i].From)).Marked) << i;
        EXPECT_TRUE(riddle->Board.At(Square(shown[i].To)).IsHilighted) << i;
        EXPECT_EQ(SelectableCount(riddle->Board), 0);
        EXPECT_EQ(riddle->Solved.Value(), i == 2);
    }
    EXPECT_TRUE(riddle->Board.At(Square("h3")).Piece.has_value());
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 1) << "showing the solution to its end counts";

    const auto texts = EventTexts(*Analytics);
    const auto solving = std::find(texts.begin(), texts.end(), "Solving|MateIn2|Problem1001");
    const auto solved = std::find(texts.begin(), texts.end(), "Solved|MateIn2|Problem1001");
    ASSERT_NE(solving, texts.end());
    EXPECT_LT(solving, solved);
    // Three requests log a single event, ahead of the one for the solve.
    EXPECT_EQ(CountEvents("Solving|MateIn2|Problem1001"), 1);

    const auto events = Analytics->Events.size();
    riddle->SolveNextMoveCommand(*riddle);
    EXPECT_EQ(Analytics->Events.size(), events) << "a fourth request does nothing";
    EXPECT_EQ(riddle->MoveIndex(), 3);
}

TEST_F(MateIn2RiddleTest, HintNamesThePieceOfTheKey) {
    MakePacks({});
    const struct {
        const char* Movetext;
        const char* Message;
    } cases[] = {
        {"1. Kf6 Kh6 2. Rh3# 1-0", "Begin by moving King (\u265A)."},
        {"1. Nc5 Bd8 2. Nd7# 1-0", "Begin by moving Knight (\u265E)."},
        {"1. Rd2 Kh6 2. Rh2# 1-0", "Begin by moving Rook (\u2656)."},
        {"1. Bc2 Kh6 2. Rh3# 1-0", "Begin by moving Bishop (\u265D)."},
        {"1. O-O Kh6 2. Rh3# 1-0", "Begin by moving King."},
    };
    for (const auto& c : cases) {
        // Each case keeps the kKingWalk position, which has no knight at all, so the hint has to
        // come from the text of the first move and not from the board. Castling names the king
        // without a symbol.
        auto model = std::make_shared<PgnModel>();
        model->Id = 1001;
        model->FEN.emplace(kKingWalk);
        model->Movetext = c.Movetext;
        PgnMateRiddleVM riddle(model, 1);
        Alerts.clear();
        riddle.HintCommand()();
        riddle.HintCommand()();
        ASSERT_EQ(Alerts.size(), 2u) << "the hint repeats on every request";
        EXPECT_EQ(Alerts.front(), std::string("Hint|") + c.Message + "|ok");
        EXPECT_NE(std::find_if(PgnMateRiddleVM::HintTexts.begin(), PgnMateRiddleVM::HintTexts.end(),
                               [&](const char* text) { return text == std::string(c.Message); }),
                  PgnMateRiddleVM::HintTexts.end())
            << c.Message << " is not among the hints that are translated";
    }
    // Alerts are cleared for each case but events are not: 5 cases with 2 hints each give 10.
    EXPECT_EQ(CountEvents("Hint|MateIn2|1001"), 10);

    // Without movetext neither the hint nor the solution has a move to use, and both requests must
    // pass without effect.
    auto empty = std::make_shared<PgnModel>();
    empty->FEN.emplace(kKingWalk);
    PgnMateRiddleVM riddle(empty, 1);
    Alerts.clear();
    riddle.HintCommand()();
    riddle.SolveNextMoveCommand(riddle);
    EXPECT_TRUE(Alerts.empty()) << "no stored move: no hint";
    EXPECT_FALSE(riddle.Solving.Value());
}

TEST_F(MateIn2RiddleTest, RatingPromptAtTheThresholdsUntilAccepted) {
    // The prompt comes with the 8th and the 20th solved problem: 7 + 1 and 19 + 1 ask, 8 + 1 does
    // not, and neither does 19 + 1 once a rating has been accepted.
    struct Case {
        int AlreadySolved;
        bool RateAccepted;
        std::optional<bool> Answer; // none: no prompt expected
        const char* Event;
    };
    const Case cases[] = {
        {7, false, true, "RatePrompted|MateIn2|accepted"},
        {7, false, false, "RatePrompted|MateIn2|denied"},
        {8, false, std::nullopt, nullptr},
        {19, true, std::nullopt, nullptr},
        {19, false, false, "RatePrompted|MateIn2|denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.AlreadySolved << " solved before");
        // Settings and counters start afresh as well as the database: the second case expects no
        // save although the first made one.
        TearDown();
        SetUp();
        // One problem more than are already solved, so the last is left for the riddle: with 7
        // solved it is 1008.
        const std::vector<PgnModel> pack(c.AlreadySolved + 1, Problem(kKingWalk));
        DatabaseService::AddProblem("Pack 1", pack);
        for (int pack = 2; pack <= 5; ++pack)
            DatabaseService::AddProblem("Pack " + std::to_string(pack), {});
        DatabaseService::FixCountsAndIndexes();
        for (int i = 1; i <= c.AlreadySolved; ++i)
            DatabaseService::SetProblemAsSolved(1000 + i, true);
        if (c.RateAccepted)
            Settings["RateAccepted"] = "ok";
        // Rebuilt only after the solved marks and the setting are in place, so that it starts from
        // them and not from an empty database.
        World = std::make_unique<Global>();

        auto riddle = Open(1000 + c.AlreadySolved + 1);
        for (int i = 0; i < 3; ++i)
            riddle->SolveNextMoveCommand(*riddle);
        ASSERT_TRUE(riddle->Solved.Value());
        // The prompt waits 250 ms after the solve: nothing at 249, due at 250.
        Clock->Advance(249);
        EXPECT_EQ(Cross->Prompts.Asked.size(), 0u);
        Clock->Advance(1);

        EXPECT_EQ(Cross->Prompts.Asked.size(), c.Answer ? 1u : 0u);
        // Cases without a prompt have a null Event, which must not reach CountEvents, where it
        // would be turned into a std::string.
        if (!c.Answer)
            continue;
        EXPECT_FALSE(riddle->Pgn->Solved) << "set once the prompt has finished";
        Cross->Prompts.Answer(*c.Answer);
        EXPECT_TRUE(riddle->Pgn->Solved);
        EXPECT_EQ(CountEvents(c.Event), 1);
        // Accepting stores the key and saves once; denying does neither, so a later threshold can
        // ask again.
        EXPECT_EQ(Settings.count("RateAccepted"), *c.Answer ? 1u : 0u);
        EXPECT_EQ(Saves, *c.Answer ? 1 : 0);
    }
}

TEST_F(MateIn2RiddleTest, NextProblemStaysInItsPack) {
    // Only the second position has the king on e6, which shows below that a new board was loaded.
    MakePacks({{Problem(kKingWalk), Problem("6k1/8/4K3/8/2R5/8/B7/8 w - - 0 1")}, {Problem(kKingWalk)}});
    auto riddle = Open(1001);
    riddle->NextProblemCommand(*riddle);
    EXPECT_EQ(riddle->Pgn->Id, 1002);
    EXPECT_EQ(Analytics->Pages.back(), "MateIn2Problem1002");
    EXPECT_TRUE(riddle->Board.At(Square("e6")).Piece.has_value());

    // 1003 does not exist: the pack's last problem stays, though pack 2 has problems.
    Tap(riddle->Board, "e6");
    // The selected king and the page count are traces that a reload would disturb, even a reload
    // of the same problem.
    const auto pages = Analytics->Pages.size();
    riddle->NextProblemCommand(*riddle);
    EXPECT_EQ(riddle->Pgn->Id, 1002);
    EXPECT_EQ(riddle->GroupId, 1);
    EXPECT_TRUE(riddle->Board.At(Square("e6")).IsSelected) << "nothing changed";
    EXPECT_EQ(Analytics->Pages.size(), pages);
    EXPECT_TRUE(Alerts.empty());
}

// A next problem that cannot be loaded fails, and the riddle stays on the problem it had, as it was.
TEST_F(MateIn2RiddleTest, ARefusedNextProblemLeavesTheRiddleAsItWas) {
    // The first case has a pawn on h1, 1B7 in the second adds up to 9 files, and z9 in the third
    // is no square.
    const struct {
        const char* Name;
        const char* Fen;
        const char* Movetext;
    } cases[] = {
        {"unreachable position", "8/7k/8/5K2/8/3R4/8/1B5P w - - 0 1", "1. Kf6 Kh6 2. Rh3# 1-0"},
        {"malformed position", "8/7k/8/5K2/8/3R4/8/1B7 w - - 0 1", "1. Kf6 Kh6 2. Rh3# 1-0"},
        {"malformed movetext", kKingWalk, "1. Kz9 Kh6 2. Rh3# 1-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        PgnModel refused;
        // Filling the model and the pack has to succeed with the bad text, since only the call
        // that loads the problem is expected to throw.
        refused.FEN.emplace(c.Fen);
        refused.Movetext = c.Movetext;
        MakePacks({{Problem(kKingWalk), refused}});
        auto riddle = Open(1001);
        // Held as a pointer because the riddle must keep the same model object, not an equal copy.
        const std::shared_ptr<PgnModel> before = riddle->Pgn;
        Tap(riddle->Board, "f5");
        const auto pages = Analytics->Pages.size();

        EXPECT_ANY_THROW(riddle->NextProblemCommand(*riddle));
        EXPECT_EQ(riddle->Pgn, before);
        EXPECT_EQ(riddle->GroupId, 1);
        EXPECT_EQ(riddle->Board.At(Square("d3")).Piece, PgnChessPieceModel(PgnChessPiece::Rook, false));
        EXPECT_TRUE(riddle->Board.At(Square("f5")).IsSelected);
        EXPECT_EQ(Analytics->Pages.size(), pages);

        // The old problem plays on.
        Tap(riddle->Board, "f6");
        // The single tap on f6 completes a move only because f5 is still selected from before the
        // failed load.
        Clock->Advance(800);
        EXPECT_EQ(riddle->Board.History.size(), 2u);
    }
}

// The moves written as the attempt goes: after each step (a move by taps with Black's answer, undo,
// reset or one solution half-move) the text and whether Black's answer refuted White's first move.
TEST_F(MateIn2RiddleTest, MovesAreWrittenAsPlayedWithTheRefutationMarked) {
    MakePacks({{Problem(kKingWalk)}});
    struct Step {
        const char* Action; // "f5f6": a move by taps; "undo", "reset", "solution"
        const char* Text;
        bool Refuted;
    };
    // A question mark follows the White move that lets the mate slip, and an exclamation mark the
    // answer that refutes the first move. After a wrong key White's second move gets no mark. A
    // wrong second move after the right key gets its question mark, but Black's reply stays
    // unmarked and Refuted stays false.
    const struct {
        const char* Name;
        std::vector<Step> Steps;
    } cases[] = {
        {"key, defence, mate", {{"f5f6", "1. Kf6 Kh6", false}, {"d3h3", "1. Kf6 Kh6 2. Rh3#", false}}},
        {"wrong key refuted, then out of moves, undone",
         {{"d3d2", "1. Rd2? Kh6!", true},
          {"d2d3", "1. Rd2? Kh6! 2. Rd3 Kg7", true},
          {"undo", "1. Rd2? Kh6!", true},
          {"undo", "", false}}},
        {"key, then a second move that misses the mate",
         {{"f5f6", "1. Kf6 Kh6", false}, {"d3d2", "1. Kf6 Kh6 2. Rd2? Kh5", false}, {"undo", "1. Kf6 Kh6", false}}},
        {"solution after a try",
         {{"d3d2", "1. Rd2? Kh6!", true},
          {"solution", "1. Kf6", false},
          {"solution", "1. Kf6 Kh6", false},
          {"solution", "1. Kf6 Kh6 2. Rh3#", false},
          {"reset", "", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto riddle = Open(1001);
        EXPECT_EQ(riddle->MovesText.Value(), "");
        for (const Step& step : c.Steps) {
            // Made a std::string so that == compares the text and not the addresses of two
            // literals.
            const std::string action = step.Action;
            if (action == "undo")
                riddle->UndoCommand(*riddle);
            else if (action == "reset")
                riddle->ResetCommand(*riddle);
            else if (action == "solution")
                riddle->SolveNextMoveCommand(*riddle);
            else {
                // "f5f6" splits into f5 and f6. Only this branch advances the clock; undo, reset
                // and solution must show in the text at once.
                Tap(riddle->Board, action.substr(0, 2));
                Tap(riddle->Board, action.substr(2, 2));
                Clock->Advance(800);
            }
            EXPECT_EQ(riddle->MovesText.Value(), step.Text) << action;
            EXPECT_EQ(riddle->Refuted(), step.Refuted) << action;
        }
    }
}

TEST_F(MateIn2RiddleTest, LeavingWhileWaitingNeverTouchesTheRiddle) {
    // Eight problems, because the last part needs seven solved ones and an eighth to reach the
    // prompt.
    MakePacks({{Problem(kKingWalk), Problem(kKingWalk), Problem(kKingWalk), Problem(kKingWalk), Problem(kKingWalk),
                Problem(kKingWalk), Problem(kKingWalk), Problem(kKingWalk)}});
    // Black thinking: before and after the search.
    for (int at : {50, 300}) {
        auto riddle = Open(1001);
        Tap(riddle->Board, "f5");
        Tap(riddle->Board, "f6");
        // The riddle goes 50 or 300 ms into the 800 ms wait. The 2000 ms after that run past its
        // end, when work still scheduled must not reach the freed object.
        Clock->Advance(at);
        riddle.reset();
        Clock->Advance(2000);
    }
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 0);

    // The rating prompt's wait and the open prompt.
    for (int i = 1; i <= 7; ++i)
        DatabaseService::SetProblemAsSolved(1000 + i, true);
    // Rebuilt so that it counts the seven problems just marked as solved.
    World = std::make_unique<Global>();
    auto riddle = Open(1008);
    for (int i = 0; i < 3; ++i)
        riddle->SolveNextMoveCommand(*riddle);
    // The riddle goes 100 ms into the 250 ms wait. By 300 ms the prompt must have opened all the
    // same, and its answer is stored although the riddle is gone.
    Clock->Advance(100);
    riddle.reset();
    Clock->Advance(200);
    ASSERT_EQ(Cross->Prompts.Asked.size(), 1u);
    Cross->Prompts.Answer(true);
    EXPECT_EQ(Settings.count("RateAccepted"), 1u);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 8);
}

} // namespace
} // namespace zodi::testing
