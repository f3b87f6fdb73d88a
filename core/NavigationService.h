#pragma once
// Navigation and dialogs, as callbacks that the presentation fills once at start-up.
// A slot nobody filled is skipped: its operation completes at once (ConfirmAlert with false).

#include <functional>
#include <memory>
#include <string>

#include "core/Task.h"

namespace zodi {

class PgnModel;
class GroupContentsVM;

class NavigationService {
public:
    using NavigateToMateIn2Delegate = std::function<Task<>(std::shared_ptr<PgnModel> model, int groupId)>;
    using DisplayAlertDelegate = std::function<Task<>(std::string title, std::string message, std::string okText)>;
    using ConfirmAlertDelegate =
        std::function<Task<bool>(std::string title, std::string message, std::string okText, std::string cancelText)>;
    using ShowGroupContentsDelegate = std::function<void(std::shared_ptr<GroupContentsVM> vm)>;

    struct Table {
        NavigateToMateIn2Delegate NavigateToMateIn2;
        DisplayAlertDelegate DisplayAlert;
        ConfirmAlertDelegate ConfirmAlert;
        ShowGroupContentsDelegate ShowGroupContents;
    };

    // Installs the entries (start-up, and tests).
    static void Fill(Table table);

    static Task<> NavigateToMateIn2(std::shared_ptr<PgnModel> model, int groupId);
    // Completes when the user dismisses the alert.
    static Task<> DisplayAlert(std::string title, std::string message, std::string okText);
    // True for the OK button, false for cancel.
    static Task<bool> ConfirmAlert(std::string title, std::string message, std::string okText, std::string cancelText);
    static void ShowGroupContents(std::shared_ptr<GroupContentsVM> vm);

private:
    static Table& Entries();
};

} // namespace zodi
