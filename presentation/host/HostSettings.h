#pragma once
// The persistent settings store (QSettings) and the bindings of the settings callback table.

#include <memory>
#include <string>

#include <QString>

#include "core/AppSettings.h"

class QSettings;

namespace zodi {

class HostSettings {
public:
    // An INI file in dataDir when one is given, else the platform's usual place for the application.
    explicit HostSettings(const QString& dataDir = {});
    ~HostSettings();
    HostSettings(const HostSettings&) = delete;
    HostSettings& operator=(const HostSettings&) = delete;

    [[nodiscard]] bool ContainsKey(const std::string& key) const;
    void Add(const std::string& key, const std::string& value);
    // Writes the store to disk now; false (with a log line) when it could not be written.
    bool Save();
    [[nodiscard]] QString Value(const QString& key) const;
    [[nodiscard]] QString FileName() const;

    // ContainsKey, Add and SaveAsync bound to this store, which must outlive the table.
    [[nodiscard]] AppSettings::Table Table();

    // Reads the links of outside services into AppLinks; a link not yet stored is written with its
    // placeholder value, so that it can be edited in the settings file.
    void LoadLinks();

private:
    std::unique_ptr<QSettings> _settings;
};

} // namespace zodi
