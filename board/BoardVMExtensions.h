#pragma once
// Stateless geometry and attack queries over a board's tiles.

#include <array>
#include <utility>
#include <vector>

#include "board/TileList.h"
#include "notation/PgnCoordinate.h"
#include "notation/enums/Directions.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

class BoardVM;
class TileVM;

// Rays from a square, each nearest tile first, in insertion order.
using DirectionMap = std::vector<std::pair<Directions, std::vector<TileVM*>>>;

struct RayStep {
    Directions Direction;
    int DRow;
    int DCol;
};

// Ray order of the sliding pieces: the four lines, then the four diagonals.
inline constexpr RayStep kLinearRays[4] = {
    {Directions::Right, 0, 1}, {Directions::Left, 0, -1}, {Directions::Bottom, 1, 0}, {Directions::Top, -1, 0}};
inline constexpr RayStep kDiagonalRays[4] = {{Directions::RightBottom, 1, 1},
                                             {Directions::LeftTop, -1, -1},
                                             {Directions::TopRight, -1, 1},
                                             {Directions::BottomLeft, 1, -1}};

class BoardVMExtensions {
public:
    // Lookups
    static TileVM* GetTile(BoardVM& board, int row, int col);
    static TileVM* GetTile(BoardVM& board, int row, PgnColumns col) {
        return GetTile(board, row, static_cast<int>(col));
    }
    static TileVM* GetTile(BoardVM& board, PgnCoordinate coordinates);

    // Rays
    static DirectionMap GetLinearTiles(BoardVM& board, PgnCoordinate coordinates);
    static DirectionMap GetDiagonalTiles(BoardVM& board, PgnCoordinate coordinates);
    static DirectionMap GetAllDirections(BoardVM& board, PgnCoordinate coordinates);

    // Moves
    // Pseudo-legal targets of a piece standing on source (castling included for a king).
    static TileList GetTilesPieceCanMove(BoardVM& board, const PgnChessPieceModel& piece, PgnCoordinate source);
    // Tiles holding a piece of this kind and colour that can move to destination.
    static TileList GetPieceTilesTargeting(BoardVM& board, PgnCoordinate destination, const PgnChessPieceModel& piece);
    static TileList GetPawnTilesThatTargetTile(BoardVM& board, PgnCoordinate destination, bool isBlack);
    // Tiles of colour isBlack whose pieces can move to destination (never destination itself).
    static TileList GetAllOpponentPieceTilesTargeting(BoardVM& board, PgnCoordinate destination, bool isBlack);

    // Attacks
    // Whether a piece of colour byBlack attacks the square, by the attacks of chess: a pawn
    // attacks the two squares diagonally ahead of it, whatever stands there.
    static bool IsSquareAttacked(const BoardVM& board, PgnCoordinate square, bool byBlack);
    // The same with the vacated square taken as empty.
    static bool IsSquareAttackedPast(const BoardVM& board, PgnCoordinate square, bool byBlack, PgnCoordinate vacated);
    // Sets shields[i] for each square i holding the first piece on a line from the king (of colour
    // black, on square king) that has an enemy moving along that line as the next piece beyond it:
    // the pieces whose move can uncover the king.
    static void MarkShields(const BoardVM& board, PgnCoordinate king, bool black, std::array<bool, 64>& shields);
    // How many pieces of colour byBlack attack the square, as IsSquareAttacked counts them; first
    // receives the first one found.
    static int CountAttackers(const BoardVM& board, PgnCoordinate square, bool byBlack, int& first);
};

} // namespace zodi
