#pragma once
// Time and resumption for coroutines, through one scheduler that the host registers at start-up
// (a timer on the presentation thread in the application, a ManualClock in tests).
//
//     const auto start = Clock::Now();
//     co_await Delay(100);
//     ...                                                        // work that takes time
//     co_await Delay(800ms - Clock::ElapsedSince(start));       // the rest, rounded up to whole ms
//
// The clock counts nanoseconds: a start read in whole milliseconds could lie up to 1 ms before the
// real one, and a wait measured from it would come up to 1 ms short.

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace zodi {

class IScheduler {
public:
    virtual ~IScheduler() = default;

    // Runs action once, on the presentation thread, no sooner than delayMs from Now(); never inside Post.
    // Actions due at the same time run in the order they were posted.
    virtual void Post(std::int64_t delayMs, std::function<void()> action) = 0;

    // Time on a monotonic clock.
    [[nodiscard]] virtual std::chrono::nanoseconds Now() const = 0;
};

class Scheduler {
public:
    // Registering nullptr removes the scheduler.
    static void Register(std::shared_ptr<IScheduler> scheduler);
    [[nodiscard]] static bool IsRegistered();
    // Throws InvalidOperationException when no scheduler is registered.
    [[nodiscard]] static std::shared_ptr<IScheduler> Current();
};

class Clock {
public:
    // The registered scheduler's time; throws InvalidOperationException when there is none.
    [[nodiscard]] static std::chrono::nanoseconds Now();
    [[nodiscard]] static std::chrono::nanoseconds ElapsedSince(std::chrono::nanoseconds start);
};

// Awaitable of Delay: always suspends and resumes through the scheduler, even for 0 ms.
class DelayAwaiter {
public:
    DelayAwaiter(std::shared_ptr<IScheduler> scheduler, std::int64_t delayMs)
        : _scheduler(std::move(scheduler)), _delayMs(delayMs) {}

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const {
        _scheduler->Post(_delayMs, [waiting] { waiting.resume(); });
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<IScheduler> _scheduler;
    std::int64_t _delayMs;
};

// Waits delayMs (a negative delay counts as 0). Throws InvalidOperationException when no scheduler
// is registered.
[[nodiscard]] DelayAwaiter Delay(std::int64_t delayMs);
// Waits at least delay: a part of a millisecond counts as a whole one.
[[nodiscard]] DelayAwaiter Delay(std::chrono::nanoseconds delay);

} // namespace zodi
