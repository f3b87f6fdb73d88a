/*
 * Holds the one registered scheduler, on which clock readings and delays are built; a Delay takes
 * it at the call, so a later Register does not move a wait already created.
 */
#include "core/Scheduler.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Lifetime.h"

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

std::chrono::nanoseconds Clock::Now() { return Scheduler::Current()->Now(); }

std::chrono::nanoseconds Clock::ElapsedSince(std::chrono::nanoseconds start) { return Now() - start; }

DelayAwaiter Delay(std::int64_t delayMs) {
    // A remainder already used up is no error: 800 ms less 950 ms elapsed gives -150, which waits
    // 0 ms.
    return DelayAwaiter(Scheduler::Current(), std::max<std::int64_t>(0, delayMs));
}

DelayAwaiter Delay(std::chrono::nanoseconds delay) {
    // Rounds towards the later time: 1.2 ms becomes 2 ms, while -3.5 ms becomes -3 and is then
    // clamped to 0.
    return Delay(std::chrono::ceil<std::chrono::milliseconds>(delay).count());
}

LifetimeDelay Delay(std::int64_t delayMs, LifetimeWatch alive) {
    return LifetimeDelay(Scheduler::Current(), std::max<std::int64_t>(0, delayMs), std::move(alive));
}

LifetimeDelay Delay(std::chrono::nanoseconds delay, LifetimeWatch alive) {
    return Delay(std::chrono::ceil<std::chrono::milliseconds>(delay).count(), std::move(alive));
}

} // namespace zodi
