#pragma once
// The coroutine scheduler of the application: delays are precise single-shot timers on the GUI thread.

#include <QElapsedTimer>

#include "core/Scheduler.h"

namespace zodi {

class QtScheduler : public IScheduler {
public:
    QtScheduler() { _clock.start(); }

    // Runs action from the event loop, never inside Post; a precise timer never fires early.
    void Post(std::int64_t delayMs, std::function<void()> action) override;
    [[nodiscard]] std::int64_t Now() const override { return _clock.elapsed(); }

private:
    QElapsedTimer _clock;
};

} // namespace zodi
