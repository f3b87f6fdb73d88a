#pragma once
// The coroutine scheduler of the application: delays are precise single-shot timers on the GUI thread,
// checked against a nanosecond clock so that none ends early.

#include <QElapsedTimer>

#include "core/Scheduler.h"

namespace zodi {

class QtScheduler : public IScheduler {
public:
    QtScheduler() { _clock.start(); }

    // Runs action from the event loop, never inside Post, and never before delayMs have passed on Now().
    void Post(std::int64_t delayMs, std::function<void()> action) override;
    [[nodiscard]] std::chrono::nanoseconds Now() const override {
        return std::chrono::nanoseconds(_clock.nsecsElapsed());
    }

private:
    QElapsedTimer _clock;
};

} // namespace zodi
