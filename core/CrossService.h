#pragma once
// Platform services the core asks for (the rating prompt), through one implementation that the host
// installs at start-up.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Task.h"

namespace zodi {

struct WindowSize {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

class CrossService {
public:
    virtual ~CrossService() = default;

    static void Initialize(std::shared_ptr<CrossService> instance);

    // The entry points need an installed implementation (InvalidOperationException otherwise).
    // True when the user accepted to rate the application.
    static Task<bool> RateActionPrompt(std::string title, std::string description, std::string data);
    static Task<bool> PostImageToFacebook(std::any imageData, std::string title, std::string description);
    static Task<> SaveJPEG(std::any o);
    static Task<WindowSize> GetCurrentWindowSize();
    static void ActivateDisplay();
    static void ReleaseDisplay();

protected:
    virtual Task<bool> _rateActionPrompt(std::string title, std::string description, std::string data) = 0;
    virtual Task<bool> _postImageToFacebook(std::any imageData, std::string title, std::string description) = 0;
    // By value like every entry point, although the default ignores it: an override may be a coroutine
    // that uses the argument after the caller's copy is gone.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual Task<> _saveJPEG(std::any) { return Task<>::Completed(); }
    virtual Task<WindowSize> _getCurrentWindowSize() { return Task<WindowSize>::FromResult(WindowSize{}); }
    virtual void _activateDisplay() {}
    virtual void _releaseDisplay() {}

private:
    static CrossService& Installed();
    static inline std::shared_ptr<CrossService> _instance;
};

} // namespace zodi
