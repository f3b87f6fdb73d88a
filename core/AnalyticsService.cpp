/*
 * Forwards static reporting calls to the protected virtual hooks of the shared Instance, which
 * must be set before Initialize is called.
 */
#include "core/AnalyticsService.h"

#include "core/Errors.h"

namespace zodi {

void AnalyticsService::Page(const std::string& page) {
    if (Instance)
        Instance->_page(page);
}

void AnalyticsService::Event(const std::string& category, const std::string& action, const std::string& label) {
    if (Instance)
        Instance->_event(category, action, label);
}

void AnalyticsService::Exception(const std::string& excMsg, bool isFatalException) {
    if (Instance)
        Instance->_exception(excMsg, isFatalException);
}

void AnalyticsService::Initialize(const std::string& appName, const std::string& trackingId,
                                  const std::string& version) {
    if (!Instance)
        throw InvalidOperationException("AnalyticsService has no installed instance.");
    // Stored before the hook runs, so an implementation can already read TrackingId inside
    // _initialize; it also stays set if the hook throws.
    Instance->TrackingId = trackingId;
    Instance->_initialize(appName, trackingId, version);
}

} // namespace zodi
