#include "core/Scheduler.h"

#include <algorithm>

#include "core/Errors.h"

namespace zodi {

namespace {

std::shared_ptr<IScheduler>& Registered() {
    static std::shared_ptr<IScheduler> scheduler;
    return scheduler;
}

} // namespace

void Scheduler::Register(std::shared_ptr<IScheduler> scheduler) { Registered() = std::move(scheduler); }

bool Scheduler::IsRegistered() { return Registered() != nullptr; }

std::shared_ptr<IScheduler> Scheduler::Current() {
    auto scheduler = Registered();
    if (!scheduler)
        throw InvalidOperationException("No scheduler has been registered.");
    return scheduler;
}

std::int64_t Clock::Now() { return Scheduler::Current()->Now(); }

std::int64_t Clock::ElapsedSince(std::int64_t startMs) { return Now() - startMs; }

DelayAwaiter Delay(std::int64_t delayMs) {
    return DelayAwaiter(Scheduler::Current(), std::max<std::int64_t>(0, delayMs));
}

} // namespace zodi
