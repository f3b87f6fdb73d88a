#pragma once
// The time of day, in milliseconds since 1970 (UTC), for what the player's record keeps: when an
// attempt began, which day was played, when a retry is due. The host uses the system clock; tests
// register a ManualWallClock and move it by days without waiting.

#include <cstdint>
#include <memory>

namespace zodi {

class IWallClock {
public:
    virtual ~IWallClock() = default;
    [[nodiscard]] virtual std::int64_t NowMs() const = 0;
    // Minutes to add to UTC for the local time at ms (the player's days begin at local midnight).
    [[nodiscard]] virtual int UtcOffsetMinutes(std::int64_t ms) const = 0;
};

class WallClock {
public:
    static constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

    // Null puts the system clock back.
    static void Register(std::shared_ptr<IWallClock> clock);
    [[nodiscard]] static std::int64_t NowMs();
    // The local day of ms, counted from 1 January 1970.
    [[nodiscard]] static std::int64_t DayOf(std::int64_t ms);
    [[nodiscard]] static std::int64_t Today() { return DayOf(NowMs()); }
    // When a local day begins, in ms since 1970.
    [[nodiscard]] static std::int64_t StartOfDay(std::int64_t day);
};

// A clock that moves only when told to, in UTC unless given an offset.
class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(std::int64_t startMs, int offsetMinutes = 0) : _now(startMs), _offset(offsetMinutes) {}
    [[nodiscard]] std::int64_t NowMs() const override { return _now; }
    [[nodiscard]] int UtcOffsetMinutes(std::int64_t) const override { return _offset; }
    void Advance(std::int64_t ms) { _now += ms; }
    void AdvanceDays(double days) { _now += static_cast<std::int64_t>(days * WallClock::kDayMs); }

private:
    std::int64_t _now;
    int _offset;
};

} // namespace zodi
