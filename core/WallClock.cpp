/*
 * Supplies the current time and turns milliseconds into local day numbers and back. All of it goes
 * through one shared clock object, made as the system clock on first use and replaceable at run
 * time, so the day arithmetic takes its offset from the same clock.
 */
#include "core/WallClock.h"

#include <chrono>
#include <ctime>

namespace zodi {

namespace {

class SystemWallClock final : public IWallClock {
public:
    [[nodiscard]] std::int64_t NowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    [[nodiscard]] int UtcOffsetMinutes(std::int64_t ms) const override {
        const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
        std::tm local{};
#if defined(_WIN32)
        localtime_s(&local, &seconds);
        std::tm utc{};
        gmtime_s(&utc, &seconds);
        local.tm_isdst = -1;
        return static_cast<int>(std::difftime(std::mktime(&local), std::mktime(&utc)) / 60);
#else
        localtime_r(&seconds, &local);
        return static_cast<int>(local.tm_gmtoff / 60);
#endif
    }
};

std::shared_ptr<IWallClock>& Registered() {
    static std::shared_ptr<IWallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

// Integer division cuts toward zero, so 1 is taken off when the signs differ and something
// remains: a = -1 and b = 86400000 give 0 - 1, day -1, where plain division would say day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

} // namespace

void WallClock::Register(std::shared_ptr<IWallClock> clock) {
    Registered() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

std::int64_t WallClock::NowMs() { return Registered()->NowMs(); }

std::int64_t WallClock::DayOf(std::int64_t ms) {
    return FloorDiv(ms + static_cast<std::int64_t>(Registered()->UtcOffsetMinutes(ms)) * 60000, kDayMs);
}

std::int64_t WallClock::StartOfDay(std::int64_t day) {
    const std::int64_t utc = day * kDayMs;
    return utc - static_cast<std::int64_t>(Registered()->UtcOffsetMinutes(utc)) * 60000;
}

} // namespace zodi
