/*
 * Builds one row per entry of the pack table from what PackService returns, then sums the rows
 * into the application totals. PackService must therefore have its implementation installed before
 * a Global is constructed. Afterwards CountSolution raises the counters in memory without reading
 * them again.
 */
#include "core/Global.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/PackDefinitions.h"
#include "core/PackService.h"
#include "core/ProblemId.h"

namespace zodi {

Global::Global() {
    Instance = this;
    try {
        for (const PackDefinition& pack : kPackDefinitions)
            AddRow(pack.Id, pack.Title, pack.Range);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the pointer has to be cleared
        // here.
        Instance = nullptr; // no half-built globals
        throw;
    }
    // Counts read from a file may be anything: the sums stop at the largest int.
    std::int64_t solved = 0;
    std::int64_t total = 0;
    for (const auto& row : PackRows) {
        solved += std::max(0, row->SolvedProblemsCount.Value());
        total += std::max(0, row->GroupRecord.ProblemsCount);
    }
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    TotalProblemsSolved.SetValue(static_cast<int>(std::min(solved, most)));
    TotalProblems = static_cast<int>(std::min(total, most));
}

Global::~Global() {
    // A newer Global may have replaced Instance; the older one must not clear it.
    if (Instance == this)
        Instance = nullptr;
}

void Global::AddRow(int index, const std::string& title, const std::string& description) {
    auto row = std::make_unique<PackRow>();
    row->GroupRecord = PackService::GetGroup(index);
    row->SolvedProblemsCount.SetValue(PackService::GetSolvedProblemsCount(index));
    row->SolvedUnaidedCount.SetValue(PackService::GetSolvedUnaidedCount(index));
    row->SolvedFirstTryCount.SetValue(PackService::GetSolvedFirstTryCount(index));
    row->Index = index;
    row->SelectTitle = title;
    row->Description = description;
    // For pack 3 the Id is 3001, so the path ends in 3001.jpg.
    row->PreviewSource = "Graphics/mateIn2Snaps/" + std::to_string(ProblemId{index, 1}.Value()) + ".jpg";
    row->SelectCommand = [index](PackRow& r) { PackService::ShowGroupContents(r, index); };
    PackRows.push_back(std::move(row));
}

void Global::CountSolution(int groupId) {
    // Rows follow the table's order, Ids 1 to 5, so pack 1 is row 0. An Id outside the rows still
    // raises the total below.
    if (groupId >= 1 && groupId <= static_cast<int>(PackRows.size())) {
        Prop<int>& count = PackRows[groupId - 1]->SolvedProblemsCount;
        count.SetValue(count.Value() + 1);
    }
    TotalProblemsSolved.SetValue(TotalProblemsSolved.Value() + 1);
}

} // namespace zodi
