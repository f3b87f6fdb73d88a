#pragma once
// The position in words, to learn a board at once rather than square by square: the pieces of each side
// by kind, strongest first, and the squares of one rank or file.
//
//     SpokenPosition(board, BoardUse::Game)  // "White: king f7, rook f2. Black: king h7, rook g5."
//     SpokenLine(board, 7, false, use)       // "Rank 7: f7 white king, h7 black king, the rest empty."

#include <QString>
#include <QStringList>

#include "presentation/SquareLook.h"

namespace zodi {

class BoardVM;

// Each side's pieces; on the riddles' boards the queens, or the knight and the squares it has visited.
[[nodiscard]] QString SpokenPosition(const BoardVM& board, BoardUse use);
// Rank 1 to 8, or with file true the file a to h (1 to 8), from a1's side.
[[nodiscard]] QString SpokenLine(const BoardVM& board, int number, bool file, BoardUse use);
// "a1", "a1 and b2", "a1, b2 and c3".
[[nodiscard]] QString SpokenList(const QStringList& items);

} // namespace zodi
