#pragma once
// Usage reports, through one implementation that the host installs at start-up. While none is
// installed, Page, Event and Exception do nothing.

#include <memory>
#include <string>

namespace zodi {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    static inline std::shared_ptr<AnalyticsService> Instance;
    std::string TrackingId;

    static void Page(const std::string& page);
    static void Event(const std::string& category, const std::string& action, const std::string& label);
    static void Exception(const std::string& excMsg, bool isFatalException);
    // Needs an installed instance (InvalidOperationException otherwise).
    static void Initialize(const std::string& appName, const std::string& trackingId, const std::string& version);

protected:
    virtual void _page(const std::string& page) = 0;
    virtual void _event(const std::string& category, const std::string& action, const std::string& label) = 0;
    virtual void _exception(const std::string& excMsg, bool isFatalException) = 0;
    virtual void _initialize(const std::string& appName, const std::string& trackingId, const std::string& version) = 0;
};

} // namespace zodi
