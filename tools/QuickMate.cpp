#include "tools/QuickMate.h"

#include <bit>
#include <cstdint>

namespace zodi::tool {

namespace {

using Bits = std::uint64_t;

enum Kind { Pawn, Knight, Bishop, Rook, Queen, King, Kinds };
constexpr int White = 0, Black = 1;

constexpr Bits Bit(int s) { return Bits{1} << s; }

// The eight directions as (file, rank) steps; the first four run towards higher squares.
constexpr int kSteps[8][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, 0}, {0, -1}, {-1, -1}, {1, -1}};

struct Tables {
    Bits KnightAttacks[64]{}, KingAttacks[64]{}, PawnAttacks[2][64]{};
    Bits Rays[8][64]{};                            // the squares from a square to the edge in each direction
    Bits DiagonalLines[64]{}, StraightLines[64]{}; // the rays of a bishop and of a rook on an empty board
    Tables() {
        for (int s = 0; s < 64; ++s) {
            const int f = s % 8, r = s / 8;
            const auto add = [](Bits& bits, int file, int rank) {
                if (file >= 0 && file < 8 && rank >= 0 && rank < 8)
                    bits |= Bit(rank * 8 + file);
            };
            for (const auto& [df, dr] :
                 {std::pair{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}})
                add(KnightAttacks[s], f + df, r + dr);
            for (int df = -1; df <= 1; ++df)
                for (int dr = -1; dr <= 1; ++dr)
                    if (df || dr)
                        add(KingAttacks[s], f + df, r + dr);
            add(PawnAttacks[White][s], f - 1, r + 1);
            add(PawnAttacks[White][s], f + 1, r + 1);
            add(PawnAttacks[Black][s], f - 1, r - 1);
            add(PawnAttacks[Black][s], f + 1, r - 1);
            for (int d = 0; d < 8; ++d)
                for (int file = f + kSteps[d][0], rank = r + kSteps[d][1];
                     file >= 0 && file < 8 && rank >= 0 && rank < 8; file += kSteps[d][0], rank += kSteps[d][1])
                    Rays[d][s] |= Bit(rank * 8 + file);
            StraightLines[s] = Rays[0][s] | Rays[1][s] | Rays[4][s] | Rays[5][s];
            DiagonalLines[s] = Rays[2][s] | Rays[3][s] | Rays[6][s] | Rays[7][s];
        }
    }
};

const Tables& Table() {
    static const Tables tables;
    return tables;
}

// The squares a slider on s reaches in direction d, up to and with the first unit in the way.
Bits Ray(int s, int d, Bits occupied) {
    const Tables& t = Table();
    const Bits ray = t.Rays[d][s];
    const Bits blockers = ray & occupied;
    if (!blockers)
        return ray;
    const int first = d < 4 ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
    return ray ^ t.Rays[d][first];
}

Bits Diagonals(int s, Bits occupied) {
    return Ray(s, 2, occupied) | Ray(s, 3, occupied) | Ray(s, 6, occupied) | Ray(s, 7, occupied);
}

Bits Lines(int s, Bits occupied) {
    return Ray(s, 0, occupied) | Ray(s, 1, occupied) | Ray(s, 4, occupied) | Ray(s, 5, occupied);
}

// Left uninitialised in the move lists, which are filled before they are read.
struct Move {
    std::int8_t From, To, Promotion; // Promotion: the kind, or -1
    bool Capture, EnPassant, DoubleStep;
    friend bool operator==(const Move& a, const Move& b) {
        return a.From == b.From && a.To == b.To && a.Promotion == b.Promotion;
    }
};

struct Position {
    Bits Pieces[2][Kinds]{};
    Bits Units[2]{};
    int EnPassant = -1; // the square a double step passed over

    [[nodiscard]] Bits Occupied() const { return Units[White] | Units[Black]; }
    [[nodiscard]] int KingSquare(int side) const { return std::countr_zero(Pieces[side][King]); }

    // Whether `by` attacks the square.
    [[nodiscard]] bool Attacks(int by, int s) const {
        const Tables& t = Table();
        if ((t.KnightAttacks[s] & Pieces[by][Knight]) || (t.KingAttacks[s] & Pieces[by][King]) ||
            (t.PawnAttacks[1 - by][s] & Pieces[by][Pawn]))
            return true;
        const Bits occupied = Occupied();
        const Bits diagonal = (Pieces[by][Bishop] | Pieces[by][Queen]) & t.DiagonalLines[s];
        if (diagonal && (Diagonals(s, occupied) & diagonal))
            return true;
        const Bits straight = (Pieces[by][Rook] | Pieces[by][Queen]) & t.StraightLines[s];
        return straight && (Lines(s, occupied) & straight);
    }
    [[nodiscard]] bool InCheck(int side) const { return Attacks(1 - side, KingSquare(side)); }

    [[nodiscard]] Position After(int side, const Move& move) const {
        Position next = *this;
        next.EnPassant = -1;
        const int other = 1 - side;
        int kind = 0;
        while (!(Pieces[side][kind] & Bit(move.From)))
            ++kind;
        next.Pieces[side][kind] &= ~Bit(move.From);
        next.Units[side] &= ~Bit(move.From);
        const int taken = move.EnPassant ? move.To + (side == White ? -8 : 8) : move.To;
        if (next.Units[other] & Bit(taken)) {
            for (Bits& pieces : next.Pieces[other])
                pieces &= ~Bit(taken);
            next.Units[other] &= ~Bit(taken);
        }
        next.Pieces[side][move.Promotion >= 0 ? move.Promotion : kind] |= Bit(move.To);
        next.Units[side] |= Bit(move.To);
        if (move.DoubleStep)
            next.EnPassant = (move.From + move.To) / 2;
        return next;
    }
};

// Up to this many moves: three pieces and a king move at most about 70 times.
constexpr int kMaxMoves = 128;

struct MoveList {
    Move Moves[kMaxMoves];
    int Count = 0;
    void Add(int from, int to, bool capture, int promotion = -1, bool enPassant = false, bool doubleStep = false) {
        Moves[Count++] = {static_cast<std::int8_t>(from),
                          static_cast<std::int8_t>(to),
                          static_cast<std::int8_t>(promotion),
                          capture,
                          enPassant,
                          doubleStep};
    }
};

// The squares from which a unit of the side may check the other king once it leaves its square.
struct CheckSquares {
    const Tables& T;
    int King = 0, Other = 0; // the king to check and its side
    Bits Occupied = 0;
    Bits Free = ~Bits{0}; // units whose every move may check

    [[nodiscard]] Bits Of(int kind, int from) const {
        if (Free & Bit(from))
            return ~Bits{0};
        const Bits rest = Occupied & ~Bit(from);
        switch (kind) {
        case Knight: return T.KnightAttacks[King];
        case Bishop: return Diagonals(King, rest);
        case Rook: return Lines(King, rest);
        case Queen: return Diagonals(King, rest) | Lines(King, rest);
        case Pawn: return T.PawnAttacks[Other][King];
        default: return 0;
        }
    }
};

// With onlyChecks, a unit that may uncover a check and a pawn that promotes keep every move, a king
// none but those, any other unit only the squares from which it checks; else every move stays.
CheckSquares Checking(const Position& p, int side, bool onlyChecks) {
    const int other = 1 - side;
    const Bits own = p.Units[side], occupied = own | p.Units[other];
    CheckSquares checking{Table(), p.KingSquare(other), other, occupied};
    if (!onlyChecks)
        return checking;
    const int king = checking.King;
    Bits free = p.Pieces[side][Pawn] & (side == White ? Bits{0x00FF000000000000} : Bits{0xFF00});
    const Bits diagonal = Diagonals(king, occupied), straight = Lines(king, occupied);
    for (Bits b = diagonal & own; b; b &= b - 1)
        if (Diagonals(king, occupied & ~(b & -b)) & ~diagonal & (p.Pieces[side][Bishop] | p.Pieces[side][Queen]))
            free |= b & -b;
    for (Bits b = straight & own; b; b &= b - 1)
        if (Lines(king, occupied & ~(b & -b)) & ~straight & (p.Pieces[side][Rook] | p.Pieces[side][Queen]))
            free |= b & -b;
    checking.Free = free;
    return checking;
}

// The moves of the side's knights, bishops, rooks, queens and king to the squares allowed.
void PieceMoves(const Position& p, int side, MoveList& list, const CheckSquares& checking) {
    const Tables& t = checking.T;
    const Bits own = p.Units[side], theirs = p.Units[1 - side], occupied = checking.Occupied;
    const auto addTargets = [&](int from, Bits targets) {
        for (targets &= ~own; targets; targets &= targets - 1) {
            const int to = std::countr_zero(targets);
            list.Add(from, to, (theirs & Bit(to)) != 0);
        }
    };
    for (Bits b = p.Pieces[side][Knight]; b; b &= b - 1) {
        const int from = std::countr_zero(b);
        addTargets(from, t.KnightAttacks[from] & checking.Of(Knight, from));
    }
    for (Bits b = p.Pieces[side][Bishop]; b; b &= b - 1) {
        const int from = std::countr_zero(b);
        addTargets(from, Diagonals(from, occupied) & checking.Of(Bishop, from));
    }
    for (Bits b = p.Pieces[side][Rook]; b; b &= b - 1) {
        const int from = std::countr_zero(b);
        addTargets(from, Lines(from, occupied) & checking.Of(Rook, from));
    }
    for (Bits b = p.Pieces[side][Queen]; b; b &= b - 1) {
        const int from = std::countr_zero(b);
        addTargets(from, (Diagonals(from, occupied) | Lines(from, occupied)) & checking.Of(Queen, from));
    }
    const int ownKing = p.KingSquare(side);
    addTargets(ownKing, t.KingAttacks[ownKing] & checking.Of(King, ownKing));
}

// The pawns' moves: a promotion always, to each of the four; other steps and captures to the squares
// allowed; en passant always.
void PawnMoves(const Position& p, int side, MoveList& list, const CheckSquares& checking) {
    const Tables& t = checking.T;
    const Bits theirs = p.Units[1 - side], occupied = checking.Occupied;
    const int step = side == White ? 8 : -8;
    const int lastRank = side == White ? 7 : 0, startRank = side == White ? 1 : 6;
    for (Bits b = p.Pieces[side][Pawn]; b; b &= b - 1) {
        const int from = std::countr_zero(b);
        const Bits allowed = checking.Of(Pawn, from);
        const auto add = [&](int to, bool capture) {
            if (to / 8 == lastRank)
                for (int kind : {Queen, Rook, Bishop, Knight})
                    list.Add(from, to, capture, kind);
            else if (allowed & Bit(to))
                list.Add(from, to, capture);
        };
        const int ahead = from + step;
        if (!(occupied & Bit(ahead))) {
            add(ahead, false);
            if (from / 8 == startRank && !(occupied & Bit(ahead + step)) && (allowed & Bit(ahead + step)))
                list.Add(from, ahead + step, false, -1, false, true);
        }
        for (Bits targets = t.PawnAttacks[side][from] & theirs; targets; targets &= targets - 1)
            add(std::countr_zero(targets), true);
        // Taking en passant may uncover a check along the rank or a diagonal: always a candidate.
        if (p.EnPassant >= 0 && (t.PawnAttacks[side][from] & Bit(p.EnPassant)))
            list.Add(from, p.EnPassant, true, -1, true);
    }
}

// Every move of the side, legal or leaving its king in check; with onlyChecks, only the moves that
// may check (Checking).
void PseudoMoves(const Position& p, int side, MoveList& list, bool onlyChecks = false) {
    const CheckSquares checking = Checking(p, side, onlyChecks);
    PieceMoves(p, side, list, checking);
    PawnMoves(p, side, list, checking);
}

void LegalMoves(const Position& p, int side, MoveList& list) {
    MoveList all;
    PseudoMoves(p, side, all);
    for (int i = 0; i < all.Count; ++i)
        if (!p.After(side, all.Moves[i]).InCheck(side))
            list.Moves[list.Count++] = all.Moves[i];
}

// Whether the side's king can step to the square, one of its neighbours.
bool KingCanStep(const Position& p, int side, int to) {
    const Move step{static_cast<std::int8_t>(p.KingSquare(side)),
                    static_cast<std::int8_t>(to),
                    -1,
                    (p.Units[1 - side] & Bit(to)) != 0,
                    false,
                    false};
    return !p.After(side, step).InCheck(side);
}

// The squares next to the side's king that it does not hold itself.
Bits KingSteps(const Position& p, int side) { return Table().KingAttacks[p.KingSquare(side)] & ~p.Units[side]; }

// The squares the side's king can step to.
Bits Flights(const Position& p, int side) {
    Bits flights = 0;
    for (Bits steps = KingSteps(p, side); steps; steps &= steps - 1)
        if (KingCanStep(p, side, std::countr_zero(steps)))
            flights |= steps & -steps;
    return flights;
}

bool HasLegalMove(const Position& p, int side) {
    // The king's steps first: in a mate test they are the likeliest escape.
    for (Bits steps = KingSteps(p, side); steps; steps &= steps - 1)
        if (KingCanStep(p, side, std::countr_zero(steps)))
            return true;
    if (p.Units[side] == p.Pieces[side][King])
        return false;
    MoveList all;
    PseudoMoves(p, side, all);
    for (int i = 0; i < all.Count; ++i)
        if (!p.After(side, all.Moves[i]).InCheck(side))
            return true;
    return false;
}

// Whether the move mates: it checks, is legal and leaves the other side no legal move.
bool Mates(const Position& p, int side, const Move& move) {
    const Position next = p.After(side, move);
    return next.InCheck(1 - side) && !next.InCheck(side) && !HasLegalMove(next, 1 - side);
}

// Whether the side mates in one.
bool MatesInOne(const Position& p, int side) {
    MoveList checks;
    PseudoMoves(p, side, checks, true);
    for (int i = 0; i < checks.Count; ++i)
        if (Mates(p, side, checks.Moves[i]))
            return true;
    return false;
}

// White's mate in two: a mate in one, or the keys up to `limit`, with the first key and the number
// of Black's replies to it. The reply that refuted the last move tried is tried first.
struct Solution {
    bool MateInOne = false;
    int Keys = 0;
    Move Key{};
    int Replies = 0;
};

Solution Solve(const Position& p, int limit) {
    Solution solution;
    if (MatesInOne(p, White)) {
        solution.MateInOne = true;
        return solution;
    }
    MoveList keys;
    LegalMoves(p, White, keys);
    Move killer{-1, -1, -1, false, false, false};
    for (int k = 0; k < keys.Count; ++k) {
        const Position after = p.After(White, keys.Moves[k]);
        MoveList replies;
        PseudoMoves(after, Black, replies);
        for (int i = 1; i < replies.Count; ++i)
            if (replies.Moves[i] == killer) {
                std::swap(replies.Moves[0], replies.Moves[i]);
                break;
            }
        bool refuted = false;
        int legal = 0;
        for (int i = 0; i < replies.Count && !refuted; ++i) {
            const Position answered = after.After(Black, replies.Moves[i]);
            if (answered.InCheck(Black))
                continue;
            ++legal;
            if (!MatesInOne(answered, White)) {
                killer = replies.Moves[i];
                refuted = true;
            }
        }
        if (refuted || legal == 0) // no reply: stalemate, or a mate in one
            continue;
        if (++solution.Keys == 1) {
            solution.Key = keys.Moves[k];
            solution.Replies = legal;
        }
        if (solution.Keys >= limit)
            break;
    }
    return solution;
}

// Every white unit is needed for the mate, and every black one keeps the problem sound or has a move
// after the key. A unit whose removal leaves Black in check is left to the main board to judge.
bool Economical(const Position& p, const Move& key) {
    for (int side : {White, Black})
        for (int kind = Pawn; kind < King; ++kind)
            for (Bits b = p.Pieces[side][kind]; b; b &= b - 1) {
                const Bits unit = b & -b;
                Position without = p;
                without.Pieces[side][kind] &= ~unit;
                without.Units[side] &= ~unit;
                if (without.InCheck(Black))
                    continue;
                const Solution solution = Solve(without, side == White ? 1 : 2);
                if (side == White) {
                    if (solution.MateInOne || solution.Keys > 0)
                        return false;
                    continue;
                }
                if (solution.MateInOne || solution.Keys != 1 || !(solution.Key == key))
                    continue;
                MoveList replies;
                LegalMoves(p.After(White, key), Black, replies);
                bool moves = false;
                for (int i = 0; i < replies.Count; ++i)
                    moves |= Bit(replies.Moves[i].From) == unit;
                if (!moves)
                    return false;
            }
    return true;
}

// The different mates in one of the side, by their squares (a pawn's promotions on one square are one).
int AllMates(const Position& p, int side, Move (&mates)[kMaxMoves]) {
    MoveList checks;
    PseudoMoves(p, side, checks, true);
    int count = 0;
    for (int i = 0; i < checks.Count; ++i) {
        const Move& move = checks.Moves[i];
        bool known = false;
        for (int j = 0; j < count && !known; ++j)
            known = mates[j].From == move.From && mates[j].To == move.To;
        if (!known && Mates(p, side, move))
            mates[count++] = move;
    }
    return count;
}

// The play a generated problem needs after its quiet key: at most one threat (a mate White gives
// if Black could pass), two different mates or more after real defences (replies that stop the
// threat, or in a zugzwang any reply, met by a single mate), three if the key takes a flight, and
// no queen made against a bare king.
bool HasPlay(const Position& p, const Move& key) {
    const Position after = p.After(White, key);
    if (key.Promotion == Queen && p.Units[Black] == p.Pieces[Black][King])
        return false;
    Move threats[kMaxMoves];
    const int threatCount = AllMates(after, White, threats);
    if (threatCount > 1)
        return false;
    MoveList replies;
    LegalMoves(after, Black, replies);
    Move variations[kMaxMoves];
    int variationCount = 0;
    for (int i = 0; i < replies.Count; ++i) {
        Move mates[kMaxMoves];
        if (AllMates(after.After(Black, replies.Moves[i]), White, mates) != 1)
            continue;
        if (threatCount == 1 && mates[0].From == threats[0].From && mates[0].To == threats[0].To)
            continue; // the threat still mates
        bool known = false;
        for (int j = 0; j < variationCount && !known; ++j)
            known = variations[j].From == mates[0].From && variations[j].To == mates[0].To;
        if (!known)
            variations[variationCount++] = mates[0];
    }
    const bool takesFlight = (Flights(p, Black) & ~Flights(after, Black)) != 0;
    return variationCount >= (takesFlight ? 3 : 2);
}

} // namespace

QuickVerdict QuickScreen(const std::array<char, 64>& squares) {
    Position p;
    for (int s = 0; s < 64; ++s) {
        const char letter = squares[s];
        if (!letter)
            continue;
        const int side = letter >= 'a' ? Black : White;
        int kind = Pawn;
        switch (side == Black ? letter - 'a' + 'A' : letter) {
        case 'N': kind = Knight; break;
        case 'B': kind = Bishop; break;
        case 'R': kind = Rook; break;
        case 'Q': kind = Queen; break;
        case 'K': kind = King; break;
        default: break;
        }
        p.Pieces[side][kind] |= Bit(s);
        p.Units[side] |= Bit(s);
    }
    if (p.InCheck(Black))
        return QuickVerdict::BlackInCheck;
    const Solution solution = Solve(p, 2);
    if (solution.MateInOne)
        return QuickVerdict::MateInOne;
    if (solution.Keys == 0)
        return QuickVerdict::NoMate;
    if (solution.Keys > 1)
        return QuickVerdict::Cooked;
    const Move& key = solution.Key;
    if (key.Capture || p.After(White, key).InCheck(Black) || solution.Replies < 2)
        return QuickVerdict::LoudKey;
    if (!Economical(p, key))
        return QuickVerdict::Wasteful;
    if (!HasPlay(p, key))
        return QuickVerdict::NoPlay;
    return QuickVerdict::Problem;
}

} // namespace zodi::tool
