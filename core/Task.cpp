/*
 * Gives an exception that nobody received to the installed handler, or writes it to the log when
 * there is none, and lets nothing escape to the coroutine code that reports it.
 */
#include "core/Task.h"

#include <iostream>

namespace zodi {

namespace {

UnhandledTaskExceptionHandler& Handler() {
    static UnhandledTaskExceptionHandler handler;
    return handler;
}

void LogUnhandled(const std::exception_ptr& exception) {
    try {
        // An exception_ptr cannot be read directly; throwing it again lets the catch clauses tell
        // its type.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        std::clog << "Unhandled exception in a task: " << e.what() << std::endl;
    } catch (...) {
        std::clog << "Unhandled exception in a task: unknown exception" << std::endl;
    }
}

} // namespace

void SetUnhandledTaskExceptionHandler(UnhandledTaskExceptionHandler handler) { Handler() = std::move(handler); }

void ReportUnhandledTaskException(const std::exception_ptr& exception) noexcept {
    try {
        if (Handler())
            Handler()(exception);
        else
            LogUnhandled(exception);
    } catch (...) {
        // A failing handler must not take down the coroutine machinery that called it.
    }
}

} // namespace zodi
