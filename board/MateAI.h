#pragma once
// Chooses Black's answer in a mate-in-2 problem: the first legal move, in generation order, after
// which the opponent has no mate in one; otherwise the first legal move.

#include <memory>
#include <optional>
#include <vector>

#include "board/BoardVM.h"

namespace zodi {

class MateAI {
public:
    // Same position, side to move and (shared) history entries; no callbacks, no view.
    static std::unique_ptr<BoardVM> CopyBoard(const BoardVM& board);
    // Legal moves of the side to move: squares A1 ... H8, each piece's target order, and a promoting
    // pawn as bishop, queen, knight, rook.
    static std::vector<Movement> GetAvailableMovements(BoardVM& board);
    // The same into out, which keeps its storage from call to call.
    static void GetAvailableMovements(BoardVM& board, std::vector<Movement>& out);
    [[nodiscard]] static long long CountAvailableMovements(BoardVM& board);
    // The history of a scratch board on which the side to move has just mated in one, or none.
    static std::optional<HistoryList> GetAttackMove(BoardVM& board, HistoryList& solution, int depth);
    // Whether the side to move can mate at once.
    [[nodiscard]] static bool HasMateInOne(BoardVM& board);
    // The search plays its moves on the board and takes them back; the board ends as it was.
    static std::optional<Movement> GetDefenceMove(BoardVM& board);
    // Plays a movement on the board; null when refused.
    static HistoryEntry Play(BoardVM& board, const Movement& movement);
};

} // namespace zodi
