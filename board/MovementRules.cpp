/*
 * Lists the tiles a piece may move to by its movement rule, reading the board as it stands. Queen,
 * rook and bishop share Slide, which walks rays; knight and king try fixed offsets, and the pawn
 * also looks for a tile flagged for en passant. TileAt gives null off the board, and that ends a
 * ray or drops a target. The results point at the given board's own tiles. Only castling asks
 * about attacked squares; the other moves may leave the king attacked.
 */
#include "board/MovementRules.h"

#include <initializer_list>

#include "board/BoardVM.h"
#include "board/BoardVMExtensions.h"

namespace zodi {

namespace {

// Empty, or holding a piece of the other colour.
bool IsOpen(const TileVM& tile, bool isBlack) { return !tile.Piece || tile.Piece->IsBlack != isBlack; }

void Slide(BoardVM& board, PgnCoordinate source, bool isBlack, const RayStep (&rays)[4], TileList& out) {
    for (const RayStep& ray : rays) {
        int row = source.Row + ray.DRow;
        int col = source.Col() + ray.DCol;
        // Pushes the free tiles and, if a piece of the other colour blocks the ray, its tile too.
        // From a1 upwards, a blocker on a4 gives a2, a3, a4 when hostile and a2, a3 when it is of
        // the mover's colour.
        while (TileVM* tile = board.TileAt(row, col)) {
            if (IsOpen(*tile, isBlack))
                out.push_back(tile);
            if (tile->Piece)
                break;
            row += ray.DRow;
            col += ray.DCol;
        }
    }
}

// One castling side: the rook unmoved, the columns between empty, the king's columns not attacked.
bool CheckCastlingRange(BoardVM& board, bool isBlack, int row, int rookCol, std::initializer_list<int> emptyCols,
                        std::initializer_list<int> notTargetingCols) {
    const TileVM* rook = board.TileAt(row, rookCol);
    if (!rook->Piece || rook->Piece->Piece != PgnChessPiece::Rook || rook->Piece->MovedOnce)
        return false;
    for (int col : emptyCols)
        if (board.TileAt(row, col)->Piece)
            return false;
    // The king's own column is in the list, so castling out of check is refused as well as through
    // or into it.
    for (int col : notTargetingCols)
        if (BoardVMExtensions::IsSquareAttacked(board, PgnCoordinate(row, col), !isBlack))
            return false;
    return true;
}

} // namespace

// Sliding pieces

TileList GetTilesQueenCanMove(BoardVM& board, PgnCoordinate source, bool isBlack) {
    TileList out;
    Slide(board, source, isBlack, kLinearRays, out);
    Slide(board, source, isBlack, kDiagonalRays, out);
    return out;
}

TileList GetTilesRookCanMove(BoardVM& board, PgnCoordinate source, bool isBlack) {
    TileList out;
    Slide(board, source, isBlack, kLinearRays, out);
    return out;
}

TileList GetTilesBishopCanMove(BoardVM& board, PgnCoordinate source, bool isBlack) {
    TileList out;
    Slide(board, source, isBlack, kDiagonalRays, out);
    return out;
}

// Knight

TileList GetTilesKnightCanMove(BoardVM& board, PgnCoordinate source, bool isBlack) {
    static constexpr int jumps[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
    TileList out;
    for (const auto& jump : jumps)
        if (TileVM* tile = board.TileAt(source.Row + jump[0], source.Col() + jump[1]); tile && IsOpen(*tile, isBlack))
            out.push_back(tile);
    return out;
}

// King

TileList GetTilesKingCanMove(BoardVM& board, PgnCoordinate source, bool isBlack, bool includeCastling) {
    TileList out;
    for (int row = source.Row - 1; row <= source.Row + 1; ++row)
        for (int col = source.Col() - 1; col <= source.Col() + 1; ++col)
            if (TileVM* tile = board.TileAt(row, col); tile && IsOpen(*tile, isBlack))
                out.push_back(tile);

    if (!includeCastling)
        return out;
    const TileVM* self = board.TileAt(source.Row, source.Col());
    if (!self || !self->Piece || self->Piece->Piece != PgnChessPiece::King || self->Piece->MovedOnce)
        return out;
    const int row = isBlack ? 8 : 1;
    // Column 2 has to be empty for the rook but may be attacked, since the king only crosses from
    // 5 to 3.
    if (CheckCastlingRange(board, isBlack, row, 1, {2, 3, 4}, {3, 4, 5}))
        out.push_back(board.TileAt(row, 3));
    if (CheckCastlingRange(board, isBlack, row, 8, {6, 7}, {5, 6, 7}))
        out.push_back(board.TileAt(row, 7));
    return out;
}

// Pawn

TileList GetTilesPawnCanMove(BoardVM& board, PgnCoordinate source, bool isBlack) {
    TileList out;
    const int d = isBlack ? -1 : 1;
    const int r = source.Row;
    const int c = source.Col();

    TileVM* step = board.TileAt(r + d, c);
    if (step && !step->Piece) {
        out.push_back(step);
        // One test serves both colours: a white pawn on row 2 reaches 4 and a black one on 7
        // reaches 5, while a white pawn on 7 or a black one on 2 would land on row 9 or 0, where
        // there is no tile.
        if (r == 2 || r == 7)
            if (TileVM* dbl = board.TileAt(r + 2 * d, c); dbl && !dbl->Piece)
                out.push_back(dbl);
    }
    for (int dc : {-1, 1})
        if (TileVM* tile = board.TileAt(r + d, c + dc); tile && tile->Piece && tile->Piece->IsBlack != isBlack)
            out.push_back(tile);

    // En passant: only against a pawn of the other colour that has just made its double step, so
    // only from the row that pawn stops beside.
    if (r != (isBlack ? 4 : 5))
        return out;
    for (TileVM& tile : board.Tiles()) {
        if (!tile.EnPassant)
            continue;
        const int flaggedRow = tile.Coordinates.Row;
        // A white pawn on row 5, column 5 with the flag on row 6, column 4 gets dCol -1 and may
        // capture there.
        const bool capturable = isBlack ? (flaggedRow == 3 && r == 4) : (flaggedRow == 6 && r == 5);
        const int dCol = tile.Coordinates.Col() - c;
        // A flagged square holding a piece (only a position can say so) is a plain capture, listed above.
        if (capturable && (dCol == 1 || dCol == -1) && !tile.Piece)
            out.push_back(&tile);
        // Only the first flagged tile counts; the scan ends whether or not it could be captured.
        break;
    }
    return out;
}

} // namespace zodi
