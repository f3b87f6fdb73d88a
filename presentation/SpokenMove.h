#pragma once
// Moves in words for a listener: a screen reader reads "Nc6#" as "N C six hash", so a move is said as
// "White knight e7 to c6, checkmate."
//
//     SpokenMove(false, "exd8=N+", "e7", "d8")  // "White pawn e7 takes d8, promotes to a knight, check."

#include <QString>

namespace zodi {

class MovementHistoryModel;

// san as played (with "+" or "#"), from and to the squares ("e7") that the moving piece left and
// reached (the king's, for a castling); enPassant: a pawn capture on an empty square.
[[nodiscard]] QString SpokenMove(bool isBlack, const QString& san, const QString& from, const QString& to,
                                 bool enPassant = false);
[[nodiscard]] QString SpokenMove(const MovementHistoryModel& entry);

// "1 queen", "7 queens".
[[nodiscard]] QString Counted(int count, const QString& one, const QString& many);

} // namespace zodi
