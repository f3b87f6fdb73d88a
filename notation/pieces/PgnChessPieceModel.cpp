/*
 * Builds, copies and prints piece values. Both letter factories end in one check against the six
 * kinds, so an unknown letter gives an empty optional.
 */
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

std::string PgnChessPieceModel::ToString() const {
    std::string text(1, Letter(Piece));
    text += IsBlack ? 'B' : 'W';
    return text;
}

PgnChessPieceModel PgnChessPieceModel::Copy() const {
    PgnChessPieceModel copy(Piece, IsBlack);
    // IsMoved tells whether this kind tracks moving, not whether the piece has moved.
    if (IsMoved())
        copy.MovedOnce = MovedOnce;
    return copy;
}

std::optional<PgnChessPieceModel> PgnChessPieceModel::FromCaseSensitiveChar(char c) {
    // For example 'n' becomes 'N', 78, and gives a black knight.
    if (c >= 'a' && c <= 'z')
        return FromNonCaseSensitiveChar(static_cast<char>(c - 'a' + 'A'), true);
    return FromNonCaseSensitiveChar(c, false);
}

std::optional<PgnChessPieceModel> PgnChessPieceModel::FromNonCaseSensitiveChar(char c, bool isBlack) {
    if (!IsPieceKind(static_cast<unsigned char>(c)))
        return std::nullopt;
    return PgnChessPieceModel(static_cast<PgnChessPiece>(c), isBlack);
}

std::optional<PgnChessPieceModel> PgnChessPieceModel::FromPgnChessPiece(PgnChessPiece piece, bool isBlack) {
    if (!IsPieceKind(static_cast<std::int32_t>(piece)))
        return std::nullopt;
    return PgnChessPieceModel(piece, isBlack);
}

} // namespace zodi
