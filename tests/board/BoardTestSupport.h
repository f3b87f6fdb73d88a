#pragma once
// Small helpers for the board tests: squares by name, positions by FEN, tile lists as text.

#include <string>
#include <string_view>

#include "board/BoardVM.h"
#include "board/Position.h"

namespace zodi::test {

// "e4" -> E4.
inline PgnCoordinate Sq(std::string_view name) { return PgnCoordinate(name[1] - '0', name[0] - 'a' + 1); }

inline TileVM& TileOf(BoardVM& board, std::string_view name) { return board.At(Sq(name)); }

// The piece on a square as text ("NW", "KB"), or "" when empty.
inline std::string PieceOn(BoardVM& board, std::string_view name) {
    const OptionalPiece& piece = TileOf(board, name).Piece;
    return piece ? piece->ToString() : "";
}

// Squares as "E4 D5 ...", in list order.
template <class List> std::string Names(const List& tiles) {
    std::string text;
    for (const TileVM* tile : tiles)
        text += (text.empty() ? "" : " ") + tile->Coordinates.ToString();
    return text;
}

// Every square whose tile satisfies the predicate, in board order.
template <class Predicate> std::string SquaresWhere(BoardVM& board, Predicate predicate) {
    std::string text;
    for (const TileVM& tile : board.Tiles())
        if (predicate(tile))
            text += (text.empty() ? "" : " ") + tile.Coordinates.ToString();
    return text;
}

// The pieces, moved flags of kings and rooks, and en-passant flags: equal exactly when the
// positions are the same for the rules.
inline std::string Snapshot(const BoardVM& board) {
    std::string text;
    for (const TileVM& tile : board.Tiles()) {
        if (tile.Piece) {
            text += tile.Coordinates.ToString() + tile.Piece->ToString();
            if (tile.Piece->IsMoved() && tile.Piece->MovedOnce)
                text += '*';
            text += ' ';
        }
        if (tile.EnPassant)
            text += tile.Coordinates.ToString() + "ep ";
    }
    return text;
}

inline void Load(BoardVM& board, const std::string& fen) { LoadPosition(board, fen); }

} // namespace zodi::test
