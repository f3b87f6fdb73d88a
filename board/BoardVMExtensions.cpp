#include "board/BoardVMExtensions.h"

#include "board/BoardVM.h"
#include "board/MovementRules.h"
#include "core/Errors.h"

namespace zodi {

namespace {

DirectionMap Rays(BoardVM& board, PgnCoordinate from, const RayStep (&rays)[4]) {
    DirectionMap map;
    map.reserve(4);
    for (const RayStep& ray : rays) {
        std::vector<TileVM*> tiles;
        for (int i = 1;; ++i) {
            TileVM* tile = board.TileAt(from.Row + ray.DRow * i, from.Col() + ray.DCol * i);
            if (!tile)
                break;
            tiles.push_back(tile);
        }
        map.emplace_back(ray.Direction, std::move(tiles));
    }
    return map;
}

TileList RunRule(BoardVM& board, PgnChessPiece kind, bool isBlack, PgnCoordinate source, bool includeCastling) {
    switch (kind) {
    case PgnChessPiece::Bishop: return GetTilesBishopCanMove(board, source, isBlack);
    case PgnChessPiece::King: return GetTilesKingCanMove(board, source, isBlack, includeCastling);
    case PgnChessPiece::Knight: return GetTilesKnightCanMove(board, source, isBlack);
    case PgnChessPiece::Pawn: return GetTilesPawnCanMove(board, source, isBlack);
    case PgnChessPiece::Queen: return GetTilesQueenCanMove(board, source, isBlack);
    case PgnChessPiece::Rook: return GetTilesRookCanMove(board, source, isBlack);
    }
    throw ArgumentOutOfRangeException("piece");
}

bool SlidingAttack(const BoardVM& board, PgnCoordinate square, bool byBlack, const RayStep (&rays)[4],
                   PgnChessPiece slider) {
    for (const RayStep& ray : rays) {
        int row = square.Row + ray.DRow;
        int col = square.Col() + ray.DCol;
        while (const TileVM* tile = board.TileAt(row, col)) {
            if (tile->Piece) {
                const auto& p = *tile->Piece;
                if (p.IsBlack == byBlack && (p.Piece == slider || p.Piece == PgnChessPiece::Queen))
                    return true;
                break;
            }
            row += ray.DRow;
            col += ray.DCol;
        }
    }
    return false;
}

constexpr int kKnightJumps[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};

} // namespace

TileVM* BoardVMExtensions::GetTile(BoardVM& board, int row, int col) { return board.TileAt(row, col); }

TileVM* BoardVMExtensions::GetTile(BoardVM& board, PgnCoordinate coordinates) {
    return board.TileAt(coordinates.Row, coordinates.Col());
}

DirectionMap BoardVMExtensions::GetLinearTiles(BoardVM& board, PgnCoordinate coordinates) {
    return Rays(board, coordinates, kLinearRays);
}

DirectionMap BoardVMExtensions::GetDiagonalTiles(BoardVM& board, PgnCoordinate coordinates) {
    return Rays(board, coordinates, kDiagonalRays);
}

DirectionMap BoardVMExtensions::GetAllDirections(BoardVM& board, PgnCoordinate coordinates) {
    DirectionMap map = GetLinearTiles(board, coordinates);
    for (auto& entry : GetDiagonalTiles(board, coordinates))
        map.push_back(std::move(entry));
    return map;
}

TileList BoardVMExtensions::GetTilesPieceCanMove(BoardVM& board, const PgnChessPieceModel& piece,
                                                 PgnCoordinate source) {
    return RunRule(board, piece.Piece, piece.IsBlack, source, true);
}

TileList BoardVMExtensions::GetPieceTilesTargeting(BoardVM& board, PgnCoordinate destination,
                                                   const PgnChessPieceModel& piece) {
    if (piece.Piece == PgnChessPiece::Pawn)
        return GetPawnTilesThatTargetTile(board, destination, piece.IsBlack);
    // Run the kind's rule backwards from destination, as a piece of the other colour.
    TileList candidates = RunRule(board, piece.Piece, !piece.IsBlack, destination, false);
    TileList result;
    for (TileVM* tile : candidates)
        if (tile->Piece && tile->Piece->Equals(piece))
            result.push_back(tile);
    return result;
}

TileList BoardVMExtensions::GetPawnTilesThatTargetTile(BoardVM& board, PgnCoordinate destination, bool isBlack) {
    TileList result;
    TileVM* target = board.TileAt(destination.Row, destination.Col());
    if (!target)
        return result;
    for (TileVM& tile : board.Tiles()) {
        if (!Holds(tile.Piece, PgnChessPiece::Pawn, isBlack))
            continue;
        // A pawn reaches at most two rows and one column away; skip the rest cheaply.
        const int dRow = destination.Row - tile.Coordinates.Row;
        const int dCol = destination.Col() - tile.Coordinates.Col();
        if ((isBlack ? -dRow : dRow) < 1 || (isBlack ? -dRow : dRow) > 2 || dCol < -1 || dCol > 1)
            continue;
        if (GetTilesPawnCanMove(board, tile.Coordinates, isBlack).contains(target))
            result.push_back(&tile);
    }
    return result;
}

TileList BoardVMExtensions::GetAllOpponentPieceTilesTargeting(BoardVM& board, PgnCoordinate destination, bool isBlack) {
    TileList result;
    const TileVM* self = board.TileAt(destination.Row, destination.Col());
    for (PgnChessPiece kind : {PgnChessPiece::King, PgnChessPiece::Queen, PgnChessPiece::Rook, PgnChessPiece::Bishop,
                               PgnChessPiece::Knight, PgnChessPiece::Pawn}) {
        for (TileVM* tile : GetPieceTilesTargeting(board, destination, PgnChessPieceModel(kind, isBlack)))
            if (tile != self)
                result.push_back(tile);
    }
    return result;
}

bool BoardVMExtensions::IsSquareAttacked(const BoardVM& board, PgnCoordinate square, bool byBlack) {
    const int row = square.Row;
    const int col = square.Col();
    // Pawns attack diagonally forward: a white pawn from the row below, a black one from above.
    const int pawnRow = byBlack ? row + 1 : row - 1;
    for (int dc : {-1, 1})
        if (const TileVM* t = board.TileAt(pawnRow, col + dc); t && Holds(t->Piece, PgnChessPiece::Pawn, byBlack))
            return true;
    for (const auto& jump : kKnightJumps)
        if (const TileVM* t = board.TileAt(row + jump[0], col + jump[1]);
            t && Holds(t->Piece, PgnChessPiece::Knight, byBlack))
            return true;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (const TileVM* t = board.TileAt(row + dr, col + dc);
                (dr || dc) && t && Holds(t->Piece, PgnChessPiece::King, byBlack))
                return true;
    return SlidingAttack(board, square, byBlack, kLinearRays, PgnChessPiece::Rook) ||
           SlidingAttack(board, square, byBlack, kDiagonalRays, PgnChessPiece::Bishop);
}

} // namespace zodi
