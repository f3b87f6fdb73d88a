#pragma once
// Task<T>: the result of a coroutine that waits without blocking.
//
// A task starts at once and runs synchronously until its first wait, then returns to its caller; the
// rest runs when the wait ends (a Delay through the registered scheduler, a Completion, another task).
//
//     Task<int> Answer() { co_await Delay(100); co_return 42; }
//     Task<> Caller() { int v = co_await Answer(); ... }   // waits; exceptions propagate
//     Answer().Detach();                                   // runs on its own
//
// Ownership of the coroutine frame:
// - While the coroutine runs or waits, the frame belongs to the coroutine itself; whoever resumes it
//   (scheduler, completion, awaited task) holds only the handle. A frame is never destroyed while it
//   waits, so a queued resumption always finds a valid frame.
// - The Task object shares the frame with the running coroutine. Destroying (or Detach()ing) a Task
//   that has finished destroys the frame; destroying one that has not finished leaves the frame to free
//   itself when the coroutine ends.
// - A task has at most one awaiter at a time (a Completion may have many).
// - An exception that nobody receives (a detached task, or a finished one destroyed without Get() or
//   co_await) goes to the unhandled-exception handler, which by default writes a log line.
// - A frame waiting for something that never happens (a Completion never completed, a scheduler that
//   drops its queue) stays allocated: complete every Completion that you hand out.
//
// The coroutine must not use anything after a wait whose owner may have gone meanwhile; see
// core/Lifetime.h. Coroutine lambdas must not capture: the captures live in the lambda object, not
// in the frame. Pass what the coroutine needs as parameters (by value) instead.
//
// g++ 12 destroys a temporary aggregate that is the operand of co_await twice (`co_await Awaiter{x}`):
// give awaiter types a constructor, or await a named object or a function's result.
//
// Everything here runs on one thread (the presentation thread); nothing is locked.

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/Errors.h"

namespace zodi {

template <typename T = void> class Task;

// Receives exceptions that escaped a task nobody waited for. An empty handler restores the default,
// which writes "Unhandled exception in a task: <what>" to the debug log.
using UnhandledTaskExceptionHandler = std::function<void(std::exception_ptr)>;
void SetUnhandledTaskExceptionHandler(UnhandledTaskExceptionHandler handler);
void ReportUnhandledTaskException(const std::exception_ptr& exception) noexcept;

namespace detail {

struct TaskPromiseBase {
    std::coroutine_handle<> Continuation; // the coroutine waiting for this one
    std::exception_ptr Exception;
    bool Detached = false; // the Task object is gone: the frame frees itself at the end
    bool Observed = false; // the outcome has been taken by Get() or co_await

    struct FinalAwaiter {
        [[nodiscard]] bool await_ready() const noexcept { return false; }

        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            TaskPromiseBase& p = h.promise();
            if (p.Detached) {
                // A detached task has no awaiter (its Task object would have lived in the awaiter's frame).
                if (p.Exception)
                    ReportUnhandledTaskException(p.Exception);
                h.destroy();
                return std::noop_coroutine();
            }
            return p.Continuation ? p.Continuation : std::noop_coroutine();
        }

        void await_resume() const noexcept {}
    };

    [[nodiscard]] std::suspend_never initial_suspend() const noexcept { return {}; }
    [[nodiscard]] FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { Exception = std::current_exception(); }

    void RethrowIfFailed() {
        Observed = true;
        if (Exception)
            std::rethrow_exception(Exception);
    }
};

template <typename T> struct TaskPromise : TaskPromiseBase {
    std::optional<T> Value;

    Task<T> get_return_object() noexcept;
    void return_value(T v) { Value.emplace(std::move(v)); }

    template <bool Move> T Take() {
        RethrowIfFailed();
        if constexpr (Move)
            return std::move(*Value);
        else
            return *Value;
    }
};

template <> struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}

    template <bool Move> void Take() { RethrowIfFailed(); }
};

} // namespace detail

template <typename T> class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "Task<T> holds values; use a pointer or std::reference_wrapper");

public:
    using promise_type = detail::TaskPromise<T>;

    // An empty task: no coroutine; cannot be awaited.
    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    // An already finished task with the given result.
    template <typename U = T>
    requires(!std::is_void_v<U>) static Task FromResult(std::type_identity_t<U> value) { co_return value; }

    template <typename U = T>
    requires std::is_void_v<U>
    static Task Completed() { co_return; }

    [[nodiscard]] bool IsCompleted() const noexcept { return _handle && _handle.done(); }

    // The result of a finished task; rethrows its exception. Throws InvalidOperationException while pending.
    T Get() & { return Finished().template Take<false>(); }
    T Get() && { return Finished().template Take<true>(); }

    // Lets the coroutine run on its own; same as destroying the Task.
    void Detach() noexcept { Release(); }

    auto operator co_await() & { return Awaiter<false>{Handle()}; }
    auto operator co_await() && { return Awaiter<true>{Handle()}; }

private:
    using Handle_t = std::coroutine_handle<promise_type>;
    friend promise_type;

    explicit Task(Handle_t handle) noexcept : _handle(handle) {}

    template <bool Move> struct Awaiter {
        explicit Awaiter(Handle_t coroutine) : Coroutine(coroutine) {}
        Handle_t Coroutine;
        [[nodiscard]] bool await_ready() const noexcept { return Coroutine.done(); }
        void await_suspend(std::coroutine_handle<> waiting) const noexcept {
            Coroutine.promise().Continuation = waiting;
        }
        T await_resume() const { return Coroutine.promise().template Take<Move>(); }
    };

    Handle_t Handle() const {
        if (!_handle)
            throw InvalidOperationException("The task is empty.");
        return _handle;
    }

    promise_type& Finished() const {
        if (!IsCompleted())
            throw InvalidOperationException(_handle ? "The task has not completed." : "The task is empty.");
        return _handle.promise();
    }

    void Release() noexcept {
        if (!_handle)
            return;
        auto& promise = _handle.promise();
        if (_handle.done()) {
            if (promise.Exception && !promise.Observed)
                ReportUnhandledTaskException(promise.Exception);
            _handle.destroy();
        } else {
            promise.Detached = true;
        }
        _handle = {};
    }

    Handle_t _handle;
};

namespace detail {

template <typename T> Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

} // namespace detail

} // namespace zodi
