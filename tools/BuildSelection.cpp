#include "tools/BuildSelection.h"

#include <algorithm>
#include <tuple>

#include "board/Twins.h"
#include "database/DatabaseService.h"

namespace zodi::tool::build {

namespace {

// Generated problems whose key promotes to a queen make at most this share, in per cent, of a
// pack's generated problems: the move anyone tries first.
constexpr int kQueenKeyPercent = 3;
// A solution text stands at most this often among a pack's game problems.
constexpr int kSolutionRepeats = 2;
// Forced checks (a checking key that leaves a single reply) make at most one problem in this many.
constexpr int kForcedCheckShare = 4;
// A pack's first page: it holds neither a forced check nor a queen promotion key.
constexpr std::size_t kOpeningProblems = kProblemsPerPage;

// Easier first by the rating, then in file order.
bool Easier(const SourceProblem* a, const SourceProblem* b) {
    return std::tie(a->Facts.Rating, a->Order) < std::tie(b->Facts.Rating, b->Order);
}

// A pack in rating order, except that its first page opens with play: no forced check and no key that
// promotes to a queen among the first kOpeningProblems (those come at the head of the rest).
void OrderPack(std::vector<const SourceProblem*>& pack) {
    std::sort(pack.begin(), pack.end(), Easier);
    const auto opens = [](const SourceProblem* p) { return !p->Facts.ForcedCheck && !p->Facts.QueenKey; };
    std::vector<const SourceProblem*> opening, rest;
    for (const SourceProblem* problem : pack)
        (opening.size() < kOpeningProblems && opens(problem) ? opening : rest).push_back(problem);
    pack = std::move(opening);
    pack.insert(pack.end(), rest.begin(), rest.end());
}

const char* KindName(Kind kind) { return OriginName(kind); }

// Game problems in the order a pack takes them: a quiet key, then a capturing one, then a check;
// then more replies to the key (up to four); then higher ratings.
bool PreferredGame(const SourceProblem* a, const SourceProblem* b) {
    const auto rank = [](const SourceProblem* p) {
        return std::make_tuple(-p->Facts.KeyKind, -std::min(p->Facts.Defences, 4), -p->Origin.Rating, p->Order);
    };
    return rank(a) < rank(b);
}

// Game problems for a pack: in the order preferred, no solution text more than kSolutionRepeats
// times. The forced checks come apart, for the pack to take as its share allows.
struct GameChoice {
    std::vector<const SourceProblem*> Others, ForcedChecks;
};

GameChoice PickGames(std::vector<const SourceProblem*> games, std::map<std::string, int>& unused,
                     const std::string& pack) {
    std::sort(games.begin(), games.end(), PreferredGame);
    std::map<std::string, int> repeats;
    GameChoice choice;
    for (const SourceProblem* game : games) {
        if (++repeats[game->Solution] > kSolutionRepeats) {
            ++unused["game: pack " + pack + ", solution shown twice already"];
            continue;
        }
        (game->Facts.ForcedCheck ? choice.ForcedChecks : choice.Others).push_back(game);
    }
    return choice;
}

// The first pack whose range holds that many pieces and that has room, else the first whose range
// holds them; 0 for none.
int PackFor(int pieces, const std::array<std::size_t, kPacks + 1>& assigned) {
    int full = 0;
    for (const PackDefinition& pack : kPackDefinitions) {
        if (pieces < pack.MinPieces || pieces > pack.MaxPieces)
            continue;
        if (assigned[pack.Id] < static_cast<std::size_t>(DatabaseService::MaxProblemsPerGroup))
            return pack.Id;
        if (!full)
            full = pack.Id;
    }
    return full;
}

// Takes problems from the list while the pack has room; counts the rest as unused.
void TakeWhileRoom(std::vector<const SourceProblem*>& pack, const std::vector<const SourceProblem*>& from,
                   std::size_t room, const std::string& why, std::map<std::string, int>& unused) {
    for (const SourceProblem* problem : from) {
        if (pack.size() < room)
            pack.push_back(problem);
        else
            ++unused[why];
    }
}

// A pack from its candidates by kind: the composed problems, the games that fit, then the generated
// problems that fit, queen promotion keys and forced checks up to their shares; easiest first.
std::vector<const SourceProblem*> FillPack(const std::array<std::vector<const SourceProblem*>, 3>& candidates,
                                           const std::string& name, std::map<std::string, int>& unused) {
    const std::size_t capacity = DatabaseService::MaxProblemsPerGroup;
    const auto& [composed, game, generated] = candidates;
    std::vector<const SourceProblem*> pack;
    TakeWhileRoom(pack, composed, capacity, "composed: pack " + name + " full", unused);
    const GameChoice games = PickGames(game, unused, name);
    TakeWhileRoom(pack, games.Others, capacity, "game: pack " + name + " full", unused);
    std::vector<const SourceProblem*> quiet, queens;
    for (const SourceProblem* problem : generated)
        (problem->Facts.QueenKey ? queens : quiet).push_back(problem);
    TakeWhileRoom(pack, quiet, capacity, "generated: pack " + name + " full", unused);
    const auto made = static_cast<int>(
        std::count_if(pack.begin(), pack.end(), [](const SourceProblem* p) { return p->Type == Kind::Generated; }));
    int taken = 0;
    for (const SourceProblem* problem : queens) {
        if (pack.size() < capacity && 100 * (taken + 1) <= kQueenKeyPercent * (made + taken + 1)) {
            pack.push_back(problem);
            ++taken;
        } else {
            ++unused["generated: pack " + name + ", queen promotion keys make " + std::to_string(kQueenKeyPercent) +
                     " % of its generated problems"];
        }
    }
    const auto forced = [&]() {
        return std::count_if(pack.begin(), pack.end(), [](const SourceProblem* p) { return p->Facts.ForcedCheck; });
    };
    for (const SourceProblem* problem : games.ForcedChecks) {
        if (pack.size() < capacity && (forced() + 1) * kForcedCheckShare <= static_cast<long>(pack.size() + 1))
            pack.push_back(problem);
        else
            ++unused["game: pack " + name + ", forced checks make a quarter of it"];
    }
    OrderPack(pack);
    return pack;
}

} // namespace

Selection Select(const std::vector<SourceProblem>& problems) {
    Selection selection;
    ProblemFilter distinct;
    std::array<std::array<std::vector<const SourceProblem*>, 3>, kPacks + 1> candidates;
    std::array<std::size_t, kPacks + 1> assigned{};
    for (const SourceProblem& problem : problems) {
        const std::string kind = KindName(problem.Type);
        if (!problem.Rejection.empty()) {
            ++selection.Rejections[kind + ": " + problem.Rejection];
            if (problem.Illegal)
                selection.Illegal.push_back(problem.Where + ": " + problem.Rejection);
            continue;
        }
        const int pack = PackFor(problem.Pieces, assigned);
        if (!pack) {
            ++selection.Rejections[kind + ": fits no pack (" + std::to_string(problem.Pieces) + " pieces)"];
            continue;
        }
        if (problem.Type == Kind::Generated && !problem.PlayFault.empty()) {
            ++selection.Rejections[kind + ": " + problem.PlayFault];
            continue;
        }
        if (const std::string repeat = distinct.Admit(problem.Fen, problem.Solution, problem.Type != Kind::Generated);
            !repeat.empty()) {
            ++selection.Rejections[kind + ": " + repeat];
            continue;
        }
        ++assigned[pack];
        candidates[pack][static_cast<int>(problem.Type)].push_back(&problem);
    }

    for (int pack = 1; pack <= kPacks; ++pack)
        selection.Packs[pack] = FillPack(candidates[pack], std::to_string(pack), selection.Unused);
    return selection;
}

} // namespace zodi::tool::build
