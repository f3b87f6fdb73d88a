#pragma once
// The platform-service facade's implementation: the rating prompt through the confirm dialog, and the
// store page where the platform has one.

#include <functional>
#include <string>

#include "core/CrossService.h"
#include "presentation/host/Platform.h"

namespace zodi {

class HostCrossService : public CrossService {
public:
    using LinkOpener = std::function<void(const std::string& url)>;

    explicit HostCrossService(LinkOpener openLink, PlatformKind platform = CurrentPlatform())
        : _openLink(std::move(openLink)), _platform(platform) {}

protected:
    Task<bool> _rateActionPrompt(std::string title, std::string description, std::string data) override;
    Task<bool> _postImageToFacebook(std::any, std::string, std::string) override {
        return Task<bool>::FromResult(false);
    }
    Task<> _saveJPEG(std::any) override { return Task<>::Completed(); }
    void _activateDisplay() override {}
    void _releaseDisplay() override {}

private:
    // Parameters by value: the service may be replaced while the dialog is open.
    static Task<bool> RatePrompt(std::string title, std::string description, LinkOpener openLink,
                                 PlatformKind platform);

    LinkOpener _openLink;
    PlatformKind _platform;
};

} // namespace zodi
