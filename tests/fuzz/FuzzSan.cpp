// SAN against a position: the first line is a FEN, the rest movetext. Moves that do not parse or
// that the position does not allow are refused with an exception; a move that is played is the
// one legal move its text names, and the board's own text for it names the same move.
//
// Each line after the FEN is also read as a typed move: it leaves the board as it was, names a legal
// move or none, and each move it offers instead of an ambiguous one names that move alone; the
// board's own text of every legal move, typed, names that move.

#include <algorithm>

#include "FuzzSupport.h"
#include "board/MateAI.h"
#include "board/Position.h"
#include "board/TypedMove.h"
#include "core/Errors.h"
#include "notation/PgnModel.h"

using namespace zodi;

namespace {

bool IsLegal(const std::vector<Movement>& legal, const BoardVM& board, Movement move) {
    // A pawn's step to the last rank without its piece waits for the chooser.
    const OptionalPiece& piece = board.At(move.Source).Piece;
    if (!move.Promotion && piece && piece->Piece == PgnChessPiece::Pawn &&
        (move.Destination.Row == 1 || move.Destination.Row == 8))
        move.Promotion = PgnChessPiece::Queen;
    return std::find(legal.begin(), legal.end(), move) != legal.end();
}

void CheckTyped(BoardVM& board, const std::string& text) {
    const std::string before = fuzz::Snapshot(board);
    const std::vector<Movement> legal = MateAI::GetAvailableMovements(board);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const TypedMove typed = ReadTypedMove(board, line);
        fuzz::Check(fuzz::Snapshot(board) == before, "typing " + line + " changed the board");
        if (typed.Result == TypedMove::Outcome::Move)
            fuzz::Check(IsLegal(legal, board, typed.Move), "typed " + line + " reads as a move that is not legal");
        if (typed.Result == TypedMove::Outcome::Ambiguous)
            for (const std::string& san : typed.Alternatives)
                fuzz::Check(ReadTypedMove(board, san).Result == TypedMove::Outcome::Move,
                            "typed " + line + " offers " + san + ", which names no one move");
    }
    for (const Movement& move : legal) {
        const std::string san = board.Notation(move);
        const TypedMove typed = ReadTypedMove(board, san);
        fuzz::Check(typed.Result == TypedMove::Outcome::Move && typed.Move == move,
                    "the board writes " + san + ", which typed names another move");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    const size_t newline = text.find('\n');
    BoardVM board(BoardVM::Detached{});
    PgnModel model;
    try {
        LoadPosition(board, text.substr(0, newline));
    } catch (const std::exception&) {
        return 0;
    }
    CheckTyped(board, newline == std::string::npos ? "" : text.substr(newline + 1));
    try {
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
