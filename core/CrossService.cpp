/*
 * Passes static platform requests to the virtual hooks of one installed implementation, which
 * Installed looks up on each call.
 */
#include "core/CrossService.h"

#include "core/Errors.h"

namespace zodi {

// Replaces any earlier implementation; passing null removes it, and the entry points throw again.
void CrossService::Initialize(std::shared_ptr<CrossService> instance) { _instance = std::move(instance); }

CrossService& CrossService::Installed() {
    // The entry points are plain functions, not coroutines, so this exception reaches the caller
    // at the call itself, before a Task exists to await.
    if (!_instance)
        throw InvalidOperationException("CrossService has no installed implementation.");
    return *_instance;
}

Task<bool> CrossService::RateActionPrompt(std::string title, std::string description, std::string data) {
    return Installed()._rateActionPrompt(std::move(title), std::move(description), std::move(data));
}

Task<bool> CrossService::PostImageToFacebook(std::any imageData, std::string title, std::string description) {
    return Installed()._postImageToFacebook(std::move(imageData), std::move(title), std::move(description));
}

Task<> CrossService::SaveJPEG(std::any o) { return Installed()._saveJPEG(std::move(o)); }

Task<WindowSize> CrossService::GetCurrentWindowSize() { return Installed()._getCurrentWindowSize(); }

void CrossService::ActivateDisplay() { Installed()._activateDisplay(); }

void CrossService::ReleaseDisplay() { Installed()._releaseDisplay(); }

} // namespace zodi
