#include "core/ManualClock.h"

#include <algorithm>
#include <string>

#include "core/Errors.h"

namespace zodi {

void ManualClock::Post(std::int64_t delayMs, std::function<void()> action) {
    if (!action)
        throw ArgumentNullException("action");
    _queue.emplace(std::make_pair(_now + std::max<std::int64_t>(0, delayMs), _posted++), std::move(action));
}

void ManualClock::Advance(std::int64_t ms) {
    if (ms < 0)
        throw ArgumentOutOfRangeException("ms", std::to_string(ms), "Time cannot move backwards.");
    const std::int64_t target = _now + ms;
    while (!_queue.empty() && _queue.begin()->first.first <= target) {
        auto node = _queue.extract(_queue.begin());
        _now = std::max(_now, node.key().first);
        node.mapped()();
    }
    _now = target;
}

} // namespace zodi
