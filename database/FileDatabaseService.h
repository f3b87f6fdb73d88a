#pragma once
// A database service over a file named by its caller (tools and tests).

#include <string>

#include "database/DatabaseService.h"

namespace zodi {

class FileDatabaseService : public DatabaseService {
public:
    explicit FileDatabaseService(std::string path);
    [[nodiscard]] std::string Path() const override;

private:
    std::string _path;
};

} // namespace zodi
