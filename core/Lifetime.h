#pragma once
// Lifetime of an owner, as seen by its coroutines.
//
// A view-model may be destroyed while one of its coroutines waits (Black's answer, a dialog). The
// coroutine's frame stays valid and is resumed as usual, but `this` may then be gone. The owner holds a
// LifetimeToken; the coroutine takes a watch before its first wait and checks it after every wait:
//
//     Task<> RiddleVM::Answer() {
//         const auto alive = _lifetime.Watch();   // before the first co_await
//         co_await Delay(100);
//         if (!alive) co_return;                   // the riddle is gone: touch nothing of it
//         Working.SetValue(false);
//     }
//
// Keep everything the coroutine needs after a wait either in the owner (behind the check) or in the
// frame as values; never in references or pointers into other objects that may go away.
//
// A wait written `co_await Delay(100, alive)` ends early when the owner goes: the coroutine is resumed
// from End(), finds its watch gone and returns, so that its frame goes with the owner instead of staying
// until the time is up (or for good, when the application stops first).

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Scheduler.h"

namespace zodi {

namespace detail {

// One suspended watched wait: resumed once, by whichever comes first, the time or the owner's end.
struct LifetimeWait {
    std::coroutine_handle<> Waiting;
    void Resume() {
        if (const std::coroutine_handle<> h = std::exchange(Waiting, {}))
            h.resume();
    }
};

struct LifetimeState {
    std::vector<std::weak_ptr<LifetimeWait>> Waits;
};

} // namespace detail

class LifetimeWatch {
public:
    // A watch of no owner: never alive.
    LifetimeWatch() = default;

    [[nodiscard]] bool IsAlive() const noexcept { return !_alive.expired(); }
    explicit operator bool() const noexcept { return IsAlive(); }

private:
    friend class LifetimeToken;
    friend class LifetimeDelay;
    explicit LifetimeWatch(std::weak_ptr<detail::LifetimeState> alive) : _alive(std::move(alive)) {}

    std::weak_ptr<detail::LifetimeState> _alive;
};

class LifetimeToken {
public:
    LifetimeToken() : _alive(std::make_shared<detail::LifetimeState>()) {}
    ~LifetimeToken() { End(); }

    // A copy of an owner is another owner: its token starts a lifetime of its own.
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    LifetimeToken& operator=(const LifetimeToken&) noexcept { return *this; }

    [[nodiscard]] LifetimeWatch Watch() const { return LifetimeWatch(_alive); }

    // Ends the lifetime before destruction (the owner is being torn down); watches report it gone, and
    // the coroutines in a watched wait resume at once.
    void End() noexcept {
        if (!_alive)
            return;
        std::vector<std::shared_ptr<detail::LifetimeWait>> waiting;
        for (const auto& wait : _alive->Waits)
            if (auto w = wait.lock())
                waiting.push_back(std::move(w));
        _alive.reset();
        for (const auto& wait : waiting)
            wait->Resume();
    }

private:
    std::shared_ptr<detail::LifetimeState> _alive;
};

// Awaitable of Delay(delay, alive): does not wait at all when the owner is already gone.
class LifetimeDelay {
public:
    LifetimeDelay(std::shared_ptr<IScheduler> scheduler, std::int64_t delayMs, LifetimeWatch alive)
        : _scheduler(std::move(scheduler)), _delayMs(delayMs), _alive(std::move(alive)) {}

    [[nodiscard]] bool await_ready() const noexcept { return !_alive; }
    void await_suspend(std::coroutine_handle<> waiting) const {
        auto wait = std::make_shared<detail::LifetimeWait>(detail::LifetimeWait{waiting});
        if (const auto state = _alive._alive.lock()) {
            std::erase_if(state->Waits, [](const auto& w) { return w.expired(); });
            state->Waits.push_back(wait);
        }
        _scheduler->Post(_delayMs, [wait] { wait->Resume(); });
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<IScheduler> _scheduler;
    std::int64_t _delayMs;
    LifetimeWatch _alive;
};

// Waits as Delay does, or until the owner that alive watches goes, whichever comes first.
[[nodiscard]] LifetimeDelay Delay(std::int64_t delayMs, LifetimeWatch alive);
[[nodiscard]] LifetimeDelay Delay(std::chrono::nanoseconds delay, LifetimeWatch alive);

} // namespace zodi
