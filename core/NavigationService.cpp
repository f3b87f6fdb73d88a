/*
 * Forwards each navigation or dialog request to the callback in one shared table, moving the
 * arguments into it, and falls back to doing nothing or to a finished task when that slot is
 * empty.
 */
#include "core/NavigationService.h"

namespace zodi {

NavigationService::Table& NavigationService::Entries() {
    static Table table;
    return table;
}

// The whole table is replaced: a slot left empty in the new one loses its earlier callback.
void NavigationService::Fill(Table table) { Entries() = std::move(table); }

Task<> NavigationService::NavigateToMateIn2(std::shared_ptr<PgnModel> model, int groupId) {
    if (const auto& entry = Entries().NavigateToMateIn2)
        return entry(std::move(model), groupId);
    return Task<>::Completed();
}

Task<> NavigationService::DisplayAlert(std::string title, std::string message, std::string okText) {
    if (const auto& entry = Entries().DisplayAlert)
        return entry(std::move(title), std::move(message), std::move(okText));
    return Task<>::Completed();
}

Task<bool> NavigationService::ConfirmAlert(std::string title, std::string message, std::string okText,
                                           std::string cancelText) {
    if (const auto& entry = Entries().ConfirmAlert)
        return entry(std::move(title), std::move(message), std::move(okText), std::move(cancelText));
    // With no dialog to ask, the caller gets the same answer as for cancel.
    return Task<bool>::FromResult(false);
}

void NavigationService::ShowGroupContents(std::shared_ptr<GroupContentsVM> vm) {
    if (const auto& entry = Entries().ShowGroupContents)
        entry(std::move(vm));
}

} // namespace zodi
