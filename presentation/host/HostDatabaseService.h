#pragma once
// The platform side of the database service: names the working copy in the persistent data folder
// and, when created, makes sure that it exists by copying the read-only asset. A damaged working copy
// is kept aside and replaced by a fresh copy with every solved flag that could be read from it; a
// working copy of an older problem set (a lower user_version than the asset's) is replaced in the same
// way by the new set, with the flags of the positions that it still holds. Writes that cannot be made
// now (PendingWrite.h) wait in the settings store and go into the file with the next write, from a
// retry in the background (through the scheduler, while one is registered), or at the next start.

#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <string>
#include <vector>

#include "database/DatabaseService.h"
#include "database/WorkingCopy.h"

namespace zodi {

class HostSettings;

class HostDatabaseService final : public DatabaseService, public std::enable_shared_from_this<HostDatabaseService> {
public:
    // title, message, button; shown without waiting.
    using AlertCallback = std::function<void(const std::string&, const std::string&, const std::string&)>;

    // dataDir: the persistent data folder (default: the application's data location); assetDir: the
    // read-only assets (default: <application dir>/../share/zodi). Never throws for a failed copy: it
    // raises the alert instead.
    // settings, when given, keeps the solves that could not be written (else they last for the run).
    explicit HostDatabaseService(AlertCallback alert, std::string dataDir = {}, std::string assetDir = {},
                                 std::shared_ptr<HostSettings> settings = {});

    [[nodiscard]] std::string Path() const override;

    // Makes sure that a complete, sound file of the current problem set exists at Path; never fails to
    // its caller.
    void CopyDatabaseIfNotExists();

    // Once registered: writes the solves kept from earlier runs, and says so at once when neither the
    // working copy nor the settings store can be written.
    void WriteKeptSolves();

    // The working copy was in use by another program at start-up, so that its check was left for later:
    // runs the check once the file is free. True when the file is checked and can be read.
    bool CheckWhenFree();

    // The first retry of a kept write follows this long after it was kept, the later ones at twice
    // the time each (up to kLongestRetryMs). A write kept for another's lock is told of only when it
    // is still kept after kTellBusyMs: a backup holds the file for a moment.
    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kLongestRetryMs = 60000;
    static constexpr int kTellBusyMs = 10000;

protected:
    [[nodiscard]] std::vector<PendingWrite> KeptWrites() const override { return _pending; }
    bool KeepPending(const PendingWrite& write, const std::exception& error) override;
    void PendingWritten(std::vector<PendingWrite> left) override;

private:
    [[nodiscard]] std::string getStreamingPath() const;
    [[nodiscard]] static std::optional<std::string> getAndroidOldDbPath();

    // The working copy exists: repair it when damaged, renew it when the asset holds a newer set.
    void CheckWorkingCopy();
    // Recounts the packs and mends unreadable positions from the asset when it holds the same set.
    void Repair(bool sameSet);
    WorkingCopy::CarryResult CarryInto(const QString& fresh, const std::vector<WorkingCopy::SolvedProblem>& solved,
                                       bool byId);
    // A fresh copy of the asset with the solved flags, in place of the working copy.
    WorkingCopy::CarryResult Rebuild(const std::vector<WorkingCopy::SolvedProblem>& solved, bool byId,
                                     const std::string& aside);
    // After a rebuild: the pending solves that the fresh copy did not take stay pending, if they name
    // problems of the same set.
    void KeepNotCarried(const WorkingCopy::CarryResult& result, bool sameSet);
    bool StorePending();
    void TellPending(bool stored);
    // Tries the kept writes again after retryMs, through the scheduler.
    void RetryLater();
    void Retry();

    AlertCallback _alert;
    std::string _dataDir;
    std::string _assetDir;
    std::shared_ptr<HostSettings> _settings;
    std::vector<PendingWrite> _pending;
    bool _toldPending = false;
    bool _stored = false; // the kept writes are in the settings store
    bool _retryPosted = false;
    int _retryMs = kFirstRetryMs;
    int _keptForMs = 0; // how long the kept writes have waited for another's lock, by the retries
    bool _checkPending = false;
};

} // namespace zodi
