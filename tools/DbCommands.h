#pragma once
// zodi-tool db: maintenance of a puzzle database file.

#include <string>
#include <vector>

namespace zodi::tool {

// db create|import|cleanup|renumber|validate|stats FILE ...
int Db(const std::vector<std::string>& args);

} // namespace zodi::tool
