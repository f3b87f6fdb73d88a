/*
 * Enumerates positions in two phases, one parallel and one sequential. Jobs turns the settings
 * into a fixed list, and each worker runs its own Placer on one entry: Place recurses unit by
 * unit, Examine tests each full board, and a JobResult comes back with candidate numbers local to
 * that job. Workers share just the finished flags and the progress totals, both under a mutex.
 * Search then merges the results in job order on its own thread, because duplicate filtering and
 * global candidate numbers both depend on what came before.
 */
#include "tools/Search.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "board/Twins.h"
#include "tools/Parallel.h"
#include "tools/QuickMate.h"

namespace zodi::tool {

namespace {

constexpr char kKinds[] = {'P', 'N', 'B', 'R', 'Q'};

// The units besides the kings: White's and Black's, each as FEN letters in kind order.
struct MaterialSet {
    std::string White, Black;
    [[nodiscard]] bool Pawns() const {
        return White.find('P') != std::string::npos || Black.find('p') != std::string::npos;
    }
};

// Every choice of `count` kinds, repeats allowed, in kind order.
void Choose(int count, int from, std::string& chosen, bool black, std::vector<std::string>& out) {
    // A count of 0 still yields one entry, the empty string, so a Black side with a bare king
    // gives MaterialSets one set per white choice instead of none.
    if (count == 0) {
        out.push_back(chosen);
        return;
    }
    for (int k = from; k < 5; ++k) {
        chosen.push_back(black ? static_cast<char>(kKinds[k] - 'A' + 'a') : kKinds[k]);
        // Passing k rather than k + 1 allows repeats while keeping kind order, so "NN" and "NB"
        // appear but "BN" does not. Placer relies on this to find equal units side by side.
        Choose(count - 1, k, chosen, black, out);
        chosen.pop_back();
    }
}

std::vector<MaterialSet> MaterialSets(int minPieces, int maxPieces) {
    std::vector<MaterialSet> sets;
    for (int pieces = minPieces; pieces <= maxPieces; ++pieces) {
        // The piece range counts both kings. With 4 pieces there are 2 others: White takes both
        // (15 sets), then one each (5 x 5 = 25), 40 sets in all.
        const int others = pieces - 2;
        for (int white = others; white >= 1; --white) {
            std::vector<std::string> whites, blacks;
            std::string chosen;
            Choose(white, 0, chosen, false, whites);
            Choose(others - white, 0, chosen, true, blacks);
            for (const std::string& w : whites)
                for (const std::string& b : blacks)
                    sets.push_back({w, b});
        }
    }
    return sets;
}

int Distance(int a, int b) { return std::max(std::abs(a / 8 - b / 8), std::abs(a % 8 - b % 8)); }

// The squares of the black king that stand for all: without pawns a1-d1-d4 (one of each orbit of the
// eight symmetries), with pawns the files a-d.
std::vector<int> KingSquares(bool pawns) {
    // Gives 10 squares without pawns and 32 with them.
    std::vector<int> squares;
    for (int s = 0; s < 64; ++s) {
        const int file = s % 8, rank = s / 8;
        if (pawns ? file < 4 : file < 4 && rank <= file)
            squares.push_back(s);
    }
    return squares;
}

struct Job {
    MaterialSet Material;
    int BlackKing = 0;
};

std::string Sorted(std::string units) {
    std::sort(units.begin(), units.end());
    return units;
}

std::vector<Job> Jobs(const SearchSettings& settings) {
    std::vector<Job> jobs;
    for (const MaterialSet& material : MaterialSets(settings.MinPieces, settings.MaxPieces))
        for (int king : KingSquares(material.Pawns()))
            if (settings.Material.empty() || Sorted(settings.Material) == Sorted(material.White + material.Black))
                jobs.push_back({material, king});
    // The cut comes after the material filter and keeps a prefix, so the remaining jobs have the
    // same order and candidate numbers as in a full search.
    if (settings.Jobs > 0 && settings.Jobs < static_cast<int>(jobs.size()))
        jobs.resize(settings.Jobs);
    return jobs;
}

// The position reflected in the a1-h8 diagonal.
std::array<char, 64> Transposed(const std::array<char, 64>& squares) {
    std::array<char, 64> out{};
    for (int s = 0; s < 64; ++s)
        out[(s % 8) * 8 + s / 8] = squares[s];
    return out;
}

struct JobResult {
    std::vector<GeneratedProblem> Problems; // candidate numbers counted within the job
    SearchCounts Counts;
};

// Places the units one after another on the squares near the black king; a unit like the one
// before it goes on a later square, so that each position comes once.
class Placer {
public:
    // The job is held by reference and must outlive the Placer. The near squares are gathered in
    // ascending order, which the ordering of equal units in Place needs.
    Placer(const Job& job, int radius) : _job(job) {
        for (int s = 0; s < 64; ++s)
            if (s != job.BlackKing && Distance(s, job.BlackKing) <= radius)
                _near.push_back(s);
        _units = "K" + job.Material.White + job.Material.Black;
        _squares.Squares[job.BlackKing] = 'k';
        // On the diagonal the position and its reflection in it both stand for the family.
        _diagonal = !job.Material.Pawns() && job.BlackKing % 8 == job.BlackKing / 8;
    }

    JobResult Run() {
        Place(0, -1);
        return std::move(_result);
    }

private:
    // Depth-first placement: `previous` is the square of the unit placed just before, and 0 marks
    // an empty square. The white king is first in the list, so a square next to the black king is
    // ruled out before any other unit is tried.
    void Place(std::size_t unit, int previous) {
        if (unit == _units.size()) {
            Examine();
            return;
        }
        const char letter = _units[unit];
        // Two rooks on a1 and h1 are reached as a1 then h1, never the reverse. Unit 1 needs no
        // check, since the unit before it is the king.
        const bool sameAsBefore = unit > 1 && _units[unit - 1] == letter;
        for (int s : _near) {
            if (_squares.Squares[s] || (sameAsBefore && s <= previous))
                continue;
            if ((letter == 'P' || letter == 'p') && (s / 8 == 0 || s / 8 == 7))
                continue;
            if (letter == 'K' && Distance(s, _job.BlackKing) < 2)
                continue;
            _squares.Squares[s] = letter;
            Place(unit + 1, s);
            // Empties the square again so that the next choice starts from the same board.
            _squares.Squares[s] = 0;
        }
    }

    void Examine() {
        if (_diagonal) {
            const std::array<char, 64> reflected = Transposed(_squares.Squares);
            // Of a mirrored pair only the lexicographically smaller board goes on; a board equal
            // to its own reflection is kept. The reflection fixes the black king and keeps
            // distances to it, so the partner is also among the placements. Dropped boards use up
            // no candidate number.
            if (reflected < _squares.Squares)
                return;
        }
        const std::uint64_t candidate = _result.Counts.Positions++;
        SearchCounts& c = _result.Counts;
        const QuickVerdict verdict = QuickScreen(_squares.Squares);
        // The verdicts name the first test failed, in the order tested: count the ones passed.
        std::uint64_t* const passed[] = {&c.Legal,    &c.NoMateInOne, &c.MateInTwo, &c.OneKey,
                                         &c.QuietKey, &c.Economical,  &c.Play};
        // The verdict's enum value is the number of tests passed: NoMate is 2, so Legal and
        // NoMateInOne go up, and Problem is 7, which raises all seven. The array must therefore
        // stay in step with the order of QuickVerdict.
        for (int test = 0; test < static_cast<int>(verdict); ++test)
            ++*passed[test];
        if (verdict != QuickVerdict::Problem)
            return;
        if (std::optional<GeneratedProblem> problem = Generator::Examine(_squares, candidate)) {
            ++c.Confirmed;
            _result.Problems.push_back(std::move(*problem));
        }
    }

    const Job& _job;
    std::vector<int> _near;
    std::string _units;
    FenSquares _squares;
    bool _diagonal = false;
    JobResult _result;
};

} // namespace

// A new counter has to be added here too, or it is lost from both the progress and the final
// totals.
SearchCounts& SearchCounts::operator+=(const SearchCounts& o) {
    Positions += o.Positions;
    Legal += o.Legal;
    NoMateInOne += o.NoMateInOne;
    MateInTwo += o.MateInTwo;
    OneKey += o.OneKey;
    QuietKey += o.QuietKey;
    Economical += o.Economical;
    Play += o.Play;
    Confirmed += o.Confirmed;
    Distinct += o.Distinct;
    return *this;
}

int SearchJobs(const SearchSettings& settings) {
    SearchSettings all = settings;
    all.Jobs = 0;
    return static_cast<int>(Jobs(all).size());
}

SearchResult Search(const SearchSettings& settings, const std::function<void(const SearchProgress&)>& progress,
                    const std::atomic<bool>* stop) {
    if (settings.MinPieces < 3 || settings.MaxPieces > 5 || settings.MinPieces > settings.MaxPieces)
        throw std::invalid_argument("pieces must be a range MIN-MAX within 3-5");
    if (settings.Radius < 1 || settings.Radius > 7)
        throw std::invalid_argument("radius must be between 1 and 7");
    const std::vector<Job> jobs = Jobs(settings);
    if (jobs.empty())
        throw std::invalid_argument("no material set of " + std::to_string(settings.MinPieces) + "-" +
                                    std::to_string(settings.MaxPieces) + " units is " + settings.Material);
    std::vector<JobResult> results(jobs.size());
    std::vector<char> finished(jobs.size(), 0);
    std::mutex mutex;
    SearchProgress done;
    done.Jobs = static_cast<int>(jobs.size());
    Parallel(jobs.size(), std::max(1, settings.Threads), [&](std::size_t i) {
        // The flag is read only before a job starts, so a running job is completed and still
        // counts.
        if (stop && *stop)
            return;
        results[i] = Placer(jobs[i], settings.Radius).Run();
        // The callback runs while this lock is held, so calls never overlap, but a slow one holds
        // up other workers that finish. Distinct is still 0 in these totals, as it is counted in
        // the merge below.
        std::lock_guard lock(mutex);
        finished[i] = 1;
        ++done.JobsDone;
        done.Counts += results[i].Counts;
        if (progress)
            progress(done);
    });

    SearchResult result;
    // Stops at the first gap: if jobs 0, 1 and 3 finished, this is 2 and job 3 is discarded,
    // though progress had counted it.
    result.Jobs = static_cast<int>(std::find(finished.begin(), finished.end(), 0) - finished.begin());
    ProblemFilter kept;
    std::uint64_t offset = 0;
    for (int i = 0; i < result.Jobs; ++i) {
        JobResult& job = results[i];
        for (GeneratedProblem& problem : job.Problems) {
            // Local numbers become global ones: if the first job counted 100 positions, candidate
            // 7 of the second becomes 107.
            problem.Candidate += offset;
            if (kept.Admit(problem.Fen, problem.Solution).empty()) {
                // Has to be counted before the job's totals are added to the result below.
                ++job.Counts.Distinct;
                result.Problems.push_back(std::move(problem));
            }
        }
        offset += job.Counts.Positions;
        result.Counts += job.Counts;
    }
    return result;
}

} // namespace zodi::tool
