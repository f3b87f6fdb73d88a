#pragma once
// zodi-tool's chess queries: moves, perft, defence, solve.

#include <stdexcept>
#include <string>
#include <vector>

namespace zodi::tool {

// Each returns the process exit status; bad input throws std::exception for main to report.
int Moves(const std::vector<std::string>& args);
int PerftCommand(const std::vector<std::string>& args);
int Defence(const std::vector<std::string>& args);
int Solve(const std::vector<std::string>& args);

// A square in algebraic form and a move as "e7 e8 Q" / "e2 e4 -".
std::string MoveLine(const std::string& source, const std::string& destination, char promotion,
                     const std::string& notation);

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace zodi::tool
