#pragma once
// What the globals need of the layers above core: each pack's row and solved counts from the problem
// database, and the pack contents browser that a pack row opens. The puzzles layer holds both and
// registers the one implementation at start-up (PuzzlePackService), as the host does for the other
// facades.

#include <memory>

#include "database/GroupRecord.h"

namespace zodi {

class PackRow;

class PackService {
public:
    virtual ~PackService() = default;

    static void Initialize(std::shared_ptr<PackService> instance);

    // The entry points need an installed implementation (InvalidOperationException otherwise).
    [[nodiscard]] static GroupRecord GetGroup(int groupId);
    [[nodiscard]] static int GetSolvedProblemsCount(int groupId);
    [[nodiscard]] static int GetSolvedUnaidedCount(int groupId);
    [[nodiscard]] static int GetSolvedFirstTryCount(int groupId);
    // Creates a contents browser for the row (pack groupId) and shows it.
    static void ShowGroupContents(PackRow& row, int groupId);

protected:
    virtual GroupRecord _getGroup(int groupId) = 0;
    virtual int _getSolvedProblemsCount(int groupId) = 0;
    virtual int _getSolvedUnaidedCount(int groupId) = 0;
    virtual int _getSolvedFirstTryCount(int groupId) = 0;
    virtual void _showGroupContents(PackRow& row, int groupId) = 0;

private:
    static PackService& Installed();
    static inline std::shared_ptr<PackService> _instance;
};

} // namespace zodi
