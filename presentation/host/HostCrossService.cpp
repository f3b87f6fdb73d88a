/*
 * Asks the player to rate through a confirm dialog and, on a yes, opens the store page of the
 * platform.
 */
#include "presentation/host/HostCrossService.h"

#include "core/AppLinks.h"
#include "core/NavigationService.h"
#include "core/Text.h"

namespace zodi {

Task<bool> HostCrossService::_rateActionPrompt(std::string title, std::string description, std::string) {
    return RatePrompt(std::move(title), std::move(description), _openLink, _platform);
}

Task<bool> HostCrossService::RatePrompt(std::string title, std::string description, LinkOpener openLink,
                                        PlatformKind platform) {
    // The coroutine may resume long after the call, so it uses nothing but its own copies from
    // here on.
    const bool yes = co_await NavigationService::ConfirmAlert(std::move(title), std::move(description),
                                                           ZODI_TR("Dialog", "yes"), ZODI_TR("Dialog", "no"));
    if (!yes)
        co_return false;
    if (openLink) {
        if (platform == PlatformKind::Android)
            openLink(AppLinks::AndroidStoreDetailsAddress + AppLinks::ApplicationId);
        else if (IsWindowsStore(platform))
            openLink(AppLinks::WindowsStoreReviewLink);
    }
    // The result is the player's answer: true also where no page was opened, for want of an opener
    // or a store.
    co_return true;
}

} // namespace zodi
