#pragma once
// The position the searches play on: a mailbox of 64 bytes with bitboards beside it, the king
// squares and the en passant square as fields, small moves, and make and unmake with a saved state.
// It plays by the same rules as BoardVM and lists moves in the same order (squares A1 ... H8, each
// kind's target order, a promoting pawn as bishop, queen, knight, rook), so that every search
// finds what it found on the board's tiles. It is loaded from a board and never shown.
//
//   CompactPosition position(board);
//   MoveList moves;
//   position.LegalMoves(moves);
//   for (const CompactMove& move : moves) {
//       CompactPosition::Undo undo;
//       position.Play(move, undo);
//       ...
//       position.TakeBack(move, undo);
//   }

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/BoardVM.h"

namespace zodi {

// Squares A1 = 0 ... H8 = 63; a piece as one byte: its kind, its colour and whether a king or rook
// has moved.
namespace compact {
using Bitboard = std::uint64_t;
enum Kind : std::uint8_t { None = 0, King = 1, Queen = 2, Rook = 3, Bishop = 4, Knight = 5, Pawn = 6 };
inline constexpr std::uint8_t kBlack = 8;
inline constexpr std::uint8_t kMoved = 16;
[[nodiscard]] constexpr Kind KindOf(std::uint8_t piece) { return static_cast<Kind>(piece & 7); }
[[nodiscard]] constexpr bool IsBlack(std::uint8_t piece) { return (piece & kBlack) != 0; }
[[nodiscard]] constexpr Bitboard Bit(int square) { return Bitboard{1} << square; }
} // namespace compact

struct CompactMove {
    std::uint8_t From = 0;
    std::uint8_t To = 0;
    compact::Kind Promotion = compact::None;

    friend bool operator==(const CompactMove&, const CompactMove&) = default;
    [[nodiscard]] Movement ToMovement() const;
    [[nodiscard]] static CompactMove FromMovement(const Movement& movement);
};

// The moves of one position; never more than 256, kept inline and never cleared beyond its count.
class MoveList {
public:
    void push_back(CompactMove move) { _moves[_size++] = move; }
    void clear() { _size = 0; }
    [[nodiscard]] int size() const { return _size; }
    [[nodiscard]] bool empty() const { return _size == 0; }
    const CompactMove& operator[](int i) const { return _moves[i]; }
    const CompactMove& front() const { return _moves[0]; }
    const CompactMove* begin() const { return _moves; }
    const CompactMove* end() const { return _moves + _size; }

private:
    CompactMove _moves[256];
    int _size = 0;
};

class CompactPosition {
public:
    // The board's pieces, en passant square and side to move (Black when ActivePlayer is Black).
    explicit CompactPosition(const BoardVM& board);
    // The pieces of FEN letters; kings and rooks count as moved unless the castling field grants them.
    explicit CompactPosition(const FenSquares& squares);

    // What Play changed, for TakeBack.
    struct Undo {
        std::uint8_t Mover = 0;    // the moving piece as it was
        std::uint8_t Captured = 0; // the piece taken, or 0
        std::int8_t CapturedOn = -1;
        std::int8_t EnPassant = -1; // the en passant square before the move
        bool Castling = false;
    };

    // Side to move
    [[nodiscard]] bool BlackToMove() const { return _black; }
    void SetBlackToMove(bool black) { _black = black; }
    // Hands the move to the other side without a move (the en passant square stays).
    void Pass() { _black = !_black; }

    // Squares
    [[nodiscard]] std::uint8_t At(int square) const { return _board[square]; }
    // Set-up: puts a piece byte on a square, or empties it (0).
    void Set(int square, std::uint8_t piece) {
        if (_board[square])
            Remove(square);
        if (piece)
            Put(square, piece);
    }
    [[nodiscard]] int KingSquare(bool black) const { return _king[black]; }
    [[nodiscard]] int EnPassant() const { return _enPassant; }
    [[nodiscard]] compact::Bitboard Pieces(bool black) const { return _byColour[black]; }

    // Moves
    // The legal moves of the side to move, in the board's order.
    void LegalMoves(MoveList& out) const;
    [[nodiscard]] int CountLegalMoves() const;
    [[nodiscard]] bool HasLegalMove() const;
    // Plays a legal move of the side to move and hands the move over.
    void Play(const CompactMove& move, Undo& undo);
    void TakeBack(const CompactMove& move, const Undo& undo);
    // Plays any move of the side to move; false, with the position as before, when it would leave
    // the mover's king attacked.
    bool TryPlay(const CompactMove& move, Undo& undo);

    // Checking
    [[nodiscard]] bool InCheck() const { return KingAttacked(_black); }
    [[nodiscard]] bool KingAttacked(bool black) const;
    [[nodiscard]] bool IsMate() const { return InCheck() && !HasLegalMove(); }
    // The first mating move of the side to move, in the board's order.
    [[nodiscard]] std::optional<CompactMove> FirstMate() const;
    [[nodiscard]] bool HasMateInOne() const { return FirstMate().has_value(); }
    // Whether the side to move attacks that square.
    [[nodiscard]] bool Attacks(int square, bool byBlack) const;

    // The move as BoardVM writes it ("Nxe5+", "exd6", "e8=Q#", "O-O"); the move must be legal.
    [[nodiscard]] std::string Notation(const CompactMove& move) const;
    // Legal move sequences of the given length.
    [[nodiscard]] long long Perft(int depth);

private:
    CompactPosition() = default;
    void Put(int square, std::uint8_t piece);
    void Remove(int square);
    [[nodiscard]] compact::Bitboard AttackersOf(int square, bool byBlack, compact::Bitboard occupied) const;
    [[nodiscard]] bool IsCastling(const CompactMove& move) const;
    [[nodiscard]] bool CanCastle(int rookColumn) const;
    // False when the move of the side to move surely gives no check.
    [[nodiscard]] bool MayCheck(const CompactMove& move) const;
    // Generation: every legal move of the side to move, in order, to visit until it returns true.
    template <typename Visit> bool ForEachLegal(Visit&& visit) const;
    // What keeps the own king safe: the pinned units, and the squares a move must reach in check.
    struct Guard {
        compact::Bitboard Pinned = 0;
        compact::Bitboard CheckMask = ~compact::Bitboard{0};
        const compact::Bitboard* KingLines = nullptr; // by square: the line through it and the king
        [[nodiscard]] bool Safe(int from, int to) const {
            if (!KingLines)
                return true;
            return (CheckMask & compact::Bit(to)) &&
                   (!(Pinned & compact::Bit(from)) || (KingLines[from] & compact::Bit(to)));
        }
    };
    [[nodiscard]] Guard KingGuard() const;
    template <typename Visit> bool KingMoves(int from, Visit& visit) const;
    template <typename Visit> bool PieceMoves(int from, const Guard& guard, Visit& visit) const;
    template <typename Visit> bool PawnMoves(int from, const Guard& guard, Visit& visit) const;
    // The source square, or part of it, when another unit of the kind could legally go there too.
    [[nodiscard]] std::string Disambiguation(const CompactMove& move) const;

    std::array<std::uint8_t, 64> _board{};
    compact::Bitboard _byColour[2]{};
    compact::Bitboard _byKind[7]{};
    std::int8_t _king[2] = {-1, -1};
    std::int8_t _enPassant = -1;
    bool _black = false;
};

} // namespace zodi
