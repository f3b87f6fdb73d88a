/*
 * Holds the path it is given and returns it unchanged on request.
 */
#include "database/FileDatabaseService.h"

namespace zodi {

FileDatabaseService::FileDatabaseService(std::string path) : _path(std::move(path)) {}

std::string FileDatabaseService::Path() const { return _path; }

} // namespace zodi
