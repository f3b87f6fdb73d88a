#include "tools/DbCommands.h"

#include "tools/ChessCommands.h"

namespace zodi::tool {

// Placeholder until the command lands.
int Db(const std::vector<std::string>&) { throw UsageError("not available yet"); }

} // namespace zodi::tool
