/*
 * Exercises the coroutine runtime on a clock that moves only when a test advances it, so that
 * every wait ends at a known moment. A coroutine runs inside the call that creates it up to its
 * first unfinished wait. Delay hands the continuation to the registered scheduler, where Advance
 * runs it, while a Completion resumes its waiters from inside SetResult. The fixture shares one
 * clock and one collector of unreceived exceptions with its tests, and a scheduler has to be
 * registered before anything waits. The later tests combine these parts with lifetime tokens,
 * letting owners die while their coroutines are suspended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Completion.h"
#include "core/Errors.h"
#include "core/Lifetime.h"
#include "core/ManualClock.h"
#include "core/Prop.h"
#include "core/Scheduler.h"
#include "core/Task.h"
#include "tests/core/UnhandledTasks.h"

namespace zodi {
namespace {

using namespace std::chrono_literals;

// Registers a manual clock and collects the exceptions that nobody received.
class AsyncTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to happen before the test body: Delay and Clock::Now throw when no scheduler is
        // registered.
        Scheduler::Register(Manual);
    }
    void TearDown() override {
        // Abandoned tasks count too, so a test has to advance the clock past its last posted wait
        // before it ends.
        EXPECT_EQ(Manual->PendingCount(), 0u) << "a test left a wait pending";
        // The registration is global and would otherwise carry over into the next test.
        Scheduler::Register(nullptr);
    }

    std::shared_ptr<ManualClock> Manual = std::make_shared<ManualClock>();
    UnhandledTasks Unhandled;
};

// Counts its live copies. Passed by value, the coroutine's copy lives as long as the frame.
struct FrameProbe {
    // The copy constructor counts as well as this one, so temporaries and frame copies balance
    // against the destructor. The counter has to outlive every frame that holds a probe.
    explicit FrameProbe(int& live) : Live(&live) { ++*Live; }
    FrameProbe(const FrameProbe& other) : Live(other.Live) { ++*Live; }
    FrameProbe& operator=(const FrameProbe&) = delete;
    ~FrameProbe() { --*Live; }
    int* Live;
};

// The log is written again after the wait, so whatever the pointer refers to has to outlive the
// frame.
Task<int> AfterDelay(std::int64_t ms, int value, std::vector<std::string>* log = nullptr) {
    if (log)
        log->push_back("started");
    co_await Delay(ms);
    if (log)
        log->push_back("resumed");
    co_return value;
}

// The throw comes after the suspension, so it cannot reach the caller directly. It is kept for
// whoever awaits the task or calls Get.
Task<int> FailAfter(std::int64_t ms) {
    co_await Delay(ms);
    throw std::runtime_error("boom");
}

// The unnamed parameter is still copied into the frame, and that copy is what ties the live count
// to the frame.
Task<> Counted(FrameProbe, std::int64_t ms) { co_await Delay(ms); }

Task<> CountedFailing(FrameProbe, std::int64_t ms) {
    co_await Delay(ms);
    throw std::runtime_error("lost");
}

// Scheduler and clock

TEST_F(AsyncTest, ManualClockRunsDueActionsInTimeThenPostingOrder) {
    std::vector<std::string> ran;
    auto record = [&](const std::string& name) {
        return [&ran, this, name] { ran.push_back(name + "@" + std::to_string(Manual->NowMs())); };
    };
    // Posted out of time order on purpose: the due time decides first, and a and b, both due at
    // 10, fall back to posting order.
    Manual->Post(30, record("c"));
    Manual->Post(10, record("a"));
    Manual->Post(10, record("b"));
    Manual->Post(20, [&, record] {
        ran.push_back("d@" + std::to_string(Manual->NowMs()));
        Manual->Post(5, record("inside"));  // due at 25, within the window
        Manual->Post(100, record("later")); // due at 120, outside it
    });

    Manual->Advance(50);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@10", "b@10", "d@20", "inside@25", "c@30"}));
    EXPECT_EQ(Manual->NowMs(), 50);
    EXPECT_EQ(Manual->PendingCount(), 1u);

    // 50 + 69 is 119, one short of the 120 at which the remaining action is due.
    Manual->Advance(69);
    EXPECT_EQ(ran.size(), 5u);
    Manual->Advance(1);
    EXPECT_EQ(ran.back(), "later@120");
    EXPECT_THROW(Manual->Advance(-1), ArgumentOutOfRangeException);
}

TEST_F(AsyncTest, WithoutASchedulerWaitsFailClearly) {
    Scheduler::Register(nullptr);
    EXPECT_THROW((void)Clock::Now(), InvalidOperationException);
    // The coroutine starts at once and Delay throws inside it, so the call returns a finished task
    // holding the exception instead of throwing here.
    auto task = AfterDelay(10, 1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Get(), InvalidOperationException);
}

// Task

TEST_F(AsyncTest, TaskRunsAtOnceUntilItsFirstWaitAndResumesWhenTheTimeHasPassed) {
    std::vector<std::string> log;
    auto task = AfterDelay(100, 7, &log);
    EXPECT_EQ(log, (std::vector<std::string>{"started"}));
    EXPECT_FALSE(task.IsCompleted());
    // Get does not block: on an unfinished task it throws, and the task stays usable afterwards.
    EXPECT_THROW(task.Get(), InvalidOperationException);

    Manual->Advance(99);
    EXPECT_FALSE(task.IsCompleted());
    Manual->Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "resumed"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Get(), 7);
}

TEST_F(AsyncTest, ZeroDelayStillWaitsForTheScheduler) {
    auto task = AfterDelay(0, 1);
    EXPECT_FALSE(task.IsCompleted());
    // Advancing by nothing still runs what is due now, so a zero delay gives up control once but
    // takes no time.
    Manual->Advance(0);
    EXPECT_TRUE(task.IsCompleted());
}

// The first child ends at 10 and only then does the third start, so the sum is ready at 10 + 5 =
// 15 with 1 + 2 + 4 = 7.
Task<int> SumOfChildren() {
    const int a = co_await AfterDelay(10, 1);
    const int b = co_await Task<int>::FromResult(2); // finished: no suspension
    auto c = AfterDelay(5, 4);
    co_return a + b + co_await c;
}

Task<std::string> CatchChild() {
    try {
        co_await FailAfter(10);
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

Task<int> RethrowChild() { co_return co_await FailAfter(10); }

TEST_F(AsyncTest, AwaitedTasksPassOnResultsAndExceptions) {
    auto sum = SumOfChildren();
    auto caught = CatchChild();
    auto rethrown = RethrowChild();

    // Both failing children end here, while the sum has only just begun its 5 ms child.
    Manual->Advance(10);
    EXPECT_FALSE(sum.IsCompleted());
    EXPECT_EQ(caught.Get(), "caught boom");
    EXPECT_THROW(rethrown.Get(), std::runtime_error);

    Manual->Advance(5);
    EXPECT_EQ(sum.Get(), 7);
    // Catching from an awaited task and calling Get both count as receiving an exception.
    EXPECT_TRUE(Unhandled.Messages.empty());
}

Task<int> ImmediateChildren() {
    co_await Task<>::Completed();
    co_return 1 + co_await Task<int>::FromResult(2);
}

TEST_F(AsyncTest, TasksThatNeverWaitFinishSynchronously) {
    auto task = ImmediateChildren();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Get(), 3);
    // Awaiting finished tasks posts nothing to the scheduler.
    EXPECT_EQ(Manual->PendingCount(), 0u);
}

TEST_F(AsyncTest, DetachedTasksFreeTheirFramesWhenTheyEnd) {
    int live = 0;
    // After Detach no Task object owns the frame, so it frees itself when the coroutine ends.
    Counted(FrameProbe(live), 10).Detach();
    { auto dropped = Counted(FrameProbe(live), 20); } // destroyed while its frame waits
    auto kept = Counted(FrameProbe(live), 30);
    // The temporaries are gone by now. What remains is one copy per frame, including the frame
    // whose Task was destroyed: dropping a Task detaches the coroutine and does not cancel it.
    EXPECT_EQ(live, 3);

    Manual->Advance(10);
    EXPECT_EQ(live, 2);
    Manual->Advance(10);
    EXPECT_EQ(live, 1);
    Manual->Advance(10);
    EXPECT_TRUE(kept.IsCompleted());
    EXPECT_NO_THROW(kept.Get());
    EXPECT_EQ(live, 1); // a finished frame belongs to its Task object
    // Assigning an empty task releases the finished frame.
    kept = Task<>();
    EXPECT_EQ(live, 0);
}

TEST_F(AsyncTest, ExceptionsThatNobodyReceivesAreReported) {
    int live = 0;
    CountedFailing(FrameProbe(live), 10).Detach();
    auto observed = FailAfter(10);
    { auto ignored = FailAfter(10); } // detached, fails later

    // All three fail at 10 in posting order. The first and third have no Task left and are
    // reported as they end; the second is held by its Task until Get receives it.
    Manual->Advance(10);
    EXPECT_EQ(live, 0);
    EXPECT_THROW(observed.Get(), std::runtime_error);
    EXPECT_EQ(Unhandled.Messages, (std::vector<std::string>{"lost", "boom"}));

    // With no scheduler the task fails before its call returns, so here it is the Task's
    // destructor that reports the unread exception.
    Scheduler::Register(nullptr);
    { auto finishedUnread = AfterDelay(1, 1); } // failed synchronously, never read
    EXPECT_EQ(Unhandled.Messages.size(), 3u);
}

// Completion

Task<bool> AskUser(Completion<bool> answer, std::vector<std::string>& log) {
    log.push_back("asked");
    const bool ok = co_await answer.Wait();
    log.push_back(ok ? "ok" : "cancel");
    co_return ok;
}

TEST_F(AsyncTest, CompletionResumesItsWaitersWhenTheResultIsSet) {
    std::vector<std::string> log;
    Completion<bool> answer;
    // Each call copies the completion into its own frame. Copies share one result, so the single
    // SetResult below resumes both coroutines.
    auto first = AskUser(answer, log);
    auto second = AskUser(answer, log);
    EXPECT_FALSE(first.IsCompleted());

    // The waiters run inside this call, in the order they began waiting, so the log is complete
    // when it returns.
    answer.SetResult(false);
    EXPECT_EQ(log, (std::vector<std::string>{"asked", "asked", "cancel", "cancel"}));
    EXPECT_FALSE(first.Get());
    EXPECT_FALSE(second.Get());
    // A result can be set only once; a second attempt throws.
    EXPECT_THROW(answer.SetResult(true), InvalidOperationException);
}

TEST_F(AsyncTest, ACompletedCompletionDoesNotSuspend) {
    std::vector<std::string> log;
    auto task = AskUser(Completion<bool>::FromResult(true), log);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Get());
    EXPECT_TRUE(Completion<>::FromResult().Wait().IsCompleted());
}

// Takes the owning pointer by reference so that the coroutine can destroy the completion from
// within its own resumption.
Task<> CloseDialog(std::unique_ptr<Completion<int>>& dialog, std::vector<int>& log) {
    log.push_back(co_await dialog->Wait());
    dialog.reset(); // the completion that is resuming this coroutine goes away
}

TEST_F(AsyncTest, AWaiterMayDestroyTheCompletionThatResumesIt) {
    auto dialog = std::make_unique<Completion<int>>();
    std::vector<int> log;
    auto first = CloseDialog(dialog, log);
    auto second = dialog->Wait();
    // The first waiter resets the pointer during this call. SetResult therefore has to keep the
    // result and the remaining waiters alive apart from the object it was called on, or the second
    // waiter would be lost.
    dialog->SetResult(4);
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(log, (std::vector<int>{4}));
    EXPECT_EQ(second.Get(), 4); // resumed after the completion object was gone
}

Task<> WaitDirectly(Completion<> done, int& resumed) {
    // Awaits the completion itself, without the task that Wait would create.
    co_await done;
    ++resumed;
}

TEST_F(AsyncTest, CompletionPassesOnAnException) {
    Completion<int> failing;
    auto task = failing.Wait();
    // The exception reaches a task that was already waiting, and Get rethrows it.
    failing.SetException(std::make_exception_ptr(std::runtime_error("closed")));
    EXPECT_THROW(task.Get(), std::runtime_error);

    Completion<> done;
    int resumed = 0;
    auto direct = WaitDirectly(done, resumed);
    EXPECT_EQ(resumed, 0);
    done.SetResult();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(direct.IsCompleted());
}

// Owners that go away while their coroutines wait

struct ThinkingVM {
    Prop<bool> Working;
    std::vector<std::chrono::nanoseconds> Answers;
    LifetimeToken Lifetime;

    // Waits three times: a fixed 100 ms, the search, then whatever is left of 800 ms since the
    // start. The owner may be destroyed during each wait, so every resumption has to check the
    // watch before it touches a member.
    Task<> Answer(FrameProbe, Completion<> search) {
        // Kept in the frame, so it can still be read once the owner and its token are gone.
        const auto alive = Lifetime.Watch();
        const auto start = Clock::Now();
        Working.SetValue(true);
        co_await Delay(100);
        if (!alive)
            co_return;
        co_await search.Wait(); // the defence search, finished from outside
        if (!alive)
            co_return;
        // Measured from the start, not from the end of the search. After a 1200 ms search the
        // remainder is -400 ms and the answer comes without more time passing.
        co_await Delay(800ms - Clock::ElapsedSince(start));
        if (!alive)
            co_return;
        Working.SetValue(false);
        Answers.push_back(Clock::Now());
    }
};

// The search ends at any time, and the move that started the wait need not fall on a whole millisecond:
// the answer is never sooner than 800 ms after it, and no later than the next whole millisecond.
TEST_F(AsyncTest, AnAnswerComesNoSoonerThan800Ms) {
    struct Case {
        std::chrono::nanoseconds Start;
        std::chrono::nanoseconds SearchDone; // after the start
        std::chrono::nanoseconds Answered;   // after the start
    };
    // In the fifth row the search ends 450.3 ms after the start and the rounded wait adds 350,
    // which gives 800.3 ms.
    const Case cases[] = {
        {0ms, 100ms, 800ms},      {0ms, 450ms, 800ms},         {0ms, 1200ms, 1200ms},
        {900us, 100ms, 800ms},    {900us, 450300us, 800300us}, // the rest, 349.7 ms, is waited as 350
        {999999ns, 101ms, 800ms},
    };
    for (const Case& c : cases) {
        // Each case needs its own starting time, so it replaces the fixture's clock until the loop
        // is done.
        auto clock = std::make_shared<ManualClock>(c.Start);
        Scheduler::Register(clock);
        ThinkingVM vm;
        int live = 0;
        Completion<> search;
        vm.Answer(FrameProbe(live), search).Detach();

        // The clock moves first, so the 100 ms wait is over and the coroutine is suspended on the
        // search when the result arrives.
        clock->Advance(c.SearchDone);
        search.SetResult();
        // Stops 1 ns short of the expected answer: for 800 and 100 ms it advances 700 ms less 1
        // ns. When both times are equal there is nothing in between to check, and the step would
        // be -1 ns.
        if (c.Answered > c.SearchDone) {
            clock->Advance(c.Answered - c.SearchDone - 1ns);
            EXPECT_TRUE(vm.Answers.empty()) << c.Start.count() << " + " << c.SearchDone.count();
        }
        clock->Advance(1000ms);
        ASSERT_EQ(vm.Answers.size(), 1u);
        EXPECT_EQ(vm.Answers[0] - c.Start, c.Answered) << c.Start.count() << " + " << c.SearchDone.count();
        EXPECT_FALSE(vm.Working.Value());
        EXPECT_EQ(live, 0);
    }
    Scheduler::Register(Manual);
}

TEST_F(AsyncTest, AnOwnerDestroyedWhileItsCoroutineWaitsIsNotTouched) {
    int live = 0;
    auto delayed = std::make_unique<ThinkingVM>();
    // This search never finishes, which does not matter: the coroutine sees that its owner is gone
    // and returns before awaiting it.
    delayed->Answer(FrameProbe(live), Completion<>()).Detach(); // waits 100 ms
    auto searching = std::make_unique<ThinkingVM>();
    Completion<> search;
    searching->Answer(FrameProbe(live), search).Detach();
    auto finishing = std::make_unique<ThinkingVM>();
    finishing->Answer(FrameProbe(live), Completion<>::FromResult()).Detach();

    delayed.reset(); // gone before its first wait ends
    // Ends the first wait of all three: one returns, one goes on to its search, and the one whose
    // search is already finished starts its last 700 ms.
    Manual->Advance(100);
    searching.reset(); // gone while it waits for the search
    search.SetResult();
    finishing.reset(); // gone while it waits for the rest of the 800 ms
    Manual->Advance(1000);
    EXPECT_EQ(live, 0);
}

struct WatchedVM {
    LifetimeToken Lifetime;
    int Resumed = 0;

    Task<> Wait(FrameProbe, std::int64_t ms) {
        const auto alive = Lifetime.Watch();
        // Passing the watch lets the owner's end finish the wait early. The check afterwards still
        // guards the member against a resumption with an ended token.
        co_await Delay(ms, alive);
        if (!alive)
            co_return;
        ++Resumed;
    }
};

// A watched wait is ended by its owner's end: the frame is freed at once, not when the time is up, and
// the clock's later turn finds nothing to resume. One whose time comes first resumes as any wait does.
TEST_F(AsyncTest, AWatchedWaitEndsWithItsOwner) {
    int live = 0;
    auto leaving = std::make_unique<WatchedVM>();
    leaving->Wait(FrameProbe(live), 800).Detach();
    WatchedVM staying;
    staying.Wait(FrameProbe(live), 100).Detach();
    EXPECT_EQ(live, 2);

    leaving.reset();
    EXPECT_EQ(live, 1);
    Manual->Advance(100);
    EXPECT_EQ(staying.Resumed, 1);
    EXPECT_EQ(live, 0);
    Manual->Advance(1000);
    EXPECT_EQ(Manual->PendingCount(), 0u);

    // Gone before the wait begins: no wait at all.
    auto gone = std::make_unique<WatchedVM>();
    // Ends only the token and keeps the object, so that the member call below is still made on a
    // live object.
    gone->Lifetime.End();
    gone->Wait(FrameProbe(live), 100).Detach();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(Manual->PendingCount(), 0u);
}

TEST(LifetimeTest, WatchesSeeTheEndOfTheirTokenOnly) {
    // A watch that was never given a token reads as ended.
    LifetimeWatch none;
    EXPECT_FALSE(none);

    auto token = std::make_unique<LifetimeToken>();
    const auto watch = token->Watch();
    // A copied token has a life of its own, so ending the original leaves watches of the copy
    // true.
    const LifetimeToken copy(*token);
    const auto copyWatch = copy.Watch();
    EXPECT_TRUE(watch);
    token->End();
    EXPECT_FALSE(watch);
    EXPECT_FALSE(token->Watch());
    EXPECT_TRUE(copyWatch);
}

} // namespace
} // namespace zodi
