/*
 * Answers the packs screen's questions straight from the database, keeping nothing between calls,
 * and opens a pack's page on request.
 */
#include "puzzles/PuzzlePackService.h"

#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "puzzles/GroupContentsVM.h"

namespace zodi {

GroupRecord PuzzlePackService::_getGroup(int groupId) {
    // Takes two queries: the record first, then a count that overwrites one of its fields.
    GroupRecord group = DatabaseService::GetGroup(groupId);
    // What the packs screen counts are the problems there are, should the stored count differ.
    group.ProblemsCount = DatabaseService::GetProblemsCount(groupId);
    return group;
}

int PuzzlePackService::_getSolvedProblemsCount(int groupId) { return DatabaseService::GetSolvedProblemsCount(groupId); }

int PuzzlePackService::_getSolvedUnaidedCount(int groupId) { return DatabaseService::GetSolvedUnaidedCount(groupId); }

int PuzzlePackService::_getSolvedFirstTryCount(int groupId) { return DatabaseService::GetSolvedFirstTryCount(groupId); }

void PuzzlePackService::_showGroupContents(PackRow& row, int groupId) {
    // Held by a shared pointer, so the page can outlive this call.
    NavigationService::ShowGroupContents(std::make_shared<GroupContentsVM>(row, groupId));
}

} // namespace zodi
