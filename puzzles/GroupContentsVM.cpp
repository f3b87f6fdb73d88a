/*
 * Pages through the problems of one pack, or through the retry list when GroupId is 0. The page
 * commands change Index and then call LoadProblems, which brings Index into range, reads that page
 * from the database and hands it to RenderProblems. Solved and tried marks go to the loaded copies
 * only, so that the page shown keeps up without another read.
 */
#include "puzzles/GroupContentsVM.h"

#include "core/Global.h"
#include "core/NavigationService.h"
#include "core/ProblemId.h"
#include "database/DatabaseService.h"

namespace zodi {

namespace {

int PaginationSize() { return Global::Instance ? Global::Instance->PaginationSize : kProblemsPerPage; }

// As many pages as the problems fill, at least one.
int PagesFor(int count) {
    const int size = PaginationSize();
    // Rounds up: with 20 to a page, 41 problems give (41 + 19) / 20 = 3 pages, and 40 give 2.
    return count <= 0 ? 1 : (count + size - 1) / size;
}

void Next(GroupContentsVM& vm) {
    if (vm.Index.Value() < vm.TotalPages.Value()) {
        vm.Index.SetValue(vm.Index.Value() + 1);
        vm.LoadProblems();
    }
}

void Previous(GroupContentsVM& vm) {
    if (vm.Index.Value() > 1) {
        vm.Index.SetValue(vm.Index.Value() - 1);
        vm.LoadProblems();
    }
}

void First(GroupContentsVM& vm) {
    if (vm.Index.Value() > 1) {
        vm.Index.SetValue(1);
        vm.LoadProblems();
    }
}

void Last(GroupContentsVM& vm) {
    if (vm.Index.Value() < vm.TotalPages.Value()) {
        vm.Index.SetValue(vm.TotalPages.Value());
        vm.LoadProblems();
    }
}

Task<> OpenProblem(std::shared_ptr<PgnModel> model, int groupId) {
    co_await NavigationService::NavigateToMateIn2(std::move(model), groupId);
}

} // namespace

GroupContentsVM::GroupContentsVM(zodi::PackRow& row, int groupId) {
    NextCommand = Next;
    PreviousCommand = Previous;
    FirstCommand = First;
    LastCommand = Last;
    GroupId = groupId;
    ItemTapped = [groupId](std::shared_ptr<PgnModel> model) { return OpenProblem(std::move(model), groupId); };
    PackRow = &row;
    TotalPages.SetValue(PagesFor(row.GroupRecord.ProblemsCount));
    // The database counts pages from 0, Index from 1; LoadProblems takes the 1 off again.
    Index.SetValue(DatabaseService::GetFirstUnsolvedPaginationIndex(GroupId, PaginationSize()) + 1);
    // RenderProblems cannot be set yet, so this first load only fills VisibleProblems.
    LoadProblems();
}

// GroupId keeps its 0, which is what IsRetry tests. FirstCommand and LastCommand stay empty here,
// so test them before a call.
GroupContentsVM::GroupContentsVM(RetryList) {
    NextCommand = Next;
    PreviousCommand = Previous;
    ItemTapped = [this](std::shared_ptr<PgnModel> model) {
        const int pack = GroupOf(*model);
        return OpenProblem(std::move(model), pack);
    };
    TotalPages.SetValue(PagesFor(DatabaseService::GetRetryCount()));
    LoadProblems();
}

int GroupContentsVM::GroupOf(const PgnModel& problem) const {
    return IsRetry() ? ProblemId::FromValue(problem.Id).Pack : GroupId;
}

GroupContentsVM::~GroupContentsVM() {
    // A newer browser may have loaded a page since; its pointer must stay.
    if (Instance == this)
        Instance = nullptr;
}

void GroupContentsVM::LoadProblems() {
    if (Index.Value() <= 0)
        Index.SetValue(1);
    if (TotalPages.Value() < Index.Value())
        Index.SetValue(TotalPages.Value());
    std::vector<PgnModel> problems =
        IsRetry() ? DatabaseService::GetRetryProblems(Index.Value() - 1, PaginationSize())
                  : DatabaseService::GetGroupProblems(GroupId, Index.Value() - 1, PaginationSize());
    VisibleProblems.clear();
    for (PgnModel& problem : problems)
        VisibleProblems.push_back(std::make_shared<PgnModel>(std::move(problem)));
    // Set before the callback, so that code it runs already finds this browser.
    Instance = this;
    if (RenderProblems)
        RenderProblems(VisibleProblems);
}

void GroupContentsVM::TrySetSolved(int id, bool unaided, bool firstTry) {
    for (const auto& problem : VisibleProblems)
        if (problem->Id == id) {
            problem->Solved = true;
            problem->SolvedUnaided = problem->SolvedUnaided || unaided;
            // FirstTry has three states: empty is not tried, false is tried, true is solved at the
            // first try. Solving again without firstTry keeps an earlier true and turns empty into
            // false.
            problem->FirstTry = firstTry || problem->FirstTry.value_or(false);
            return;
        }
}

void GroupContentsVM::TrySetTried(int id) {
    for (const auto& problem : VisibleProblems)
        if (problem->Id == id) {
            // Only an empty value changes, so a first-try solve is not lost.
            if (!problem->FirstTry)
                problem->FirstTry = false;
            return;
        }
}

} // namespace zodi
