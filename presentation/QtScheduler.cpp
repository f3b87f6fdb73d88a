#include "presentation/QtScheduler.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace zodi {

namespace {

std::chrono::nanoseconds Since(const QElapsedTimer& clock) { return std::chrono::nanoseconds(clock.nsecsElapsed()); }

// A timer counts whole milliseconds: the wait is rounded up, and a timer that fires before due waits
// again for the rest. The application object is the context and the clock is copied, so a waiting
// coroutine is resumed even after the scheduler has been replaced.
void RunAt(QElapsedTimer clock, std::chrono::nanoseconds due, std::function<void()> action) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(std::max(due - Since(clock), std::chrono::nanoseconds()));
    const int ms = static_cast<int>(std::min<std::int64_t>(left.count(), std::numeric_limits<int>::max()));
    QTimer::singleShot(ms, Qt::PreciseTimer, QCoreApplication::instance(),
                       [clock, due, action = std::move(action)]() mutable {
                           if (Since(clock) < due)
                               RunAt(clock, due, std::move(action));
                           else
                               action();
                       });
}

} // namespace

void QtScheduler::Post(std::int64_t delayMs, std::function<void()> action) {
    RunAt(_clock, Now() + std::chrono::milliseconds(std::max<std::int64_t>(0, delayMs)), std::move(action));
}

} // namespace zodi
