/*
 * Converts the facade's std::string arguments to QString and passes each page, event or exception
 * to the shared tracker; the facade's events carry no number, so their value is logged as 0.
 */
#include "presentation/host/HostAnalyticsService.h"

namespace zodi {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

} // namespace

void HostAnalyticsService::_page(const std::string& page) { _tracker->LogScreen(Q(page)); }

void HostAnalyticsService::_event(const std::string& category, const std::string& action, const std::string& label) {
    _tracker->LogEvent(Q(category), Q(action), Q(label), 0);
}

void HostAnalyticsService::_exception(const std::string& excMsg, bool isFatalException) {
    _tracker->LogException(Q(excMsg), isFatalException);
}

} // namespace zodi
