/*
 * Checks how a pack is split into pages, which page opens first, and how the pack rows count and
 * open packs. Each test first stores problems and solved marks in the database, then builds view
 * models on top, since page numbers and counters are worked out from the stored state. Later
 * changes are followed through callbacks and subscriptions, and a subscriber is told the current
 * value at once, so the expected lists begin with it.
 */
#include <gtest/gtest.h>

#include "puzzles/GroupContentsVM.h"
#include "tests/puzzles/MateIn2Fixture.h"

namespace zodi::testing {
namespace {

const char* kFen = "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1";

class PackTest : public MateIn2World {
protected:
    // Pack 1 of `size` problems, the first `solved` of them solved.
    void MakePack(int size, int solved) {
        MakePacks({std::vector<PgnModel>(size, Problem(kFen))});
        // Ids start at 1001, so i runs from 1; with `solved` 0 nothing is marked.
        for (int i = 1; i <= solved; ++i)
            DatabaseService::SetProblemAsSolved(1000 + i, true);
    }
};

TEST_F(PackTest, PagesAndTheOpeningPage) {
    // A page holds 18 problems and the last one may be short: 40 gives 18 + 18 + 4, so 3 pages. An
    // empty pack still has one page. With 18 solved, the first unsolved is the 19th, on page 2;
    // with all solved, page 1 opens.
    const struct {
        int Size;
        int Solved;
        int Pages;
        int OpensOn;
        int Shown;
    } cases[] = {
        {40, 0, 3, 1, 18},  {40, 16, 3, 1, 18}, {40, 17, 3, 1, 18}, // first unsolved 17th, 18th
        {40, 18, 3, 2, 18}, {40, 39, 3, 3, 4},  {40, 40, 3, 1, 18}, // 19th, 40th, none
        {36, 35, 2, 2, 18}, {36, 0, 2, 1, 18},  {0, 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Size << " problems, " << c.Solved << " solved");
        // Run by hand to give each row a new world. Tearing down first keeps the calls paired, as
        // gtest itself makes the first SetUp and the last TearDown.
        TearDown();
        SetUp();
        MakePack(c.Size, c.Solved);
        GroupContentsVM vm(*World->PackRows[0], 1);
        EXPECT_EQ(vm.TotalPages.Value(), c.Pages);
        EXPECT_EQ(vm.Index.Value(), c.OpensOn);
        ASSERT_EQ(vm.VisibleProblems.size(), static_cast<size_t>(c.Shown));
        // An empty or fully solved pack has no unsolved problem to look for.
        if (c.Shown && c.Solved < c.Size) {
            EXPECT_TRUE(std::any_of(vm.VisibleProblems.begin(), vm.VisibleProblems.end(), [](const auto& p) {
                return !p->Solved;
            })) << "the opening page shows the first unsolved problem";
        }
        EXPECT_EQ(GroupContentsVM::Instance, &vm);
    }
}

TEST_F(PackTest, PageCommandsStayWithinThePackAndRenderCopies) {
    MakePack(40, 0);
    GroupContentsVM vm(*World->PackRows[0], 1);
    std::vector<std::vector<std::shared_ptr<PgnModel>>> rendered;
    // Set after construction, so the opening page is not recorded.
    vm.RenderProblems = [&](std::vector<std::shared_ptr<PgnModel>> page) { rendered.push_back(std::move(page)); };
    std::vector<int> indexes;
    vm.Index.Subscribe(this, [&](const int& i) { indexes.push_back(i); });

    vm.PreviousCommand(vm);
    EXPECT_TRUE(rendered.empty()) << "page 1 has no previous page";
    vm.NextCommand(vm);
    vm.NextCommand(vm);
    // The third request comes on the last page, 3, and must neither render nor change the index.
    vm.NextCommand(vm);
    ASSERT_EQ(rendered.size(), 2u);
    EXPECT_EQ(vm.Index.Value(), 3);
    // Page 2 starts after 18 problems, at 1019, and page 3 after 36, at 1037.
    EXPECT_EQ(rendered[0].front()->Id, 1019);
    EXPECT_EQ(rendered[1].front()->Id, 1037);
    EXPECT_EQ(rendered[1].back()->Id, 1040);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), indexes);

    vm.VisibleProblems.clear();
    EXPECT_EQ(rendered[1].size(), 4u) << "the rendered list is a copy";
}

TEST_F(PackTest, TrySetSolvedMarksOnlyTheShownProblem) {
    MakePack(40, 0);
    GroupContentsVM vm(*World->PackRows[0], 1);
    // Page 1 shows 1001 to 1018, so 1030 has no tile to mark.
    vm.TrySetSolved(1030); // on page 2
    EXPECT_TRUE(
        std::none_of(vm.VisibleProblems.begin(), vm.VisibleProblems.end(), [](const auto& p) { return p->Solved; }));
    vm.TrySetSolved(1005);
    EXPECT_TRUE(vm.VisibleProblems[4]->Solved);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 0) << "the page mark is not a database write";
}

TEST_F(PackTest, GlobalCountsPacksAndOpensANewBrowserPerChoice) {
    // Only three packs get problems, yet there are five rows below: packs 4 and 5 are listed with
    // none.
    MakePacks({std::vector<PgnModel>(3, Problem(kFen)), std::vector<PgnModel>(5, Problem(kFen)),
               std::vector<PgnModel>(2, Problem(kFen))});
    for (int id : {2001, 2004})
        DatabaseService::SetProblemAsSolved(id, true);
    Global global;
    EXPECT_EQ(Global::Instance, &global);
    EXPECT_EQ(global.TotalProblems, 10);
    EXPECT_EQ(global.TotalProblemsSolved.Value(), 2);
    ASSERT_EQ(global.PackRows.size(), 5u);
    const PackRow& row = *global.PackRows[1];
    EXPECT_EQ(row.Index, 2);
    EXPECT_EQ(row.SelectTitle, "Pack 2");
    EXPECT_EQ(row.SolvedProblemsCount.Value(), 2);
    EXPECT_EQ(row.GroupRecord.ProblemsCount, 5);
    const char* descriptions[] = {"(4-5 pieces)", "(6-7 pieces)", "(7-8 pieces)", "(9-16 pieces)", "(17 pieces+)"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(global.PackRows[i]->SelectTitle, "Pack " + std::to_string(i + 1));
        EXPECT_EQ(global.PackRows[i]->Description, descriptions[i]);
    }
    EXPECT_EQ(global.PackRows[4]->PreviewSource, "Graphics/mateIn2Snaps/5001.jpg");

    std::vector<std::shared_ptr<GroupContentsVM>> shown;
    NavigationService::Table table;
    table.ShowGroupContents = [&](std::shared_ptr<GroupContentsVM> vm) { shown.push_back(std::move(vm)); };
    NavigationService::Fill(table);
    // Both browsers are kept alive in `shown`, so different addresses prove that the second choice
    // built a new one.
    global.PackRows[1]->SelectCommand(*global.PackRows[1]);
    global.PackRows[1]->SelectCommand(*global.PackRows[1]);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0]->GroupId, 2);
    EXPECT_EQ(shown[0]->PackRow, global.PackRows[1].get());

    // Both counters report into one list, the total with 100 added to tell them apart. Subscribing
    // gives 0 and 100 + 2; the solution in pack 4 then gives 1 and 100 + 3.
    std::vector<int> notified;
    global.PackRows[3]->SolvedProblemsCount.Subscribe(this, [&](const int& v) { notified.push_back(v); });
    global.TotalProblemsSolved.Subscribe(this, [&](const int& v) { notified.push_back(100 + v); });
    global.CountSolution(4);
    EXPECT_EQ((std::vector<int>{0, 102, 1, 103}), notified) << "the pack counter first, then the total";
}

} // namespace
} // namespace zodi::testing
