#pragma once
// Finds every problem of few units: each material set of the piece range (White with at least one
// unit besides his king, pawns off the first and last ranks), each position of it once up to the
// board's symmetries (the eight without pawns, the mirror of the files with them), every unit at
// most `Radius` files and ranks from the black king. The positions go through the quick screen
// (tools/QuickMate.h), then the generator's own tests (Generator::Examine); a problem repeating an
// earlier one's family or solution text is dropped (board/Twins.h).
//
// The work is cut into jobs, one per material set and square of the black king, in a fixed order;
// the problems come out in that order whatever the thread count. Candidate numbers count the
// positions in that order.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/Generator.h"

namespace zodi::tool {

struct SearchSettings {
    int MinPieces = 4;
    int MaxPieces = 5;
    int Radius = 7;
    std::string Material; // only this set of units besides the kings, as FEN letters ("QP", "Rp"); empty for all
    int Jobs = 0;         // search only the first this many jobs; 0 for all
    int Threads = 1;
};

// How many positions met each test, in the order they are tested.
struct SearchCounts {
    std::uint64_t Positions = 0;   // placed, one of each family of symmetric positions
    std::uint64_t Legal = 0;       // Black not in check
    std::uint64_t NoMateInOne = 0; // ... and no mate in one
    std::uint64_t MateInTwo = 0;   // ... a mate in two
    std::uint64_t OneKey = 0;      // ... with a single key
    std::uint64_t QuietKey = 0;    // ... that neither captures nor checks, two replies or more
    std::uint64_t Economical = 0;  // ... every unit with a part
    std::uint64_t Play = 0;        // ... one threat at most, two variations or more
    std::uint64_t Confirmed = 0;   // ... passed the generator's tests on the main board
    std::uint64_t Distinct = 0;    // ... and repeat no earlier problem
    SearchCounts& operator+=(const SearchCounts& other);
};

struct SearchProgress {
    int JobsDone = 0, Jobs = 0;
    SearchCounts Counts;
};

struct SearchResult {
    std::vector<GeneratedProblem> Problems;
    SearchCounts Counts;
    int Jobs = 0; // jobs searched: all, or when stopped the first this many
};

// The number of jobs of a full search with these settings.
[[nodiscard]] int SearchJobs(const SearchSettings& settings);

// Runs the search; `progress` is called after each job from a worker thread, under a lock. When `stop`
// is set, the jobs not yet begun are left: the result is that of the jobs finished in a row from the
// first, as a search of that many jobs finds it.
[[nodiscard]] SearchResult Search(const SearchSettings& settings,
                                  const std::function<void(const SearchProgress&)>& progress = {},
                                  const std::atomic<bool>* stop = nullptr);

} // namespace zodi::tool
