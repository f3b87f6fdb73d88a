#pragma once
// db build, selection: which sound problems each pack takes, and in what order.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/PackDefinitions.h"
#include "tools/BuildSources.h"

namespace zodi::tool::build {

constexpr int kPacks = static_cast<int>(kPackDefinitions.size());

using PackSizes = std::array<int, kPacks + 1>; // index 1 ... 5

struct Selection {
    std::array<std::vector<const SourceProblem*>, kPacks + 1> Packs; // index 1 ... 5
    std::map<std::string, int> Rejections;                           // reason -> count
    std::map<std::string, int> Unused;                               // sound but not shipped
    std::vector<std::string> Illegal;                                // file:line: reason
};

// Leaves out the unsound, the repeats and what fits no pack; fills each pack in its order.
Selection Select(const std::vector<SourceProblem>& problems);

} // namespace zodi::tool::build
