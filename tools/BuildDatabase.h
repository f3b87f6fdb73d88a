#pragma once
// zodi-tool db build: makes the shipped puzzle database from the text sources in data/.

#include <string>
#include <vector>

namespace zodi::tool {

int BuildDatabase(const std::vector<std::string>& args);

} // namespace zodi::tool
