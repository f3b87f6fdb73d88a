#pragma once
// A chess piece as a small value: kind, colour and the move-state a few kinds keep.
// "No piece" is an empty std::optional<PgnChessPieceModel>.

#include <optional>
#include <string>

#include "notation/PgnCoordinate.h"
#include "notation/enums/PgnChessPiece.h"

namespace zodi {

class PgnChessPieceModel {
public:
    PgnChessPieceModel(PgnChessPiece piece, bool isBlack) : Piece(piece), IsBlack(isBlack) {}

    PgnChessPiece Piece;
    bool IsBlack;
    // King and rook: the piece has moved (castling needs it false). Ignored for other kinds.
    bool MovedOnce = false;
    // Pawn: the last-row square it is being promoted on, while the choice of piece is pending.
    std::optional<PgnCoordinate> PromotingTo;

    // Kings and rooks remember whether they have moved.
    [[nodiscard]] bool IsMoved() const { return Piece == PgnChessPiece::King || Piece == PgnChessPiece::Rook; }

    // Equal by kind and colour only.
    [[nodiscard]] bool Equals(const PgnChessPieceModel& other) const {
        return Piece == other.Piece && IsBlack == other.IsBlack;
    }
    [[nodiscard]] int GetHashCode() const { return (static_cast<int>(Piece) * 397) ^ (IsBlack ? 1 : 0); }
    // Kind letter and colour, e.g. QW or NB.
    [[nodiscard]] std::string ToString() const;
    // Same kind and colour; a king or rook keeps MovedOnce, a pawn's PromotingTo is not copied.
    [[nodiscard]] PgnChessPieceModel Copy() const;

    // Factories
    // K Q R B N P white, k q r b n p black; anything else is no piece.
    static std::optional<PgnChessPieceModel> FromCaseSensitiveChar(char c);
    // Capital letters only, with the given colour.
    static std::optional<PgnChessPieceModel> FromNonCaseSensitiveChar(char c, bool isBlack);
    static std::optional<PgnChessPieceModel> FromPgnChessPiece(PgnChessPiece piece, bool isBlack);

    friend bool operator==(const PgnChessPieceModel& x, const PgnChessPieceModel& y) { return x.Equals(y); }
};

using OptionalPiece = std::optional<PgnChessPieceModel>;

// True when the square holds a piece of this kind and colour.
inline bool Holds(const OptionalPiece& p, PgnChessPiece kind, bool isBlack) {
    return p && p->Piece == kind && p->IsBlack == isBlack;
}

} // namespace zodi
