#pragma once
// Application-wide state: the five mate-in-2 packs with their solved counters, the running totals
// and the page size of the pack browser.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PackDefinitions.h"
#include "core/Prop.h"
#include "database/GroupRecord.h"

namespace zodi {

enum class PgnChessPiece : std::int32_t;

// One pack as the packs screen shows it.
class PackRow {
public:
    Prop<int> SolvedProblemsCount{0};
    // Of those, solved without the solution display.
    Prop<int> SolvedUnaidedCount{0};
    // Of those, solved at the first try.
    Prop<int> SolvedFirstTryCount{0};
    // Opens the pack's contents page.
    std::function<void(PackRow& row)> SelectCommand;
    int Index = 0;
    std::string SelectTitle;
    std::string Description;
    zodi::GroupRecord GroupRecord;
    std::string PreviewSource;
};

class Global {
public:
    // Reads the five packs and their solved counts through DatabaseService.
    Global();
    ~Global();
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    Prop<int> TotalProblemsSolved{0};
    // The one object; null before it is built and after it is gone.
    static inline Global* Instance = nullptr;
    // Pack k is row k - 1.
    std::vector<std::unique_ptr<PackRow>> PackRows;
    int TotalProblems = 0;
    int PaginationSize = kProblemsPerPage;

    // The symbol of a piece kind that a hint names ("\u265E" for Knight; the rook is the outline
    // "\u2656"); any other value is out of range. Defined with the piece kinds, in notation/enums.
    [[nodiscard]] static std::string ToString(PgnChessPiece piece);

    // Adds a first-time solution of a problem of pack groupId to the counters.
    void CountSolution(int groupId);

private:
    void AddRow(int index, const std::string& title, const std::string& description);
};

} // namespace zodi
