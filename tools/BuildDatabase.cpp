#include "tools/BuildDatabase.h"

#include "tools/ChessCommands.h"

namespace zodi::tool {

// Placeholder until the command lands.
int BuildDatabase(const std::vector<std::string>&) { throw UsageError("not available yet"); }

} // namespace zodi::tool
