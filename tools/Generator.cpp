#include "tools/Generator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "board/CompactPosition.h"
#include "board/FenSquares.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "board/ProblemRules.h"
#include "board/Twins.h"

namespace zodi::tool {

namespace {

// SplitMix64: small, fast and the same on every platform (std distributions are not).
class Random {
public:
    Random(std::uint64_t seed, std::uint64_t index)
        : _state(seed * 0x9E3779B97F4A7C15ULL ^ (index + 1) * 0xD1B54A32D192ED03ULL) {
        Next();
    }
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 ... n-1
    int Below(int n) { return static_cast<int>((Next() >> 11) % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

private:
    std::uint64_t _state;
};

constexpr int kBlockSize = 512;

// Piece kinds as their white FEN letters; a black piece is the lower-case letter.
constexpr char Pawn = 'P', Knight = 'N', Bishop = 'B', Rook = 'R', Queen = 'Q', King = 'K';
constexpr char kKinds[5] = {Pawn, Knight, Bishop, Rook, Queen};

char Side(char kind, bool isBlack) { return isBlack ? static_cast<char>(kind - 'A' + 'a') : kind; }

bool EitherInCheck(const CompactPosition& position) {
    return position.KingAttacked(false) || position.KingAttacked(true);
}

// The mate-in-two search the candidates are screened with, for the side to move: it stops at a mate
// in one or at keyLimit keys, and tries first the reply that refuted the last key.
struct Screening {
    bool MateInOne = false;
    int Keys = 0;                // keys found, up to the limit asked for
    std::optional<Movement> Key; // the first key
    int Replies = 0;             // legal replies to the first key
};

// Whether a reply leaves no mate in one. The killer move, when among the replies, is tried first
// and becomes the refutation found.
bool Refuted(CompactPosition& position, const MoveList& list, std::optional<CompactMove>& killer) {
    if (list.empty())
        return true; // stalemate
    CompactMove replies[256];
    std::copy(list.begin(), list.end(), replies);
    if (killer) {
        const auto it = std::find(replies + 1, replies + list.size(), *killer);
        if (it != replies + list.size())
            std::iter_swap(replies, it);
    }
    for (int i = 0; i < list.size(); ++i) {
        CompactPosition::Undo played;
        position.Play(replies[i], played);
        const bool mate = position.HasMateInOne();
        position.TakeBack(replies[i], played);
        if (!mate) {
            killer = replies[i];
            return true;
        }
    }
    return false;
}

Screening Screen(CompactPosition& position, int keyLimit) {
    Screening screening;
    if (position.HasMateInOne()) {
        screening.MateInOne = true;
        return screening;
    }
    MoveList moves, replies;
    position.LegalMoves(moves);
    std::optional<CompactMove> killer;
    for (const CompactMove& move : moves) {
        CompactPosition::Undo played;
        position.Play(move, played);
        position.LegalMoves(replies);
        const bool refuted = Refuted(position, replies, killer);
        position.TakeBack(move, played);
        if (refuted)
            continue;
        if (++screening.Keys == 1) {
            screening.Key = move.ToMovement();
            screening.Replies = replies.size();
        }
        if (keyLimit && screening.Keys >= keyLimit)
            break;
    }
    return screening;
}

int Distance(int a, int b) { return std::max(std::abs(a / 8 - b / 8), std::abs(a % 8 - b % 8)); }
bool LightSquare(int s) { return (s / 8 + s % 8) % 2 == 1; }

int Value(char kind) {
    switch (kind) {
    case Pawn: return 1;
    case Knight:
    case Bishop: return 3;
    case Rook: return 5;
    case Queen: return 9;
    default: return 0;
    }
}

// Draws `count` piece kinds by weight (pawn, knight, bishop, rook, queen), none beyond its cap.
std::vector<char> DrawKinds(Random& random, int count, const int (&weights)[5], const int (&caps)[5]) {
    std::vector<char> kinds;
    int taken[5] = {};
    while (static_cast<int>(kinds.size()) < count) {
        int total = 0;
        for (int k = 0; k < 5; ++k)
            total += taken[k] < caps[k] ? weights[k] : 0;
        if (total == 0)
            break;
        int pick = random.Below(total);
        for (int k = 0; k < 5; ++k) {
            const int w = taken[k] < caps[k] ? weights[k] : 0;
            if (pick < w) {
                ++taken[k];
                kinds.push_back(kKinds[k]);
                break;
            }
            pick -= w;
        }
    }
    return kinds;
}

// The kinds of both sides' pieces besides the kings, with plausible material on both sides.
struct Armies {
    std::vector<char> White;
    std::vector<char> Black;
};

std::optional<Armies> DrawArmies(Random& random, int pieces) {
    static constexpr int whiteWeights[5] = {3, 3, 3, 3, 2};
    static constexpr int whiteCaps[5] = {4, 2, 2, 2, 1};
    static constexpr int blackWeights[5] = {6, 3, 3, 2, 1};
    static constexpr int blackCaps[5] = {6, 2, 2, 2, 1};

    const int others = pieces - 2;
    const int blackCount = random.Between(others / 4, others / 2);
    Armies armies{DrawKinds(random, others - blackCount, whiteWeights, whiteCaps),
                  DrawKinds(random, blackCount, blackWeights, blackCaps)};
    if (static_cast<int>(armies.White.size() + armies.Black.size()) != others || armies.White.empty())
        return std::nullopt;
    int whiteValue = 0, blackValue = 0;
    for (char kind : armies.White)
        whiteValue += Value(kind);
    for (char kind : armies.Black)
        blackValue += Value(kind);
    // White with overwhelming force mates without a problem to solve.
    if (whiteValue - blackValue > 10 || whiteValue > 20)
        return std::nullopt;
    return armies;
}

// An empty square at most `radius` rows and columns from the king (clamped to the board), or -1.
int EmptySquareNear(Random& random, const FenSquares& board, int king, int radius) {
    for (int tries = 0; tries < 40; ++tries) {
        const int r = std::clamp(king / 8 + random.Between(-radius, radius), 0, 7);
        const int c = std::clamp(king % 8 + random.Between(-radius, radius), 0, 7);
        const int s = r * 8 + c;
        if (!board.Squares[s])
            return s;
    }
    return -1;
}

// Both kings, the white one near the black one but not beside it; the black king's square, or -1.
int PlaceKings(Random& random, FenSquares& board) {
    // Mates come easiest against a king in the corner; give the rest of the board more chances.
    int blackKing = random.Below(64);
    const int edges = (blackKing / 8 == 0 || blackKing / 8 == 7) + (blackKing % 8 == 0 || blackKing % 8 == 7);
    if (edges && random.Below(edges == 2 ? 4 : 2) != 0)
        blackKing = random.Between(1, 6) * 8 + random.Between(1, 6);
    board.Squares[blackKing] = Side(King, true);
    for (int tries = 0; tries < 40; ++tries) {
        const int s = EmptySquareNear(random, board, blackKing, 4);
        if (s >= 0 && Distance(s, blackKing) >= 2) {
            board.Squares[s] = King;
            return blackKing;
        }
    }
    return -1;
}

// Puts a piece near the black king, a pawn off the first and last ranks, two bishops of one side
// on squares of different colours; false when no try found a square.
bool PlaceNearKing(Random& random, FenSquares& board, int blackKing, char kind, bool isBlack) {
    const int radius = kind == Pawn || kind == Knight ? 2 : 3;
    for (int tries = 0; tries < 20; ++tries) {
        const int s = EmptySquareNear(random, board, blackKing, radius);
        if (s < 0)
            return false;
        if (kind == Pawn && (s / 8 == 0 || s / 8 == 7))
            continue;
        if (kind == Bishop) {
            bool clash = false;
            for (int t = 0; t < 64; ++t)
                clash |= t != s && board.Squares[t] == Side(Bishop, isBlack) && LightSquare(t) == LightSquare(s);
            if (clash)
                continue;
        }
        board.Squares[s] = Side(kind, isBlack);
        return true;
    }
    return false;
}

// A random position meant to look like a mate-in-2 study: the pieces gather round the black king.
std::optional<FenSquares> DrawPosition(Random& random, int pieces) {
    const std::optional<Armies> armies = DrawArmies(random, pieces);
    if (!armies)
        return std::nullopt;
    FenSquares board;
    const int blackKing = PlaceKings(random, board);
    if (blackKing < 0)
        return std::nullopt;
    for (char kind : armies->White)
        if (!PlaceNearKing(random, board, blackKing, kind, false))
            return std::nullopt;
    for (char kind : armies->Black)
        if (!PlaceNearKing(random, board, blackKing, kind, true))
            return std::nullopt;
    return board;
}

// A key that neither captures nor checks.
bool QuietKey(const CompactPosition& position, const Movement& key) {
    return position.Notation(CompactMove::FromMovement(key)).find_first_of("x+#") == std::string::npos;
}

// Every white piece is needed for the mate, and every black piece either keeps the problem sound
// or has a move after the key.
bool Economical(CompactPosition& position, const Movement& key) {
    for (int square = 0; square < 64; ++square) {
        const std::uint8_t piece = position.At(square);
        if (!piece || compact::KindOf(piece) == compact::King)
            continue;
        const bool white = !compact::IsBlack(piece);
        position.Set(square, 0);
        const Screening without = Screen(position, white ? 1 : 2);
        position.Set(square, piece);
        if (white) {
            if (without.MateInOne || without.Keys > 0)
                return false;
            continue;
        }
        if (without.MateInOne || without.Keys != 1 || !(*without.Key == key))
            continue; // the black piece keeps the problem sound
        const CompactMove played = CompactMove::FromMovement(key);
        CompactPosition::Undo undo;
        position.Play(played, undo);
        MoveList replies;
        position.LegalMoves(replies);
        position.TakeBack(played, undo);
        if (std::none_of(replies.begin(), replies.end(),
                         [&](const CompactMove& reply) { return reply.From == square; }))
            return false;
    }
    return true;
}

// The problems accepted so far; a new one must not repeat a solution text or a position's family.
struct Kept {
    ProblemFilter Filter;
    std::vector<GeneratedProblem> Problems;

    void Offer(GeneratedProblem&& problem) {
        if (Filter.Admit(problem.Fen, problem.Solution).empty())
            Problems.push_back(std::move(problem));
    }
};

} // namespace

Generator::Generator(GeneratorSettings settings) : _settings(settings) {
    if (_settings.MinPieces < 3 || _settings.MaxPieces > 32 || _settings.MinPieces > _settings.MaxPieces)
        throw std::invalid_argument("pieces must be a range MIN-MAX within 3-32");
    if (_settings.Count < 1)
        throw std::invalid_argument("count must be at least 1");
    _settings.Threads = std::max(1, _settings.Threads);
}

std::optional<GeneratedProblem> Generator::TryCandidate(std::uint64_t index, bool* screened) const {
    if (screened)
        *screened = false;
    Random random(_settings.Seed, index);
    const int pieces = random.Between(_settings.MinPieces, _settings.MaxPieces);
    const std::optional<FenSquares> placement = DrawPosition(random, pieces);
    if (!placement)
        return std::nullopt;
    return Examine(*placement, index, screened);
}

std::optional<GeneratedProblem> Generator::Examine(const FenSquares& placement, std::uint64_t index, bool* screened) {
    if (screened)
        *screened = false;
    // White to move, nobody able to castle (as its FEN loads).
    CompactPosition position(placement);
    position.SetBlackToMove(false);
    if (EitherInCheck(position))
        return std::nullopt;
    const Screening solution = Screen(position, 2);
    if (solution.MateInOne || solution.Keys != 1 || solution.Replies < 2 || !QuietKey(position, *solution.Key))
        return std::nullopt;
    if (!Economical(position, *solution.Key))
        return std::nullopt;
    if (screened)
        *screened = true;
    GeneratedProblem problem{WriteFen(placement), placement.Units(), index, {}};
    if (!CheckRules(problem.Fen, &problem.Solution).empty())
        return std::nullopt;
    return problem;
}

std::vector<GeneratedProblem> Generator::Run(const std::function<void(const GeneratorProgress&)>& progress,
                                             const std::atomic<bool>* stop) {
    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::map<std::uint64_t, std::vector<GeneratedProblem>> finished; // blocks not yet merged
    std::uint64_t merged = 0;                                        // blocks merged, in order
    Kept kept;
    GeneratorProgress counts;

    const auto stopped = [&]() { return done || (stop && *stop); };
    const auto work = [&]() {
        while (!stopped()) {
            const std::uint64_t block = nextBlock++;
            std::vector<GeneratedProblem> found;
            std::uint64_t screenedHere = 0;
            for (std::uint64_t i = 0; i < kBlockSize && !stopped(); ++i) {
                bool screened = false;
                if (auto problem = TryCandidate(block * kBlockSize + i, &screened))
                    found.push_back(std::move(*problem));
                screenedHere += screened;
            }
            std::lock_guard lock(mutex);
            if (stopped())
                return;
            counts.Candidates += kBlockSize;
            counts.Screened += screenedHere;
            counts.Confirmed += found.size();
            finished[block] = std::move(found);
            // Merge the blocks that now follow on without a gap.
            for (auto it = finished.find(merged); it != finished.end(); it = finished.find(merged)) {
                for (GeneratedProblem& problem : it->second) {
                    if (static_cast<int>(kept.Problems.size()) >= _settings.Count)
                        break;
                    kept.Offer(std::move(problem));
                }
                finished.erase(it);
                ++merged;
            }
            counts.Accepted = kept.Problems.size();
            if (static_cast<int>(kept.Problems.size()) >= _settings.Count)
                done = true;
        }
    };

    std::vector<std::thread> threads;
    for (int t = 0; t < _settings.Threads; ++t)
        threads.emplace_back(work);
    if (progress) {
        while (!stopped()) {
            for (int i = 0; i < 50 && !stopped(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::lock_guard lock(mutex);
            progress(counts);
        }
    }
    for (std::thread& thread : threads)
        thread.join();
    return std::move(kept.Problems);
}

std::string Generator::CheckRules(const std::string& fen, std::string* solutionText) {
    const ProblemVerdict verdict = ExamineProblem(fen);
    if (!verdict.Fault.empty())
        return verdict.Fault;
    if (std::string fault = GeneratedFault(verdict.Terms); !fault.empty())
        return fault;
    if (solutionText)
        *solutionText = verdict.Solution;
    return {};
}

} // namespace zodi::tool
