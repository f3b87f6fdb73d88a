#include "presentation/host/HostSettings.h"

#include <QDebug>
#include <QDir>
#include <QSettings>

#include "core/AppLinks.h"

namespace zodi {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

} // namespace

HostSettings::HostSettings(const QString& dataDir) {
    if (dataDir.isEmpty())
        _settings = std::make_unique<QSettings>();
    else
        _settings = std::make_unique<QSettings>(QDir(dataDir).filePath("settings.ini"), QSettings::IniFormat);
}

HostSettings::~HostSettings() = default;

bool HostSettings::ContainsKey(const std::string& key) const { return _settings->contains(Q(key)); }

void HostSettings::Add(const std::string& key, const std::string& value) { _settings->setValue(Q(key), Q(value)); }

bool HostSettings::Save() {
    _settings->sync();
    if (_settings->status() == QSettings::NoError)
        return true;
    qWarning().noquote() << "Settings: cannot write" << _settings->fileName();
    return false;
}

QString HostSettings::Value(const QString& key) const { return _settings->value(key).toString(); }

QString HostSettings::FileName() const { return _settings->fileName(); }

AppSettings::Table HostSettings::Table() {
    return AppSettings::Table{
        [this](const std::string& key) { return ContainsKey(key); },
        [this](const std::string& key, const std::string& value) { Add(key, value); },
        [this]() {
            Save();
            return Task<>::Completed();
        },
    };
}

void HostSettings::LoadLinks() {
    struct Link {
        const char* Key;
        std::string* Value;
    };
    const Link links[] = {
        {"Links/ApplicationId", &AppLinks::ApplicationId},
        {"Links/AndroidStoreDetailsAddress", &AppLinks::AndroidStoreDetailsAddress},
        {"Links/WindowsStoreReviewLink", &AppLinks::WindowsStoreReviewLink},
        {"Links/PrivacyPolicyLink", &AppLinks::PrivacyPolicyLink},
        {"Links/SocialPageLink", &AppLinks::SocialPageLink},
        {"Links/SharedLink", &AppLinks::SharedLink},
        {"Links/AnalyticsTrackingId", &AppLinks::AnalyticsTrackingId},
    };
    bool added = false;
    for (const Link& link : links) {
        const QString stored = _settings->value(link.Key).toString();
        if (stored.isEmpty()) {
            _settings->setValue(link.Key, Q(*link.Value));
            added = true;
        } else {
            *link.Value = stored.toStdString();
        }
    }
    if (added)
        Save();
}

} // namespace zodi
