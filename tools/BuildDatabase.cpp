#include "tools/BuildDatabase.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>

#include <SQLiteCpp/SQLiteCpp.h>

#include "board/FenSquares.h"
#include "board/Legality.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "board/Position.h"
#include "board/ProblemRules.h"
#include "board/ProblemTerms.h"
#include "board/Twins.h"
#include "core/Errors.h"
#include "core/PackDefinitions.h"
#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "notation/PgnFenModel.h"
#include "notation/PgnModel.h"
#include "tools/ChessCommands.h"
#include "tools/Parallel.h"
#include "tools/ProblemFigures.h"
#include "tools/ProblemRating.h"

namespace zodi::tool {

namespace {

namespace fs = std::filesystem;

constexpr int kPacks = static_cast<int>(kPackDefinitions.size());
// The fewest problems a pack may hold (index 1 ... 5): pack 1's come from an exhaustive search of
// four and five units; packs 4 and 5 take only so many forced checks.
constexpr std::array<int, kPacks + 1> kPackMinimums = {0, 400, 400, 400, 500, 500};
// Generated problems whose key promotes to a queen make at most this share, in per cent, of a
// pack's generated problems: the move anyone tries first.
constexpr int kQueenKeyPercent = 3;
// A solution text stands at most this often among a pack's game problems.
constexpr int kSolutionRepeats = 2;
// Forced checks (a checking key that leaves a single reply) make at most one problem in this many.
constexpr int kForcedCheckShare = 4;
// A pack's first page: it holds neither a forced check nor a queen promotion key.
constexpr std::size_t kOpeningProblems = kProblemsPerPage;
// The problem set's version, stored as the file's user_version: raise it whenever the problems
// change, so that the application knows a working copy from an older set.
constexpr int kProblemSetVersion = 6;

// Composed problems first, so that a position found in several sources keeps its composer.
using Kind = Origin;

struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SourceProblem {
    Kind Type = Kind::Composed;
    std::string Where; // file:line
    std::string Fen;
    int Pieces = 0;
    ProblemOrigin Origin;
    std::size_t Order = 0; // position among all source lines

    // Filled by the solver.
    std::string Rejection; // empty when the problem is sound
    bool Illegal = false;  // the rejection: the position cannot arise in a game
    std::string Solution;
    ProblemFacts Facts;
    bool RealVariation = false;
    std::string PlayFault; // what a generated problem lacks (board/ProblemRules.h)
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// "Loyd, Samuel; Baird, Edith" -> "Samuel Loyd and Edith Baird".
std::string ComposerNames(const std::string& authors) {
    std::string result;
    std::size_t start = 0;
    while (start <= authors.size()) {
        std::size_t end = authors.find(';', start);
        if (end == std::string::npos)
            end = authors.size();
        std::string name = Trim(authors.substr(start, end - start));
        if (const std::size_t comma = name.find(','); comma != std::string::npos)
            name = Trim(name.substr(comma + 1)) + " " + Trim(name.substr(0, comma));
        if (!name.empty())
            result += (result.empty() ? "" : " and ") + name;
        start = end + 1;
    }
    return result;
}

// A recorded text; the collection writes "None" where nothing was recorded.
std::string Recorded(const std::string& text) {
    std::string value = Trim(text);
    return value == "None" ? std::string() : value;
}

int CountPieces(const PgnFenModel& fen) { return static_cast<int>(fen.Pieces.size()); }

using Columns = std::map<std::string, std::size_t>; // name -> index

// The kind of problems that a header's columns describe; fills the columns.
Kind ReadHeader(const std::vector<std::string>& header, const std::string& where, Columns& column) {
    for (std::size_t i = 0; i < header.size(); ++i)
        column[header[i]] = i;
    const auto has = [&](std::initializer_list<const char*> names) {
        return std::all_of(names.begin(), names.end(), [&](const char* n) { return column.count(n) > 0; });
    };
    if (has({"fen", "pieces", "authors", "source", "date"}))
        return Kind::Composed;
    if (has({"fen", "pieces", "puzzle_id", "rating"}))
        return Kind::Game;
    if (has({"fen", "pieces", "candidate"}))
        return Kind::Generated;
    throw BuildError(where + ": unknown header; expected the columns of composed problems (fen, pieces, "
                             "authors, source, date), of game problems (fen, pieces, puzzle_id, rating) "
                             "or of generated problems (fen, pieces, candidate)");
}

// Counts the pieces of the problem's position, or rejects a well-formed position that no game reaches.
void ReadPosition(SourceProblem& problem) {
    const std::string& where = problem.Where;
    try {
        PgnFenModel fen(problem.Fen);
        fen.AnalyzePieces();
        if (fen.ActiveColor() != "w")
            throw BuildError("White must be to move");
        problem.Pieces = CountPieces(fen);
    } catch (const BuildError& e) {
        throw BuildError(where + ": bad position " + Quote(problem.Fen) + ": " + e.what());
    } catch (const std::exception& e) {
        // A well-formed position that no game reaches is left out like every other such position.
        const FenSquares squares = ReadFenSquares(problem.Fen);
        std::istringstream fields(problem.Fen);
        const bool sixFields = std::distance(std::istream_iterator<std::string>(fields), {}) == 6;
        const std::string fault = squares.Fits && sixFields ? ReachabilityFault(problem.Fen) : std::string();
        if (fault.empty() || !squares.WhiteToMove)
            throw BuildError(where + ": bad position " + Quote(problem.Fen) + ": " + e.what());
        problem.Rejection = "cannot arise in a game: " + fault;
        problem.Illegal = true;
        problem.Pieces = static_cast<int>(64 - std::count(squares.Squares.begin(), squares.Squares.end(), 0));
    }
}

// The origin columns of the problem's kind; a generated problem names the run of its file ("seed 1",
// "search --pieces 5-5 --radius 3").
void ReadOrigin(SourceProblem& problem, const std::function<std::string(const char*)>& field, const std::string& run) {
    const std::string& where = problem.Where;
    switch (problem.Type) {
    case Kind::Composed:
        problem.Origin.Composer = ComposerNames(field("authors"));
        problem.Origin.Source = Recorded(field("source"));
        problem.Origin.Year = Recorded(field("date"));
        if (problem.Origin.Composer.empty())
            throw BuildError(where + ": the composer is missing");
        break;
    case Kind::Game:
        problem.Origin.PuzzleId = Trim(field("puzzle_id"));
        if (problem.Origin.PuzzleId.empty())
            throw BuildError(where + ": the puzzle id is missing");
        try {
            problem.Origin.Rating = ParseInt(field("rating"));
        } catch (const std::exception&) {
            throw BuildError(where + ": rating is not a whole number: " + Quote(field("rating")));
        }
        break;
    case Kind::Generated: try { ParseInt(field("candidate"));
        } catch (const std::exception&) {
            // Candidates beyond 32 bits are fine; only the digits matter.
            const std::string c = Trim(field("candidate"));
            if (c.empty() || c.find_first_not_of("0123456789") != std::string::npos)
                throw BuildError(where + ": candidate is not a whole number: " + Quote(field("candidate")));
        }
        problem.Origin.Source = std::string(ProblemOrigin::kGeneratedSource) + " (" +
                                (run.empty() ? std::string("seed ?") : run) + ", no. " + Trim(field("candidate")) + ")";
        break;
    }
}

// One data line of a source file.
SourceProblem ReadProblem(const std::vector<std::string>& fields, const Columns& column, Kind kind,
                          const std::string& where, const std::string& run) {
    const auto field = [&](const char* n) { return fields[column.at(n)]; };
    SourceProblem problem;
    problem.Type = kind;
    problem.Where = where;
    problem.Fen = Trim(field("fen"));
    ReadPosition(problem);
    int pieces = 0;
    try {
        pieces = ParseInt(field("pieces"));
    } catch (const std::exception&) {
        throw BuildError(where + ": pieces is not a whole number: " + Quote(field("pieces")));
    }
    if (pieces != problem.Pieces)
        throw BuildError(where + ": pieces says " + std::to_string(pieces) + " but the position holds " +
                         std::to_string(problem.Pieces));
    ReadOrigin(problem, field, run);
    return problem;
}

// A tab-separated file: comment lines (one may give the generator's --seed or the search's options),
// a header naming the columns, then one problem a line.
void ReadSource(const fs::path& path, std::vector<SourceProblem>& out) {
    std::ifstream in(path);
    if (!in)
        throw BuildError("cannot read " + path.string());
    const std::string name = path.string();
    std::string line, run;
    std::vector<std::string> header;
    Kind kind = Kind::Composed;
    int lineNumber = 0;
    Columns column;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = name + ":" + std::to_string(lineNumber);
        if (line.empty())
            continue;
        if (line.front() == '#') {
            if (const std::size_t at = line.find("--seed "); at != std::string::npos)
                run = "seed " + Trim(line.substr(at + 7, line.find(' ', at + 7) - at - 7));
            else if (const std::size_t search = line.find("zodi-tool search "); search != std::string::npos)
                run = "search " + Trim(line.substr(search + 17));
            continue;
        }
        const std::vector<std::string> fields = SplitTabs(line);
        if (header.empty()) {
            header = fields;
            kind = ReadHeader(header, where, column);
            continue;
        }
        if (fields.size() != header.size())
            throw BuildError(where + ": expected " + std::to_string(header.size()) + " tab-separated fields, found " +
                             std::to_string(fields.size()));
        out.push_back(ReadProblem(fields, column, kind, where, run));
    }
    if (header.empty())
        throw BuildError(name + ": no header line");
}

// Plays the stored solution the way the puzzle screen does and compares every move's notation.
// Empty when it plays back exactly.
std::string Playback(const std::string& fenText, const std::string& movetext) {
    PgnModel model;
    model.FEN.emplace(fenText);
    model.FEN->AnalyzePieces();
    model.Movetext = movetext;
    model.ResolveMoveText();
    std::vector<const PgnMoveModel*> moves;
    for (const PgnMoveModel& move : model.Moves) {
        moves.push_back(&move);
        if (move.CounterMove)
            moves.push_back(move.CounterMove.get());
    }
    if (moves.size() != 3)
        return "the solution has " + std::to_string(moves.size()) + " half-moves, not 3";
    BoardVM board(BoardVM::Detached{});
    board.Reset();
    board.SetPieces(*model.FEN);
    board.ActivePlayer = PgnPlayer::White;
    for (const PgnMoveModel* move : moves) {
        const HistoryEntry entry = board.MovePiece(*move);
        if (!entry)
            return "the move " + move->Command() + " cannot be played";
        if (entry->PgnCommand != move->Command())
            return "the board writes " + entry->PgnCommand + " for the stored " + move->Command();
    }
    if (board.History.back()->PgnCommand.find('#') == std::string::npos)
        return "the last move does not mate";
    return {};
}

// Solves one position under the board's rules; fills the rejection or the solution and its measures.
void Solve(SourceProblem& problem) {
    if (!problem.Rejection.empty())
        return;
    const ProblemVerdict verdict = ExamineProblem(problem.Fen, true);
    if (!verdict.Fault.empty()) {
        problem.Rejection = verdict.Fault;
        problem.Illegal = verdict.Illegal;
        return;
    }
    problem.Solution = verdict.Solution;
    if (const std::string fault = Playback(problem.Fen, problem.Solution); !fault.empty()) {
        problem.Rejection = "does not play back: " + fault;
        return;
    }
    const ProblemTerms& terms = verdict.Terms;
    problem.Facts = FactsOf(terms, problem.Fen, terms.Solution.Defence->Command, static_cast<Origin>(problem.Type),
                            problem.Origin.Rating);
    problem.RealVariation = terms.RealVariations > 0;
    problem.PlayFault = GeneratedFault(terms);
}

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

std::vector<SourceProblem> ReadSources(const fs::path& data) {
    if (!fs::is_directory(data))
        throw BuildError("no data folder " + data.string());
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        if (entry.is_regular_file() && entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty())
        throw BuildError("no problem sources (*.tsv) in " + data.string());
    std::vector<SourceProblem> problems;
    for (const fs::path& file : files)
        ReadSource(file, problems);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const SourceProblem& a, const SourceProblem& b) { return a.Type < b.Type; });
    for (std::size_t i = 0; i < problems.size(); ++i)
        problems[i].Order = i;
    return problems;
}

struct Selection {
    std::array<std::vector<const SourceProblem*>, kPacks + 1> Packs; // index 1 ... 5
    std::map<std::string, int> Rejections;                           // reason -> count
    std::map<std::string, int> Unused;                               // sound but not shipped
    std::vector<std::string> Illegal;                                // file:line: reason
};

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

// Reads every problem back from the file, checks that its position and solution are the ones solved
// and that the solution plays back on the board; marks each problem, all in one transaction.
std::vector<std::string> Validate(const std::map<std::string, const SourceProblem*>& solved, int threads) {
    const std::vector<PgnModel> stored = DatabaseService::GetNonValidatedProblems();
    std::vector<std::string> faults(stored.size());
    Parallel(stored.size(), threads, [&](std::size_t i) {
        const PgnModel& model = stored[i];
        const auto source = solved.find(model.FEN->Raw());
        std::string fault;
        if (source == solved.end())
            fault = "the position is not one of the sources";
        else if (source->second->Solution != model.Movetext)
            fault = "the solver gives " + source->second->Solution;
        else
            fault = Playback(model.FEN->Raw(), model.Movetext);
        if (!fault.empty())
            faults[i] =
                "problem " + std::to_string(model.Id) + " (" + model.FEN->Raw() + ", " + model.Movetext + "): " + fault;
    });
    std::vector<std::pair<int, bool>> outcomes;
    std::vector<std::string> failures;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        outcomes.emplace_back(stored[i].Id, faults[i].empty());
        if (!faults[i].empty())
            failures.push_back(faults[i]);
    }
    DatabaseService::SetProblemsAsValidated(outcomes);
    return failures;
}

void RemoveFile(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::remove(fs::path(path.string() + "-journal"), ignored);
}

using PackSizes = std::array<int, kPacks + 1>; // index 1 ... 5

// Adds the selected problems pack by pack; returns how many.
std::size_t WritePacks(const Selection& selection) {
    std::size_t added = 0;
    for (int pack = 1; pack <= kPacks; ++pack) {
        std::vector<PgnModel> models;
        std::vector<ProblemOrigin> origins;
        for (const SourceProblem* problem : selection.Packs[pack]) {
            PgnModel model;
            model.FEN.emplace(problem->Fen);
            model.Movetext = problem->Solution;
            model.PiecesCount = problem->Pieces;
            models.push_back(std::move(model));
            origins.push_back(problem->Origin);
            origins.back().Rating = problem->Facts.Rating; // a game's own, else the model's
        }
        added += models.size();
        DatabaseService::AddProblem(kPackDefinitions[pack - 1].Title, models, &origins);
    }
    return added;
}

// The problem counts of the packs as stored, each pack under its own title.
PackSizes ReadPackSizes() {
    PackSizes sizes{};
    for (int pack = 1; pack <= kPacks; ++pack) {
        const GroupRecord group = DatabaseService::GetGroup(pack);
        if (group.Name != kPackDefinitions[pack - 1].Title)
            throw BuildError("pack " + std::to_string(pack) + " is named '" + group.Name + "'");
        sizes[pack] = group.ProblemsCount;
    }
    return sizes;
}

void ValidateAll(const std::map<std::string, const SourceProblem*>& solved, int threads) {
    const std::vector<std::string> failures = Validate(solved, threads);
    if (failures.empty())
        return;
    std::string message = std::to_string(failures.size()) + " problems do not validate:";
    for (std::size_t i = 0; i < failures.size() && i < 20; ++i)
        message += "\n  " + failures[i];
    throw BuildError(message);
}

// One line per pack: where its problems come from, and how many have each quality.
void PrintPacks(std::ostream& out, const Selection& selection, const PackSizes& sizes) {
    const auto percent = [](int part, int whole) { return whole ? (100 * part + whole / 2) / whole : 0; };
    for (int pack = 1; pack <= kPacks; ++pack) {
        int composed = 0, game = 0, generated = 0, variation = 0, zugzwang = 0, checking = 0;
        int lowest = 0, highest = 0;
        for (const SourceProblem* problem : selection.Packs[pack]) {
            (problem->Type == Kind::Composed ? composed : problem->Type == Kind::Game ? game : generated)++;
            variation += problem->RealVariation;
            zugzwang += problem->Facts.Zugzwang;
            checking += problem->Facts.KeyKind == 0;
            if (problem->Type == Kind::Game) {
                lowest = lowest ? std::min(lowest, problem->Origin.Rating) : problem->Origin.Rating;
                highest = std::max(highest, problem->Origin.Rating);
            }
        }
        out << "  " << kPackDefinitions[pack - 1].Title << ": " << sizes[pack] << " problems (" << composed
            << " composed, " << game << " from games";
        if (game)
            out << " rated " << lowest << "-" << highest;
        out << ", " << generated << " generated); real variation " << percent(variation, sizes[pack]) << " %, zugzwang "
            << percent(zugzwang, sizes[pack]) << " %, checking key " << percent(checking, sizes[pack]) << " %\n";
    }
}

// The figures of the problems shipped, in pack order; near-copies among them are counted afresh, in
// the order of the sources, as the selection met them.
void PrintSelectionFigures(std::ostream& out, const Selection& selection) {
    std::vector<const SourceProblem*> shipped;
    for (int pack = 1; pack <= kPacks; ++pack)
        shipped.insert(shipped.end(), selection.Packs[pack].begin(), selection.Packs[pack].end());
    std::vector<const SourceProblem*> bySource = shipped;
    std::sort(bySource.begin(), bySource.end(), [](auto* a, auto* b) { return a->Order < b->Order; });
    CopyFilter copies;
    std::set<const SourceProblem*> repeats;
    for (const SourceProblem* problem : bySource)
        if (copies.Admit(problem->Fen) != Copy::None)
            repeats.insert(problem);
    std::vector<ProblemFacts> facts;
    for (int pack = 1; pack <= kPacks; ++pack)
        for (const SourceProblem* problem : selection.Packs[pack]) {
            facts.push_back(problem->Facts);
            facts.back().Pack = pack;
            facts.back().NearCopy = repeats.count(problem) > 0;
        }
    PrintFigures(out, facts, kPacks);
}

// The reasons for leaving problems out or unused, with their counts, then every illegal position.
void PrintLeftOut(std::ostream& out, const Selection& selection) {
    for (const auto* group : {&selection.Rejections, &selection.Unused}) {
        if (!group->empty())
            out << (group == &selection.Rejections ? "  left out:\n" : "  not needed:\n");
        for (const auto& [reason, count] : *group)
            out << "    " << count << " " << reason << '\n';
    }
    for (const std::string& illegal : selection.Illegal)
        out << "  " << illegal << '\n';
}

void CheckPackMinimums(const PackSizes& sizes) {
    for (int pack = 1; pack <= kPacks; ++pack) {
        const int minimum = kPackMinimums[pack];
        if (sizes[pack] < minimum)
            throw BuildError(std::string(kPackDefinitions[pack - 1].Title) + " holds " + std::to_string(sizes[pack]) +
                             " problems; it needs at least " + std::to_string(minimum));
    }
}

// When each stage of the build ended, in seconds from its start.
struct Stages {
    double Read, Solved, Selected, Written, Validated;
};

std::string SummaryLine(std::size_t sources, std::size_t added, std::size_t kept, int threads, const Stages& at) {
    const auto tenths = [](double s) { return static_cast<int>(s * 10 + 0.5) / 10.0; };
    std::ostringstream out;
    out << "db build: " << sources << " source problems, " << kept << " in the database, problem set version "
        << kProblemSetVersion << " (" << tenths(at.Validated) << " s on " << threads << " threads: read "
        << tenths(at.Read) << ", solve " << tenths(at.Solved - at.Read) << ", select "
        << tenths(at.Selected - at.Solved) << ", write " << tenths(at.Written - at.Selected) << ", validate "
        << tenths(at.Validated - at.Written) << ")";
    if (kept != added)
        out << "; the clean-up removed " << added - kept;
    return out.str();
}

// The summary line and the details on standard output, or the whole report in its file and the summary
// line, naming the file, on standard output.
void WriteReport(const fs::path& file, const std::string& summary, const std::string& details) {
    if (file.empty()) {
        std::cout << summary << '\n' << details;
        return;
    }
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << summary << '\n' << details;
    if (!out.flush())
        throw BuildError("cannot write the report " + file.string());
    std::cout << summary << "; report: " << file.string() << '\n';
}

// The rating terms of every sound source problem, for scripts/fit-rating.
void WriteTerms(const fs::path& file, const std::vector<SourceProblem>& problems) {
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    WriteTermsHeader(out);
    for (const SourceProblem& problem : problems)
        if (problem.Rejection.empty())
            WriteTermsLine(out, problem.Facts, problem.Origin.Rating);
    if (!out.flush())
        throw BuildError("cannot write the terms table " + file.string());
}

void Build(const BuildOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&]() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    std::vector<SourceProblem> problems = ReadSources(options.Data);
    Stages at{};
    at.Read = seconds();
    Parallel(problems.size(), options.Threads, [&](std::size_t i) {
        try {
            Solve(problems[i]);
        } catch (const std::exception& e) {
            throw BuildError(problems[i].Where + ": " + e.what());
        }
    });
    at.Solved = seconds();
    if (!options.Terms.empty())
        WriteTerms(options.Terms, problems);
    const Selection selection = Select(problems);
    std::map<std::string, const SourceProblem*> byPosition;
    for (int pack = 1; pack <= kPacks; ++pack)
        for (const SourceProblem* problem : selection.Packs[pack])
            byPosition.emplace(problem->Fen, problem);
    at.Selected = seconds();

    fs::path output = fs::absolute(options.Output);
    if (output.has_parent_path())
        fs::create_directories(output.parent_path());
    const fs::path temporary = output.string() + ".tmp";
    RemoveFile(temporary);
    try {
        DatabaseService::Initialise(std::make_shared<FileDatabaseService>(temporary.string()));
        DatabaseService::CreateIfNotExists();
        const std::size_t added = WritePacks(selection);
        DatabaseService::CleanUp();
        DatabaseService::FixCountsAndIndexes();
        const PackSizes sizes = ReadPackSizes();
        const auto kept = static_cast<std::size_t>(std::accumulate(sizes.begin(), sizes.end(), 0));

        at.Written = seconds();
        ValidateAll(byPosition, options.Threads);
        {
            SQLite::Database db(temporary.string(), SQLite::OPEN_READWRITE);
            db.exec("PRAGMA user_version = " + std::to_string(kProblemSetVersion));
        }
        at.Validated = seconds();

        std::ostringstream details;
        PrintPacks(details, selection, sizes);
        PrintSelectionFigures(details, selection);
        PrintLeftOut(details, selection);
        WriteReport(options.Report, SummaryLine(problems.size(), added, kept, options.Threads, at), details.str());
        CheckPackMinimums(sizes);
        fs::rename(temporary, output);
        if (options.Report.empty())
            std::cout << "db build: wrote " << output.string() << '\n';
    } catch (...) {
        RemoveFile(temporary);
        throw;
    }
}

} // namespace

int BuildDatabase(const BuildOptions& options) {
    try {
        Build(options);
    } catch (const BuildError& e) {
        std::cerr << "zodi-tool db build: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "zodi-tool db build: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace zodi::tool
