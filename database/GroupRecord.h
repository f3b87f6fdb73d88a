#pragma once
// One row of the table "GroupRecord": a pack of problems.

#include <string>

namespace zodi {

struct GroupRecord {
    int Id = 0;
    std::string Name;
    int ProblemsCount = 0;
};

} // namespace zodi
