#pragma once
// The platform side of the database service: names the working copy in the persistent data folder
// and, when created, makes sure that it exists by copying the read-only asset.

#include <functional>
#include <optional>
#include <string>

#include "database/DatabaseService.h"

namespace zodi {

class HostDatabaseService : public DatabaseService {
public:
    // title, message, button; shown without waiting.
    using AlertCallback = std::function<void(const std::string&, const std::string&, const std::string&)>;

    // dataDir: the persistent data folder (default: the application's data location); assetDir: the
    // read-only assets (default: <application dir>/../share/zodi). Never throws for a failed copy: it
    // raises the alert instead.
    explicit HostDatabaseService(AlertCallback alert, std::string dataDir = {}, std::string assetDir = {});

    [[nodiscard]] std::string Path() const override;

    // Makes sure that a complete file exists at Path; never fails to its caller.
    void CopyDatabaseIfNotExists();

private:
    [[nodiscard]] std::string getStreamingPath() const;
    [[nodiscard]] static std::optional<std::string> getAndroidOldDbPath();

    AlertCallback _alert;
    std::string _dataDir;
    std::string _assetDir;
};

} // namespace zodi
