/*
 * Answers two kinds of question about a board. Move queries run the movement rules, forwards from
 * a piece or backwards from a destination, and return lists of tiles. Attack queries skip those
 * rules: they look squares up in tables built once and test what stands there, through one visitor
 * that stops as soon as its callback returns true. The tables hold squares only, never pieces, so
 * they stay valid whatever is played. Nothing here changes the board, and the returned tile
 * pointers point into it.
 */
#include "board/BoardVMExtensions.h"

#include <array>
#include <cstdint>

#include "board/BoardVM.h"
#include "board/MovementRules.h"
#include "core/Errors.h"

namespace zodi {

namespace {

// Ignores pieces: each ray runs to the edge, where TileAt returns null. A direction with no
// squares still gets its entry, so the map has four. From A1, Right holds seven tiles and Left an
// empty list.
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

// includeCastling matters to the king alone; the other kinds ignore it.
TileList RunRule(BoardVM& board, PgnChessPiece kind, bool isBlack, PgnCoordinate source, bool includeCastling) {
    switch (kind) {
    case PgnChessPiece::Bishop: return GetTilesBishopCanMove(board, source, isBlack);
    case PgnChessPiece::King: return GetTilesKingCanMove(board, source, isBlack, includeCastling);
    case PgnChessPiece::Knight: return GetTilesKnightCanMove(board, source, isBlack);
    case PgnChessPiece::Pawn: return GetTilesPawnCanMove(board, source, isBlack);
    case PgnChessPiece::Queen: return GetTilesQueenCanMove(board, source, isBlack);
    case PgnChessPiece::Rook: return GetTilesRookCanMove(board, source, isBlack);
    }
    // Reached only when kind holds none of the six values above.
    throw ArgumentOutOfRangeException("piece");
}

constexpr int kKnightJumps[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};

// Squares by index, each list ending in -1: what attacks a square, nearest first along a ray.
struct AttackTables {
    // A knight or a king reaches at most eight squares, so nine slots leave room for the closing
    // -1. A ray has at most seven, so eight are enough there.
    std::array<std::array<std::int8_t, 9>, 64> Knights{};
    std::array<std::array<std::int8_t, 9>, 64> Kings{};
    // Rays 0-3 along the lines, 4-7 along the diagonals.
    std::array<std::array<std::array<std::int8_t, 8>, 8>, 64> Rays{};

    // Rows and columns count from 0 here, while the board's TileAt counts from 1; only the index,
    // row * 8 + col, is common to both.
    AttackTables() {
        for (int s = 0; s < 64; ++s) {
            const int row = s / 8, col = s % 8;
            // Drops squares off the board and advances n only for those kept, so the list has no
            // gaps and n ends as the slot for the -1.
            const auto add = [](auto& list, int& n, int r, int c) {
                if (r >= 0 && r < 8 && c >= 0 && c < 8)
                    list[n++] = static_cast<std::int8_t>(r * 8 + c);
            };
            int n = 0;
            for (const auto& jump : kKnightJumps)
                add(Knights[s], n, row + jump[0], col + jump[1]);
            Knights[s][n] = -1;
            n = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if (dr || dc)
                        add(Kings[s], n, row + dr, col + dc);
            Kings[s][n] = -1;
            for (int d = 0; d < 8; ++d) {
                const RayStep& ray = d < 4 ? kLinearRays[d] : kDiagonalRays[d - 4];
                // Once a step leaves the board, all further ones do too, so the list stays in
                // order, nearest first. From index 0, ray 0 (Right) gives 1 to 7 and the -1 goes
                // into slot 7.
                n = 0;
                for (int i = 1; i < 8; ++i)
                    add(Rays[s][d], n, row + ray.DRow * i, col + ray.DCol * i);
                if (n < 8)
                    Rays[s][d][n] = -1;
            }
        }
    }
};

// Built on the first call and constant afterwards; the language makes the initialisation of a
// local static happen once even with several threads.
const AttackTables& Attacks() {
    static const AttackTables tables;
    return tables;
}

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

// Callers get the four lines before the four diagonals, eight entries in all.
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

// Working backwards needs moves that are the same in both directions. Pawn moves are not, so pawns
// take their own path, and castling is switched off for the king. Playing the other colour makes
// pieces of the sought colour capturable, so their tiles can turn up as candidates.
TileList BoardVMExtensions::GetPieceTilesTargeting(BoardVM& board, PgnCoordinate destination,
                                                   const PgnChessPieceModel& piece) {
    if (piece.Piece == PgnChessPiece::Pawn)
        return GetPawnTilesThatTargetTile(board, destination, piece.IsBlack);
    // Run the kind's rule backwards from destination, as a piece of the other colour.
    TileList candidates = RunRule(board, piece.Piece, !piece.IsBlack, destination, false);
    TileList result;
    // The rule also yields empty tiles and pieces of other kinds; only exact matches in kind and
    // colour stay.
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
        // Forward is up the rows for White and down for Black, hence the sign change. For a
        // destination on row 4, a white pawn on row 2 gives 2 and a black one on row 5 gives 1:
        // both go on to the rule, which decides.
        if ((isBlack ? -dRow : dRow) < 1 || (isBlack ? -dRow : dRow) > 2 || dCol < -1 || dCol > 1)
            continue;
        if (GetTilesPawnCanMove(board, tile.Coordinates, isBlack).contains(target))
            result.push_back(&tile);
    }
    return result;
}

// isBlack is the colour of the pieces found, not of their opponent. Pawns count here by where they
// can move, not by what they attack, unlike in IsSquareAttacked.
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

namespace {

// Calls found(index) for each piece of colour byBlack that attacks the square until it returns true.
// A square given as vacated counts as empty (a king about to step off it).
template <typename Found>
bool ForEachAttacker(const BoardVM& board, PgnCoordinate square, bool byBlack, int vacated, Found&& found) {
    const std::array<TileVM, 64>& tiles = board.Tiles();
    const AttackTables& t = Attacks();
    const int s = square.Index();
    // Passes over attackers for which found returns false, so a callback that always returns false
    // sees them all.
    const auto any = [&](const auto& squares, PgnChessPiece kind) {
        for (const std::int8_t on : squares) {
            if (on < 0)
                break;
            if (Holds(tiles[on].Piece, kind, byBlack) && found(on))
                return true;
        }
        return false;
    };
    // Pawns attack diagonally forward: a white pawn from the row below, a black one from above.
    const int pawnRow = byBlack ? square.Row + 1 : square.Row - 1;
    // For E4 attacked by White these are D3 and F3. Past the edge TileAt returns null and the
    // square is skipped.
    for (int dc : {-1, 1})
        if (const TileVM* tile = board.TileAt(pawnRow, square.Col() + dc);
            tile && Holds(tile->Piece, PgnChessPiece::Pawn, byBlack) && found(tile->Coordinates.Index()))
            return true;
    // Knight and king steps are symmetric: the squares reached from here are those from which such
    // a piece attacks it.
    if (any(t.Knights[s], PgnChessPiece::Knight) || any(t.Kings[s], PgnChessPiece::King))
        return true;
    for (int d = 0; d < 8; ++d) {
        const PgnChessPiece slider = d < 4 ? PgnChessPiece::Rook : PgnChessPiece::Bishop;
        for (const std::int8_t on : t.Rays[s][d]) {
            if (on < 0)
                break;
            const OptionalPiece& piece = tiles[on].Piece;
            // Without this, a king on E1 facing a rook on A1 would itself seem to shield F1. A
            // vacated of -1 matches no square.
            if (!piece || on == vacated)
                continue;
            if (piece->IsBlack == byBlack && (piece->Piece == slider || piece->Piece == PgnChessPiece::Queen) &&
                found(on))
                return true;
            // The nearest piece blocks the ray whether it attacks or not, so nothing behind it is
            // looked at.
            break;
        }
    }
    return false;
}

} // namespace

bool BoardVMExtensions::IsSquareAttacked(const BoardVM& board, PgnCoordinate square, bool byBlack) {
    return ForEachAttacker(board, square, byBlack, -1, [](int) { return true; });
}

bool BoardVMExtensions::IsSquareAttackedPast(const BoardVM& board, PgnCoordinate square, bool byBlack,
                                             PgnCoordinate vacated) {
    return ForEachAttacker(board, square, byBlack, vacated.Index(), [](int) { return true; });
}

// Only ever sets entries to true, so the array must come in cleared. With the king on E1, a knight
// on E2 and an enemy rook on E8 with nothing between, shields[12] is set.
void BoardVMExtensions::MarkShields(const BoardVM& board, PgnCoordinate king, bool black,
                                    std::array<bool, 64>& shields) {
    const std::array<TileVM, 64>& tiles = board.Tiles();
    const AttackTables& t = Attacks();
    for (int d = 0; d < 8; ++d) {
        const PgnChessPiece slider = d < 4 ? PgnChessPiece::Rook : PgnChessPiece::Bishop;
        int first = -1;
        for (const std::int8_t on : t.Rays[king.Index()][d]) {
            if (on < 0)
                break;
            const OptionalPiece& piece = tiles[on].Piece;
            if (!piece)
                continue;
            if (first < 0) {
                first = on;
                continue;
            }
            // This is the second piece on the ray. If it is no enemy slider of the right kind,
            // moving the first uncovers nothing, and the ray ends either way.
            if (piece->IsBlack != black && (piece->Piece == slider || piece->Piece == PgnChessPiece::Queen))
                shields[first] = true;
            break;
        }
    }
}

int BoardVMExtensions::CountAttackers(const BoardVM& board, PgnCoordinate square, bool byBlack, int& first) {
    int count = 0;
    first = -1;
    // Returning false keeps the visit going, so a double check counts 2. The first found follows
    // the visiting order: pawns, knights, king, lines, diagonals; with no attacker it stays -1.
    ForEachAttacker(board, square, byBlack, -1, [&](int on) {
        if (count++ == 0)
            first = on;
        return false;
    });
    return count;
}

} // namespace zodi
