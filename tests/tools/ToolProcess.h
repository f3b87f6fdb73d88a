/*
 * RunTool sends the child's output and error streams to two temporary files, waits for it to end,
 * then reads both back through ReadAll and deletes them.
 */
#pragma once
// Runs the built zodi-tool as a separate process, without a shell, and collects what it says.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace zodi {

struct ToolResult {
    // Stays -1 when the process could not be started.
    int Status = -1;
    std::string Out;
    std::string Err;
};

// A file that is missing or empty gives an empty string, not an error.
inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline ToolResult RunTool(const std::vector<std::string>& args) {
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps test programs running side by side apart; calls within one process
    // share the names and must not overlap.
    const std::string stem = "zodi-tool-test-" + std::to_string(getpid());
    const auto outPath = dir / (stem + ".out");
    const auto errPath = dir / (stem + ".err");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    std::string program = ZODI_TOOL_PATH;
    argv.push_back(program.data());
    // argv points into these strings, so the vector must not change before the spawn.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    ToolResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // An exit code of 1 stays 1; death by signal 9 gives 137.
        result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.Out = ReadAll(outPath);
    result.Err = ReadAll(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

} // namespace zodi
