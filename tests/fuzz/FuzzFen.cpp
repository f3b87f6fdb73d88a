// FEN text: malformed or unreachable positions are refused with an exception, never a crash; a
// position that loads plays every legal move, writes SAN that reads back as the same move, and
// takes each move back to the position it came from.

#include "FuzzSupport.h"
#include "board/MateAI.h"

using namespace zodi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BoardVM board(BoardVM::Detached{});
    if (!fuzz::Load(board, fuzz::Text(data, size)))
        return 0;
    const std::string before = fuzz::Snapshot(board);
    const bool black = board.ActivePlayer == PgnPlayer::Black;
    for (const Movement& movement : MateAI::GetAvailableMovements(board)) {
        const HistoryEntry entry = MateAI::Play(board, movement);
        fuzz::Check(entry != nullptr,
                    "a legal move is refused: " + movement.Source.ToSan() + movement.Destination.ToSan());
        const std::string san = entry->PgnCommand;
        board.UndoLastMove();
        fuzz::Check(fuzz::Snapshot(board) == before, "undo of " + san + " changes the position");
        const Movement read = board.ResolveMove(PgnMoveModel(std::string(black ? "1... " : "1. ") + san));
        fuzz::Check(read == movement, san + " reads back as another move");
    }
    return 0;
}
