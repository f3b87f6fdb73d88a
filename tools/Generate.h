#pragma once
// zodi-tool generate: finds new mate-in-2 problems.

#include <string>
#include <vector>

namespace zodi::tool {

int Generate(const std::vector<std::string>& args);

} // namespace zodi::tool
