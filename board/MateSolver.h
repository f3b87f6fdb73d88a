#pragma once
// Decides whether the side to move mates in one or in two under the board's own rules: a key is
// a first move after which the opponent has a legal reply and every legal reply allows a mate in one.

#include <optional>
#include <string>
#include <vector>

#include "board/MateAI.h"

namespace zodi {

struct SolvedMove {
    Movement Move;
    std::string Command; // notation as the board writes it
};

// One reply to the key with the mates that answer it.
struct DefenceLine {
    SolvedMove Move;
    std::vector<SolvedMove> Mates;
    bool KingMove = false;
};

struct MateSolution {
    std::vector<SolvedMove> MatesInOne;
    std::vector<SolvedMove> Keys;
    // For the first key: the mates White would give if Black could pass (none after a checking
    // key), and every legal reply with its mates, in generation order.
    std::vector<SolvedMove> Threats;
    std::vector<DefenceLine> Defences;
    // The stored line: the reply with the fewest different mates (by squares), then the fewest
    // mating moves (a pawn's promotion choices count one each); of those one that stops the
    // threat, then one that takes the key piece, then one that is not a king move, then the first;
    // and the first mate after it, a queen of a pawn's promotions.
    std::optional<SolvedMove> Defence;
    std::optional<SolvedMove> Mate;
    // White first moves other than the keys that fail to exactly one reply (with countTries).
    int Tries = 0;
    // Those tries in generation order, each with the reply that refutes it (with countTries).
    struct Try {
        SolvedMove First;
        SolvedMove Refutation;
    };
    std::vector<Try> TryLines;
    // Moves played on scratch boards: the solver's effort.
    long long Nodes = 0;

    [[nodiscard]] bool IsMateInTwo() const { return MatesInOne.empty() && !Keys.empty(); }
    // "1. KEY DEFENCE 2. MATE# 1-0" for White to move ("0-1" and "1... " numbering for Black).
    [[nodiscard]] std::string Movetext(bool blackToMove) const;
};

class MateSolver {
public:
    // keyLimit stops the key search once that many keys are found (0: find every key).
    // With stopAtMateInOne, a position with a mate in one is not searched further.
    // With countTries, every failing first move is searched for a second refutation.
    static MateSolution Solve(const BoardVM& board, std::size_t keyLimit = 0, bool stopAtMateInOne = false,
                              bool countTries = false);

    // Mating moves of the side to move, up to limit (0: all).
    static std::vector<SolvedMove> MatesInOne(BoardVM& board, std::size_t limit = 0);
    // Whether the side to move has a mate in one.
    static bool HasMateInOne(BoardVM& board);
};

} // namespace zodi
