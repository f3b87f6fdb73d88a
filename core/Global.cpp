#include "core/Global.h"

#include "core/Errors.h"
#include "core/NavigationService.h"
#include "core/PackDefinitions.h"
#include "database/DatabaseService.h"
#include "puzzles/GroupContentsVM.h"

namespace zodi {

Global::Global() {
    Instance = this;
    try {
        for (const PackDefinition& pack : kPackDefinitions)
            AddRow(pack.Id, pack.Title, pack.Range);
    } catch (...) {
        Instance = nullptr; // no half-built globals
        throw;
    }
    int solved = 0;
    int total = 0;
    for (const auto& row : PackRows) {
        solved += row->SolvedProblemsCount.Value();
        total += row->GroupRecord.ProblemsCount;
    }
    TotalProblemsSolved.SetValue(solved);
    TotalProblems = total;
}

Global::~Global() {
    if (Instance == this)
        Instance = nullptr;
}

void Global::AddRow(int index, const std::string& title, const std::string& description) {
    auto row = std::make_unique<PackRow>();
    row->GroupRecord = DatabaseService::GetGroup(index);
    row->SolvedProblemsCount.SetValue(DatabaseService::GetSolvedProblemsCount(index));
    row->SolvedUnaidedCount.SetValue(DatabaseService::GetSolvedUnaidedCount(index));
    row->Index = index;
    row->SelectTitle = title;
    row->Description = description;
    row->PreviewSource = "Graphics/mateIn2Snaps/" + std::to_string(index * 1000 + 1) + ".jpg";
    row->SelectCommand = [index](PackRow& r) {
        NavigationService::ShowGroupContents(std::make_shared<GroupContentsVM>(r, index));
    };
    PackRows.push_back(std::move(row));
}

void Global::CountSolution(int groupId) {
    if (groupId >= 1 && groupId <= static_cast<int>(PackRows.size())) {
        Prop<int>& count = PackRows[groupId - 1]->SolvedProblemsCount;
        count.SetValue(count.Value() + 1);
    }
    TotalProblemsSolved.SetValue(TotalProblemsSolved.Value() + 1);
}

void Global::RecordSolve(PgnModel& model, int groupId, bool unaided) {
    DatabaseService::SetProblemAsSolved(model.Id, true, unaided);
    if (!unaided || model.SolvedUnaided)
        return;
    model.SolvedUnaided = true;
    if (GroupContentsVM::Instance)
        GroupContentsVM::Instance->TrySetSolved(model.Id, true);
    if (Instance && groupId >= 1 && groupId <= static_cast<int>(Instance->PackRows.size())) {
        Prop<int>& count = Instance->PackRows[groupId - 1]->SolvedUnaidedCount;
        count.SetValue(count.Value() + 1);
    }
}

std::string Global::ToString(PgnChessPiece piece) {
    switch (piece) {
    case PgnChessPiece::King: return "\u265A";
    case PgnChessPiece::Queen: return "\u265B";
    case PgnChessPiece::Rook: return "\u2656";
    case PgnChessPiece::Bishop: return "\u265D";
    case PgnChessPiece::Knight: return "\u265E";
    case PgnChessPiece::Pawn: return "\u265F";
    }
    throw ArgumentOutOfRangeException("piece");
}

} // namespace zodi
