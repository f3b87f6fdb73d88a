#pragma once
// Links and identifiers of outside services. The host replaces these placeholders from its settings
// at start-up; the core only reads them.

#include <string>

namespace zodi {

struct AppLinks {
    static inline std::string ApplicationId = "com.example.zodi";
    static inline std::string AndroidStoreDetailsAddress = "https://store.example.invalid/details?id=";
    static inline std::string WindowsStoreReviewLink = "https://store.example.invalid/review/zodi";
    static inline std::string PrivacyPolicyLink = "https://example.invalid/zodi/privacy";
    static inline std::string SocialPageLink = "https://social.example.invalid/zodi";
    static inline std::string SharedLink = "https://example.invalid/zodi";
    static inline std::string AnalyticsTrackingId = "UA-0000000-0";
};

} // namespace zodi
