#pragma once
// A small, fast board for searching many positions: 64 squares of piece codes, make and unmake,
// legal moves and a mate-in-two test. It knows no castling (the generator never gives castling
// rights); en passant is followed. Squares are numbered as the main board's tiles: A1 = 0, B1 = 1,
// ..., H8 = 63. The main board (BoardVM) stays the authority; this one only screens candidates.

#include <array>
#include <cstdint>
#include <string>

namespace zodi::tool {

// Piece codes: 0 is an empty square, a positive code a white piece, its negation the black one.
enum QuickPiece : int { Pawn = 1, Knight = 2, Bishop = 3, Rook = 4, Queen = 5, King = 6 };

struct QuickMove {
    std::uint8_t From = 0;
    std::uint8_t To = 0;
    std::int8_t Promotion = 0; // piece kind (positive), or 0
    std::int8_t Captured = 0;  // piece code taken, filled by Make
    std::int8_t EnPassantBefore = -1;
    bool EnPassantCapture = false;

    [[nodiscard]] bool SameAs(const QuickMove& other) const {
        return From == other.From && To == other.To && Promotion == other.Promotion;
    }
};

struct QuickMoveList {
    std::array<QuickMove, 256> Items;
    int Size = 0;
    void Add(const QuickMove& move) { Items[Size++] = move; }
    QuickMove* begin() { return Items.data(); }
    QuickMove* end() { return Items.data() + Size; }
};

class QuickBoard {
public:
    std::array<std::int8_t, 64> Squares{};
    bool BlackToMove = false;
    int EnPassant = -1; // the square a pawn passed over with its double step, or -1

    // Placement and side to move of a FEN text; castling and en passant fields are ignored.
    // Returns false on malformed placement or a missing king.
    bool LoadFen(const std::string& fen);
    // "placement w - - 0 1" (or b).
    [[nodiscard]] std::string Fen() const;
    [[nodiscard]] std::string Placement() const;

    void Put(int square, int code) { Squares[square] = static_cast<std::int8_t>(code); }
    [[nodiscard]] int KingSquare(bool black) const;
    [[nodiscard]] int PieceCount() const;

    [[nodiscard]] bool Attacked(int square, bool byBlack) const;
    [[nodiscard]] bool InCheck(bool black) const;

    // Legal moves of the side to move: squares A1 ... H8, promotions as bishop, queen, knight, rook.
    void LegalMoves(QuickMoveList& out);
    [[nodiscard]] bool HasLegalMove();
    // Plays a move (as produced by LegalMoves) and hands over the turn.
    void Make(QuickMove& move);
    void Unmake(const QuickMove& move);

    // Whether the side to move can mate at once.
    bool HasMateInOne();

private:
    void PseudoMoves(QuickMoveList& out) const;
};

struct QuickSolution {
    bool MateInOne = false;
    int Keys = 0;    // keys found, up to the limit asked for
    QuickMove Key;   // the first key
    int Replies = 0; // legal replies to the first key
};

// Mate-in-two search for the side to move, stopping at a mate in one or at keyLimit keys.
QuickSolution SolveMateInTwo(QuickBoard& board, int keyLimit);

} // namespace zodi::tool
