#include "puzzles/GroupContentsVM.h"

#include "core/Global.h"
#include "core/NavigationService.h"
#include "database/DatabaseService.h"

namespace zodi {

namespace {

int PaginationSize() { return Global::Instance ? Global::Instance->PaginationSize : 18; }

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
    // As many pages as the problems fill, at least one.
    const int size = PaginationSize();
    const int count = row.GroupRecord.ProblemsCount;
    TotalPages.SetValue(count <= 0 ? 1 : (count + size - 1) / size);
    Index.SetValue(DatabaseService::GetFirstUnsolvedPaginationIndex(GroupId, size) + 1);
    LoadProblems();
}

GroupContentsVM::~GroupContentsVM() {
    if (Instance == this)
        Instance = nullptr;
}

void GroupContentsVM::LoadProblems() {
    if (Index.Value() <= 0)
        Index.SetValue(1);
    if (TotalPages.Value() < Index.Value())
        Index.SetValue(TotalPages.Value());
    std::vector<PgnModel> problems = DatabaseService::GetGroupProblems(GroupId, Index.Value() - 1, PaginationSize());
    VisibleProblems.clear();
    for (PgnModel& problem : problems)
        VisibleProblems.push_back(std::make_shared<PgnModel>(std::move(problem)));
    Instance = this;
    if (RenderProblems)
        RenderProblems(VisibleProblems);
}

void GroupContentsVM::TrySetSolved(int id, bool unaided) {
    for (const auto& problem : VisibleProblems)
        if (problem->Id == id) {
            problem->Solved = true;
            problem->SolvedUnaided = problem->SolvedUnaided || unaided;
            return;
        }
}

} // namespace zodi
