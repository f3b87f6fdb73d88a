#include "puzzles/PuzzlePackService.h"

#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "puzzles/GroupContentsVM.h"

namespace zodi {

GroupRecord PuzzlePackService::_getGroup(int groupId) { return DatabaseService::GetGroup(groupId); }

int PuzzlePackService::_getSolvedProblemsCount(int groupId) { return DatabaseService::GetSolvedProblemsCount(groupId); }

int PuzzlePackService::_getSolvedUnaidedCount(int groupId) { return DatabaseService::GetSolvedUnaidedCount(groupId); }

int PuzzlePackService::_getSolvedFirstTryCount(int groupId) { return DatabaseService::GetSolvedFirstTryCount(groupId); }

void PuzzlePackService::_showGroupContents(PackRow& row, int groupId) {
    NavigationService::ShowGroupContents(std::make_shared<GroupContentsVM>(row, groupId));
}

} // namespace zodi
