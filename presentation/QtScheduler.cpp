#include "presentation/QtScheduler.h"

#include <QCoreApplication>
#include <QTimer>

namespace zodi {

void QtScheduler::Post(std::int64_t delayMs, std::function<void()> action) {
    // The application object is the context, so a waiting coroutine is resumed even after the scheduler
    // has been replaced.
    const auto ms = static_cast<int>(std::clamp<std::int64_t>(delayMs, 0, std::numeric_limits<int>::max()));
    QTimer::singleShot(ms, Qt::PreciseTimer, QCoreApplication::instance(), std::move(action));
}

} // namespace zodi
