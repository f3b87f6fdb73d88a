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

struct MateSolution {
    std::vector<SolvedMove> MatesInOne;
    std::vector<SolvedMove> Keys;
    // For the first key: the toughest reply (fewest mating answers, ties by generation order) and
    // the first mating answer to it.
    std::optional<SolvedMove> Defence;
    std::optional<SolvedMove> Mate;

    [[nodiscard]] bool IsMateInTwo() const { return MatesInOne.empty() && !Keys.empty(); }
    // "1. KEY DEFENCE 2. MATE# 1-0" for White to move ("0-1" and "1... " numbering for Black).
    [[nodiscard]] std::string Movetext(bool blackToMove) const;
};

class MateSolver {
public:
    // keyLimit stops the key search once that many keys are found (0: find every key).
    // With stopAtMateInOne, a position with a mate in one is not searched further.
    static MateSolution Solve(const BoardVM& board, std::size_t keyLimit = 0, bool stopAtMateInOne = false);

    // Mating moves of the side to move, up to limit (0: all).
    static std::vector<SolvedMove> MatesInOne(BoardVM& board, std::size_t limit = 0);
    // Whether the side to move has a mate in one.
    static bool HasMateInOne(BoardVM& board);
};

} // namespace zodi
