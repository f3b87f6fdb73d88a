/*
 * Checks that Global adds up the counts of its five packs without overflowing, using a pack
 * service that returns the same counts for every group.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/Global.h"
#include "core/PackService.h"

namespace zodi {
namespace {

// Packs whose counts are whatever a file says.
class FixedPacks : public PackService {
public:
    FixedPacks(int problems, int solved) : _problems(problems), _solved(solved) {}

protected:
    GroupRecord _getGroup(int groupId) override { return {groupId, "Pack", _problems}; }
    int _getSolvedProblemsCount(int) override { return _solved; }
    int _getSolvedUnaidedCount(int) override { return 0; }
    int _getSolvedFirstTryCount(int) override { return 0; }
    void _showGroupContents(PackRow&, int) override {}

private:
    int _problems;
    int _solved;
};

TEST(Global, TotalsStopAtTheLargestCount) {
    constexpr int most = std::numeric_limits<int>::max();
    // Five times 2,000,000,000 exceeds the int range, so the total stays at the largest int.
    // Negative counts give 0.
    const struct {
        int Problems, Solved;
        int Total, TotalSolved;
    } cases[] = {
        {999, 7, 5 * 999, 5 * 7},
        {2'000'000'000, 0, most, 0},
        {most, most, most, most},
        {-5, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Problems);
        // Has to come before Global is built, since its totals are taken from the registered
        // service.
        PackService::Initialize(std::make_shared<FixedPacks>(c.Problems, c.Solved));
        Global global;
        EXPECT_EQ(global.TotalProblems, c.Total);
        EXPECT_EQ(global.TotalProblemsSolved.Value(), c.TotalSolved);
    }
    // The service is static and would otherwise outlast this test.
    PackService::Initialize(nullptr);
}

} // namespace
} // namespace zodi
