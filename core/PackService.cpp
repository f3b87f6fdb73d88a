/*
 * Routes the pack queries and the browser request through Installed(), which checks that there is
 * an implementation before its matching virtual method is called.
 */
#include "core/PackService.h"

#include "core/Errors.h"

namespace zodi {

// Passing null removes the implementation; the entry points throw from then on.
void PackService::Initialize(std::shared_ptr<PackService> instance) { _instance = std::move(instance); }

PackService& PackService::Installed() {
    if (!_instance)
        throw InvalidOperationException("PackService has no installed implementation.");
    return *_instance;
}

GroupRecord PackService::GetGroup(int groupId) { return Installed()._getGroup(groupId); }

int PackService::GetSolvedProblemsCount(int groupId) { return Installed()._getSolvedProblemsCount(groupId); }

int PackService::GetSolvedUnaidedCount(int groupId) { return Installed()._getSolvedUnaidedCount(groupId); }

int PackService::GetSolvedFirstTryCount(int groupId) { return Installed()._getSolvedFirstTryCount(groupId); }

void PackService::ShowGroupContents(PackRow& row, int groupId) { Installed()._showGroupContents(row, groupId); }

} // namespace zodi
