#pragma once
// The globals' packs from DatabaseService, and a new GroupContentsVM for each pack row chosen, shown
// through NavigationService. Registered with PackService at start-up.

#include "core/PackService.h"

namespace zodi {

class PuzzlePackService : public PackService {
protected:
    GroupRecord _getGroup(int groupId) override;
    int _getSolvedProblemsCount(int groupId) override;
    int _getSolvedUnaidedCount(int groupId) override;
    int _getSolvedFirstTryCount(int groupId) override;
    void _showGroupContents(PackRow& row, int groupId) override;
};

} // namespace zodi
