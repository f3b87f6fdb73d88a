#pragma once
// Small helpers for the board tests: squares by name, positions by FEN, tile lists as text.

#include <string>
#include <string_view>
#include <vector>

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

// Loads the position without its en-passant field, then flags the square that field names, even
// one that no double step explains (such a FEN is refused): the rules must cope with any flag.
inline void LoadWithAnyFlag(BoardVM& board, const std::string& fen) {
    std::vector<std::string> fields;
    for (size_t start = 0, space = 0; space != std::string::npos; start = space + 1) {
        space = fen.find(' ', start);
        fields.push_back(fen.substr(start, space - start));
    }
    const std::string square = fields.at(3);
    fields[3] = "-";
    std::string text;
    for (const std::string& field : fields)
        text += (text.empty() ? "" : " ") + field;
    LoadPosition(board, text);
    if (square != "-")
        TileOf(board, square).EnPassant = true;
}

} // namespace zodi::test
