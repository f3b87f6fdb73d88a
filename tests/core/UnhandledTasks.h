#pragma once
// The exceptions of tasks that nobody received, collected for a test's life instead of reported.

#include <exception>
#include <string>
#include <vector>

#include "core/Task.h"

namespace zodi {

class UnhandledTasks {
public:
    UnhandledTasks() {
        SetUnhandledTaskExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                Messages.push_back(ex.what());
            }
        });
    }
    ~UnhandledTasks() { SetUnhandledTaskExceptionHandler(nullptr); }
    UnhandledTasks(const UnhandledTasks&) = delete;
    UnhandledTasks& operator=(const UnhandledTasks&) = delete;

    // What each one said, in the order they were reported.
    std::vector<std::string> Messages;
};

} // namespace zodi
