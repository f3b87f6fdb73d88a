#pragma once
// zodi-tool db: maintenance of a puzzle database file.

#include <string>

namespace zodi::tool {

// The maintenance commands on the database FILE; each returns the process exit status.
int DbCreate(const std::string& file);
int DbImport(const std::string& file, const std::string& packName, const std::string& pgnFile);
int DbCleanUp(const std::string& file);
int DbRenumber(const std::string& file);
int DbValidate(const std::string& file);
int DbStats(const std::string& file);
int DbFigures(const std::string& file);

} // namespace zodi::tool
