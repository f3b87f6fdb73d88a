#pragma once
// Completion<T>: a result that someone delivers later, such as the button that closes a dialog.
//
//     Completion<bool> answer;
//     dialog.Show(answer);                 // the dialog keeps a copy and calls answer.SetResult(true)
//     bool ok = co_await answer.Wait();
//
// Copies share one pending result. SetResult and SetException resume every waiter synchronously, in the
// order in which they started waiting, before returning. Waiting for a completion that already has its
// result does not suspend. A waiter of a completion that never completes stays suspended for good.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/Errors.h"
#include "core/Task.h"

namespace zodi {

template <typename T = void> class Completion {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        std::optional<Stored> Value;
        std::exception_ptr Exception;
        std::vector<std::coroutine_handle<>> Waiters;

        [[nodiscard]] bool Done() const { return Value.has_value() || Exception; }
    };

    // Not an aggregate: g++ 12 destroys an aggregate temporary awaiter twice.
    struct Awaiter {
        explicit Awaiter(std::shared_ptr<State> shared) : Shared(std::move(shared)) {}
        std::shared_ptr<State> Shared;

        [[nodiscard]] bool await_ready() const noexcept { return Shared->Done(); }
        void await_suspend(std::coroutine_handle<> waiting) const { Shared->Waiters.push_back(waiting); }
        T await_resume() const {
            if (Shared->Exception)
                std::rethrow_exception(Shared->Exception);
            if constexpr (!std::is_void_v<T>)
                return *Shared->Value;
        }
    };

public:
    Completion() : _state(std::make_shared<State>()) {}

    // A completion that already has its result.
    template <typename U = T>
    requires(!std::is_void_v<U>) static Completion FromResult(std::type_identity_t<U> value) {
        Completion c;
        c.SetResult(std::move(value));
        return c;
    }

    template <typename U = T>
    requires std::is_void_v<U>
    static Completion FromResult() {
        Completion c;
        c.SetResult();
        return c;
    }

    // Throw InvalidOperationException when the completion already has its result.
    template <typename U = T>
    requires(!std::is_void_v<U>) void SetResult(std::type_identity_t<U> value) {
        Complete([&](State& s) { s.Value.emplace(std::move(value)); });
    }

    template <typename U = T>
    requires std::is_void_v<U>
    void SetResult() {
        Complete([](State& s) { s.Value.emplace(); });
    }

    void SetException(std::exception_ptr exception) {
        if (!exception)
            throw ArgumentNullException("exception");
        Complete([exception = std::move(exception)](State& s) mutable { s.Exception = std::move(exception); });
    }

    [[nodiscard]] bool IsCompleted() const { return _state->Done(); }

    // A task that finishes with this completion's result, for callers that hand out a Task.
    [[nodiscard]] Task<T> Wait() const { return WaitOn(_state); }

    // Waiting directly, without a Task in between.
    Awaiter operator co_await() const noexcept { return Awaiter{_state}; }

private:
    static Task<T> WaitOn(std::shared_ptr<State> state) {
        if constexpr (std::is_void_v<T>)
            co_await Awaiter{std::move(state)};
        else
            co_return co_await Awaiter{std::move(state)};
    }

    template <typename Store> void Complete(Store store) {
        // A waiter that resumes may drop the last copy of this completion; the state must outlive the loop.
        const auto state = _state;
        if (state->Done())
            throw InvalidOperationException("The completion already has its result.");
        store(*state);
        const auto waiters = std::exchange(state->Waiters, {});
        for (const auto waiter : waiters)
            waiter.resume();
    }

    std::shared_ptr<State> _state;
};

} // namespace zodi
