#pragma once
// A scheduler whose time moves only when told to: waits are tested without sleeping.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "core/Scheduler.h"

namespace zodi {

class ManualClock final : public IScheduler {
public:
    // A start between two whole milliseconds is where a real clock mostly is when a wait begins.
    explicit ManualClock(std::chrono::nanoseconds start = {}) : _now(start) {}

    void Post(std::int64_t delayMs, std::function<void()> action) override;
    [[nodiscard]] std::chrono::nanoseconds Now() const override { return _now; }
    [[nodiscard]] std::int64_t NowMs() const { return std::chrono::floor<std::chrono::milliseconds>(_now).count(); }

    // Moves time forward by ms, running every action that falls due on the way, in time order (then in
    // posting order); actions posted meanwhile run too when they fall due within the window. Now() is
    // the action's due time while it runs and start + ms at the end. Throws ArgumentOutOfRangeException
    // for a negative ms.
    void Advance(std::int64_t ms) { Advance(std::chrono::milliseconds(ms)); }
    void Advance(std::chrono::nanoseconds time);

    [[nodiscard]] std::size_t PendingCount() const { return _queue.size(); }

private:
    // (due time, posting number) -> action
    std::map<std::pair<std::chrono::nanoseconds, std::uint64_t>, std::function<void()>> _queue;
    std::chrono::nanoseconds _now;
    std::uint64_t _posted = 0;
};

} // namespace zodi
