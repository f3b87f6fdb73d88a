/*
 * Keeps posted actions in a map ordered by due time and runs them on the caller's thread inside
 * Advance, never inside Post.
 */
#include "core/ManualClock.h"

#include <algorithm>
#include <string>

#include "core/Errors.h"

namespace zodi {

void ManualClock::Post(std::int64_t delayMs, std::function<void()> action) {
    if (!action)
        throw ArgumentNullException("action");
    // The posting number keeps entries with equal due times apart and in order.
    _queue.emplace(std::make_pair(_now + std::chrono::milliseconds(std::max<std::int64_t>(0, delayMs)), _posted++),
                   std::move(action));
}

void ManualClock::Advance(std::chrono::nanoseconds time) {
    if (time.count() < 0)
        throw ArgumentOutOfRangeException("time", std::to_string(time.count()) + " ns", "Time cannot move backwards.");
    const std::chrono::nanoseconds target = _now + time;
    while (!_queue.empty() && _queue.begin()->first.first <= target) {
        // Taken out before it runs, since the action may post more; the loop then reads the front
        // again.
        auto node = _queue.extract(_queue.begin());
        _now = std::max(_now, node.key().first);
        node.mapped()();
    }
    _now = target;
}

} // namespace zodi
