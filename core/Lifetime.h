#pragma once
// Lifetime of an owner, as seen by its coroutines.
//
// A view-model may be destroyed while one of its coroutines waits (Black's answer, a dialog). The
// coroutine's frame stays valid and is resumed as usual, but `this` may then be gone. The owner holds a
// LifetimeToken; the coroutine takes a watch before its first wait and checks it after every wait:
//
//     Task<> RiddleVM::Answer() {
//         const auto alive = _lifetime.Watch();   // before the first co_await
//         co_await Delay(100);
//         if (!alive) co_return;                   // the riddle is gone: touch nothing of it
//         Working.SetValue(false);
//     }
//
// Keep everything the coroutine needs after a wait either in the owner (behind the check) or in the
// frame as values; never in references or pointers into other objects that may go away.

#include <memory>

namespace zodi {

class LifetimeWatch {
public:
    // A watch of no owner: never alive.
    LifetimeWatch() = default;

    [[nodiscard]] bool IsAlive() const noexcept { return !_alive.expired(); }
    explicit operator bool() const noexcept { return IsAlive(); }

private:
    friend class LifetimeToken;
    explicit LifetimeWatch(std::weak_ptr<const void> alive) : _alive(std::move(alive)) {}

    std::weak_ptr<const void> _alive;
};

class LifetimeToken {
public:
    LifetimeToken() : _alive(std::make_shared<const bool>(true)) {}

    // A copy of an owner is another owner: its token starts a lifetime of its own.
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    LifetimeToken& operator=(const LifetimeToken&) noexcept { return *this; }

    [[nodiscard]] LifetimeWatch Watch() const { return LifetimeWatch(_alive); }

    // Ends the lifetime before destruction (the owner is being torn down); watches report it gone.
    void End() noexcept { _alive.reset(); }

private:
    std::shared_ptr<const void> _alive;
};

} // namespace zodi
