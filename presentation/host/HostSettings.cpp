#include "presentation/host/HostSettings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "core/AppLinks.h"

namespace zodi {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Solves as "1004:1:1,2017:0": the Id, whether it was unaided and, when it was, whether at the first
// try (a third field that older readers pass over).
const char* const kPendingKey = "Progress/UnsavedSolves";

} // namespace

HostSettings::HostSettings(const QString& dataDir) {
    if (dataDir.isEmpty()) {
        _settings = std::make_unique<QSettings>();
        _fileName = _settings->fileName();
        return;
    }
    _fileName = QDir(dataDir).filePath("settings.ini");
    // Reading a pipe would wait for a writer for good.
    if (const QFileInfo info(_fileName); info.exists() && !info.isFile()) {
        _problem = _fileName + " is not a regular file";
        qWarning().noquote() << "Settings:" << _problem << "- settings are kept in memory for this run";
        return;
    }
    _settings = std::make_unique<QSettings>(_fileName, QSettings::IniFormat);
}

HostSettings::~HostSettings() = default;

bool HostSettings::ContainsKey(const std::string& key) const {
    return _settings ? _settings->contains(Q(key)) : _memory.contains(Q(key));
}

void HostSettings::Add(const std::string& key, const std::string& value) { Set(Q(key), Q(value)); }

void HostSettings::Set(const QString& key, const QString& value) {
    if (_settings)
        _settings->setValue(key, value);
    else
        _memory.insert(key, value);
}

bool HostSettings::Save() {
    if (!_settings)
        return false;
    _settings->sync();
    if (_settings->status() == QSettings::NoError)
        return true;
    qWarning().noquote() << "Settings: cannot write" << _settings->fileName();
    return false;
}

QString HostSettings::Value(const QString& key) const {
    return (_settings ? _settings->value(key) : _memory.value(key)).toString();
}

QString HostSettings::FileName() const { return _fileName; }

std::vector<SolveMark> HostSettings::PendingSolves() const {
    std::vector<SolveMark> solves;
    for (const QString& entry : Value(kPendingKey).split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(':');
        bool ok = false;
        const int id = parts.value(0).toInt(&ok);
        if (ok && id > 0)
            solves.push_back({id, parts.value(1) == "1", parts.value(2) == "1"});
    }
    return solves;
}

bool HostSettings::SetPendingSolves(const std::vector<SolveMark>& solves) {
    QStringList entries;
    for (const SolveMark& solve : solves)
        entries.push_back(QString::number(solve.Id) + (solve.Unaided ? ":1" : ":0") + (solve.FirstTry ? ":1" : ""));
    Set(kPendingKey, entries.join(','));
    return Save();
}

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
        const QString stored = Value(link.Key);
        if (stored.isEmpty()) {
            Set(link.Key, Q(*link.Value));
            added = true;
        } else {
            *link.Value = stored.toStdString();
        }
    }
    if (added)
        Save();
}

} // namespace zodi
