#pragma once
// Moves in words for a listener: a screen reader reads "Nc6#" as "N C six hash", so a move is said as
// "White knight e7 to c6, checkmate."
//
//     SpokenMove(false, "exd8=N+", "e7", "d8")  // "White pawn e7 takes d8, promotes to a knight, check."
//     SpokenMove(false, "Rxh5#", "h2", "h5", false, "black rook")
//                                    // "White rook h2 takes the black rook on h5, checkmate."

#include <QString>

#include "notation/enums/PgnChessPiece.h"

namespace zodi {

class MovementHistoryModel;
class PgnChessPieceModel;
struct TypedMove;

// "white knight", "black pawn".
[[nodiscard]] QString PieceDisplayName(const PgnChessPieceModel& piece);

// san as played (with "+" or "#"), from and to the squares ("e7") that the moving piece left and
// reached (the king's, for a castling); enPassant: a pawn capture on an empty square; captured: the
// piece taken ("black rook"), when known.
[[nodiscard]] QString SpokenMove(bool isBlack, const QString& san, const QString& from, const QString& to,
                                 bool enPassant = false, const QString& captured = {});
[[nodiscard]] QString SpokenMove(const MovementHistoryModel& entry);

// A move written without its origin, in words: "bxc8=Q#" -> "pawn takes c8, promotes to a queen, checkmate".
[[nodiscard]] QString SpokenSan(const QString& san);

// A line of a full solution as a book prints it, in words: "1. Ne7! (threat: 2. Nc6#)" -> "Key: knight to
// e7. Threat: knight to c6, checkmate."; "1... Nb5, Nd5 2. Nc6#" -> "After knight to b5 or knight to d5:
// knight to c6, checkmate."; "1. Nd6? Nb5!" -> "Try: knight to d6, refuted by knight to b5."
[[nodiscard]] QString SpokenBookLine(const QString& line);

// A line of a full solution as the page shows it: the book's words ("threat", "zugzwang", "Tries:") in
// the interface's language, the moves in SAN, with figurines when asked for.
[[nodiscard]] QString ShownBookLine(const QString& line, bool figurines);

// A kind in words, in the interface's language: "knight".
[[nodiscard]] QString KindName(PgnChessPiece kind);
// The kind of several pieces: "knights".
[[nodiscard]] QString KindPlural(PgnChessPiece kind);
// A piece in words: "White knight" (capital), "white knight".
[[nodiscard]] QString PieceName(bool black, PgnChessPiece kind, bool capital);

// Why a typed move was not played: "Not a move: Zz9", "No white queen can go to a1.", "Two rooks can go
// to d1: write Rad1 or Rhd1."; empty for a move that can be played.
[[nodiscard]] QString TypedMoveRefusal(const TypedMove& typed, const QString& text);

} // namespace zodi
