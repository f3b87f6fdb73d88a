#pragma once
// zodi-tool's command line: every command and its arguments, read by one parser.

#include <exception>
#include <stdexcept>
#include <string>

namespace zodi::tool {

// A command line that does not fit its command; said as it stands, with the exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The option's value as a whole number from low to high, or a UsageError naming the option.
int WholeNumber(const std::string& option, const std::string& text, int low, int high);

// The --threads value, from 1 to 256; without one (empty text), one per core.
int ThreadCount(const std::string& text);

// The failure's message as the tool says it: a malformed FEN's with what is wrong with it.
std::string Described(const std::exception& failure);

// Reads the command line, runs the command and returns the process exit status.
int RunCommandLine(int argc, char** argv, const std::string& version);

} // namespace zodi::tool
