// The rating prompt after a riddle's first solution of the run, the same on the three riddles.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "puzzles/KnighTourVM.h"
#include "puzzles/QueensRiddleVM.h"
#include "puzzles/WhiteAndKnightMove5RiddleVM.h"
#include "tests/puzzles/RiddleFakes.h"
#include "tests/puzzles/RiddleSolutions.h"

namespace zodi {
namespace {

using fakes::AnalyticsEvent;

// Taps the squares of taps ("a1 e2" or "g8f6 f2f3") in turn.
void Tap(BoardVM& board, const std::string& taps) {
    std::istringstream in(taps);
    for (std::string word; in >> word;)
        for (std::size_t at = 0; at < word.size(); at += 2)
            ASSERT_TRUE(fakes::Click(board, word.substr(at, 2))) << word;
}

// Each riddle: its solution, the last step taken back and played again, and its analytics name.
struct Queens {
    using VM = QueensRiddleVM;
    static constexpr const char* Name = "QueensRiddle";
    static constexpr const char* Solution = fakes::kEightQueens;
    static void TakeBack(VM& vm) { Tap(vm.Board, "d8"); }
    static constexpr const char* LastStep = "d8";
};
struct Tour {
    using VM = KnighTourVM;
    static constexpr const char* Name = "KnightTour";
    static constexpr const char* Solution = fakes::kTour;
    static void TakeBack(VM& vm) { vm.UndoCommand(); }
    static constexpr const char* LastStep = "c6";
};
struct Checkmate {
    using VM = WhiteAndKnightMove5RiddleVM;
    static constexpr const char* Name = "PawnAndKnight";
    static constexpr const char* Solution = fakes::kCheckmateLine;
    static void TakeBack(VM& vm) { vm.Undo(); }
    static constexpr const char* LastStep = "g3h1";
};

template <typename Riddle> class RiddleRatingPromptTest : public fakes::RiddleTest {
protected:
    void SetUp() override {
        RiddleTest::SetUp();
        RatePromptOnce::ResetAllForTests();
    }
};

using Riddles = ::testing::Types<Queens, Tour, Checkmate>;
TYPED_TEST_SUITE(RiddleRatingPromptTest, Riddles);

// 250 ms after the first solution, once per run whatever the answer: neither solving again nor a
// second riddle of the kind asks again.
TYPED_TEST(RiddleRatingPromptTest, FirstSolutionOfTheRunPromptsOnce250msLater) {
    using Riddle = TypeParam;
    for (const bool accepted : {true, false}) {
        RatePromptOnce::ResetAllForTests();
        this->Analytics->Events.clear();
        this->Cross->Prompts.Asked.clear();
        typename Riddle::VM vm;
        Tap(vm.Board, Riddle::Solution);
        EXPECT_TRUE(vm.Solved.Value());
        EXPECT_EQ(this->Analytics->Events, (std::vector<AnalyticsEvent>{{"Solved", Riddle::Name, ""}}));

        this->Clock->Advance(249);
        EXPECT_EQ(this->Cross->Prompts.Asked.size(), 0u);
        this->Clock->Advance(1);
        ASSERT_EQ(this->Cross->Prompts.PendingCount(), 1u);
        EXPECT_EQ(this->Cross->Prompts.Last().Title, "Congratulations!");
        EXPECT_EQ(this->Cross->Prompts.Last().Message,
                  "You have solved this puzzle. Would you like to rate this game?");
        EXPECT_EQ(this->Cross->LastData, AppLinks::WindowsStoreReviewLink);
        this->Cross->Prompts.Answer(accepted);
        EXPECT_EQ(this->Analytics->Events.back(),
                  (AnalyticsEvent{"RatePrompted", Riddle::Name, accepted ? "accepted" : "denied"}));

        Riddle::TakeBack(vm);
        EXPECT_FALSE(vm.Solved.Value());
        Tap(vm.Board, Riddle::LastStep);
        EXPECT_TRUE(vm.Solved.Value());
        typename Riddle::VM other;
        Tap(other.Board, Riddle::Solution);
        EXPECT_TRUE(other.Solved.Value());
        this->Clock->Advance(1000);
        EXPECT_EQ(this->Cross->Prompts.Asked.size(), 1u);
        EXPECT_EQ(this->Analytics->Count("Solved"), 1);
    }
}

TYPED_TEST(RiddleRatingPromptTest, LeavingTheRiddleWhileThePromptWaitsTouchesNothing) {
    using Riddle = TypeParam;
    {
        // Left during the 250 ms: no prompt over the next screen.
        auto gone = std::make_unique<typename Riddle::VM>();
        Tap(gone->Board, Riddle::Solution);
        this->Clock->Advance(100);
        gone.reset();
        this->Clock->Advance(1000);
        EXPECT_EQ(this->Cross->Prompts.Asked.size(), 0u);
    }
    RatePromptOnce::ResetAllForTests();
    for (const bool accepted : {true, false}) {
        // Left while the prompt is open: the answer is still recorded.
        RatePromptOnce::ResetAllForTests();
        auto gone = std::make_unique<typename Riddle::VM>();
        Tap(gone->Board, Riddle::Solution);
        this->Clock->Advance(250);
        ASSERT_EQ(this->Cross->Prompts.PendingCount(), 1u);
        gone.reset();
        this->Cross->Prompts.Answer(accepted);
        EXPECT_EQ(this->Analytics->Events.back(),
                  (AnalyticsEvent{"RatePrompted", Riddle::Name, accepted ? "accepted" : "denied"}));
    }
}

} // namespace
} // namespace zodi
