#pragma once
// The application's command line and the check for a display, both before any Qt object exists.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zodi {

struct CommandLine {
    bool Help = false;
    bool Version = false;
    std::string DataDir;    // --data-dir DIR
    std::string Screenshot; // --screenshot FILE
    std::string Open;       // --open PAGE
    int Width = 0;          // --size WIDTHxHEIGHT
    int Height = 0;
    std::string Language; // --language CODE
    std::string Platform; // Qt's -platform NAME
    std::string Error;    // what was wrong with the arguments
};

// The largest window --size takes: a side the graphics can draw into one texture, and no more
// pixels than a 256 MB picture holds.
inline constexpr int kMaxWindowSide = 16384;
inline constexpr long long kMaxWindowPixels = 8192LL * 8192LL;

// args without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// In the language of the installed translation, when there is one.
std::string UsageText(const std::string& program);
// "zodi 1.0" and a line break.
std::string VersionText(const std::string& program);

// Why a window of width x height cannot be had on a screen (or desktop of screens) of that size;
// empty when it can.
std::string SizeBeyondScreen(int width, int height, int screenWidth, int screenHeight);

// Why no window can be opened, or nothing when a display (or a Qt platform) is configured. getEnv
// reads the environment; exists tells whether a local socket file exists.
std::optional<std::string> MissingDisplay(const std::function<const char*(const char*)>& getEnv,
                                          const std::function<bool(const std::string&)>& exists);

} // namespace zodi
