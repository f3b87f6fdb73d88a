#pragma once
// The analytics facade's implementation: hands every call to the local tracker.

#include <memory>

#include "core/AnalyticsService.h"
#include "presentation/host/AnalyticsTracker.h"

namespace zodi {

class HostAnalyticsService : public AnalyticsService {
public:
    explicit HostAnalyticsService(std::shared_ptr<AnalyticsTracker> tracker) : _tracker(std::move(tracker)) {}

protected:
    void _page(const std::string& page) override;
    void _event(const std::string& category, const std::string& action, const std::string& label) override;
    void _exception(const std::string& excMsg, bool isFatalException) override;
    // The tracker is configured on the host side.
    void _initialize(const std::string&, const std::string&, const std::string&) override {}

private:
    std::shared_ptr<AnalyticsTracker> _tracker;
};

} // namespace zodi
