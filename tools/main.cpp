// zodi-tool: command-line queries over the chess core and maintenance of the puzzle database.

#include "tools/CommandLine.h"

int main(int argc, char** argv) { return zodi::tool::RunCommandLine(argc, argv, ZODI_VERSION); }
