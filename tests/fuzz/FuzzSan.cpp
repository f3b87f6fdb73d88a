// SAN against a position: the first line is a FEN, the rest movetext. Moves that do not parse or
// that the position does not allow are refused with an exception; a move that is played is the
// one legal move its text names, and the board's own text for it names the same move.

#include <algorithm>

#include "FuzzSupport.h"
#include "board/MateAI.h"
#include "board/Position.h"
#include "core/Errors.h"
#include "notation/PgnModel.h"

using namespace zodi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    const size_t newline = text.find('\n');
    BoardVM board(BoardVM::Detached{});
    PgnModel model;
    try {
        LoadPosition(board, text.substr(0, newline));
        model.Movetext = newline == std::string::npos ? "" : text.substr(newline + 1);
        model.ResolveMoveText();
    } catch (const std::exception&) {
        return 0;
    }
    std::vector<const PgnMoveModel*> line;
    for (const PgnMoveModel& move : model.Moves)
        for (const PgnMoveModel* m = &move; m; m = m->CounterMove.get())
            line.push_back(m);
    for (const PgnMoveModel* move : line) {
        std::optional<Movement> movement;
        try {
            movement = board.ResolveMove(*move);
        } catch (const IllegalMoveException&) {
            return 0;
        }
        const std::vector<Movement> legal = [&] {
            const PgnPlayer side = board.ActivePlayer;
            board.ActivePlayer = move->IsBlack ? PgnPlayer::Black : PgnPlayer::White;
            std::vector<Movement> moves = MateAI::GetAvailableMovements(board);
            board.ActivePlayer = side;
            return moves;
        }();
        fuzz::Check(std::find(legal.begin(), legal.end(), *movement) != legal.end(),
                    move->Command() + " resolves to a move that is not legal");
        const HistoryEntry entry = board.MovePiece(movement->Source, movement->Destination, movement->Promotion);
        fuzz::Check(entry != nullptr, move->Command() + " resolves to a refused move");
        const std::string san = entry->PgnCommand;
        board.UndoLastMove();
        const Movement again = board.ResolveMove(PgnMoveModel(std::string(move->IsBlack ? "1... " : "1. ") + san));
        fuzz::Check(again == *movement, move->Command() + " is written " + san + ", which names another move");
        fuzz::Check(board.MovePiece(movement->Source, movement->Destination, movement->Promotion) != nullptr,
                    move->Command() + " cannot be played again");
    }
    return 0;
}
