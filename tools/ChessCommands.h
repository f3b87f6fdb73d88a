#pragma once
// zodi-tool's chess queries: moves, perft, defence, solve, book.

#include <string>

namespace zodi::tool {

// Each returns the process exit status; bad input throws std::exception for the command line to report.
int Moves(const std::string& fen);
int PerftCommand(const std::string& fen, const std::string& depth, bool divide);
int Defence(const std::string& fen);
int Solve(const std::string& fen);
// The full solution as the puzzle page shows it.
int Book(const std::string& fen);

// A square in algebraic form and a move as "e7 e8 Q" / "e2 e4 -".
std::string MoveLine(const std::string& source, const std::string& destination, char promotion,
                     const std::string& notation);

} // namespace zodi::tool
