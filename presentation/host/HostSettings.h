#pragma once
// The persistent settings store (QSettings) and the bindings of the settings callback table.

#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QVariantMap>

#include "core/AppSettings.h"
#include "database/DatabaseService.h"
#include "database/PendingWrite.h"

class QSettings;

namespace zodi {

class HostSettings {
public:
    // An INI file in dataDir when one is given, else the platform's usual place for the application.
    // A settings file that is not a regular file (a folder, a pipe), or a link to a file that is not a
    // settings file, is reported on the log and left alone: the store then lives in memory for this run.
    explicit HostSettings(const QString& dataDir = {});
    ~HostSettings();
    HostSettings(const HostSettings&) = delete;
    HostSettings& operator=(const HostSettings&) = delete;

    [[nodiscard]] bool ContainsKey(const std::string& key) const;
    void Add(const std::string& key, const std::string& value);
    // Writes the store to disk now; false (with a log line) when it could not be written. Never waits
    // for another process's lock on the file: its values are then written with a later save.
    bool Save();
    [[nodiscard]] QString Value(const QString& key) const;
    [[nodiscard]] QString FileName() const;
    // Why the settings file is not used; empty when it is.
    [[nodiscard]] const QString& Problem() const { return _problem; }

    // Writes that could not be made in the puzzle database yet (PendingWrite.h), in the order made;
    // solves kept by earlier versions come first.
    [[nodiscard]] std::vector<PendingWrite> PendingWrites() const;
    // Stores them and writes the store; false when it could not be written.
    bool SetPendingWrites(const std::vector<PendingWrite>& writes);

    // ContainsKey, Add and SaveAsync bound to this store, which must outlive the table.
    [[nodiscard]] AppSettings::Table Table();

    // Reads the links of outside services into AppLinks; a link not yet stored is written with its
    // placeholder value, so that it can be edited in the settings file.
    void LoadLinks();

private:
    // No other process is writing the settings file; a lock that it left behind is cleared.
    [[nodiscard]] bool LockFree() const;
    void Set(const QString& key, const QString& value);

    std::unique_ptr<QSettings> _settings; // null when the file is not used
    QVariantMap _memory;
    QString _fileName;
    QString _problem;
};

} // namespace zodi
