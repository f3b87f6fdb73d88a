#include "presentation/CommandLine.h"

#include <cstdlib>
#include <regex>

namespace zodi {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size() && line.Error.empty(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](std::string& target) {
            if (i + 1 >= args.size() || args[i + 1].empty())
                line.Error = "option " + arg + " needs a value";
            else
                target = args[++i];
        };
        if (arg == "-h" || arg == "--help") {
            line.Help = true;
        } else if (arg == "--data-dir") {
            value(line.DataDir);
        } else if (arg == "--screenshot") {
            value(line.Screenshot);
        } else if (arg == "--open") {
            value(line.Open);
            static const std::regex page(
                R"(menu|packs|pack:[1-5]|problem:[0-9]{1,9}|queens|knight-tour|knight-checkmate)");
            if (line.Error.empty() && !std::regex_match(line.Open, page))
                line.Error = "unknown page '" + line.Open +
                             "' (menu, packs, pack:N, problem:ID, queens, knight-tour, knight-checkmate)";
        } else if (arg == "--size") {
            std::string size;
            value(size);
            static const std::regex form(R"(([0-9]{2,5})x([0-9]{2,5}))");
            std::smatch match;
            if (line.Error.empty()) {
                if (!std::regex_match(size, match, form))
                    line.Error = "size '" + size + "' is not WIDTHxHEIGHT";
                else {
                    line.Width = std::stoi(match[1]);
                    line.Height = std::stoi(match[2]);
                }
            }
        } else {
            line.Error = "unknown argument '" + arg + "'";
        }
    }
    return line;
}

std::string UsageText(const std::string& program) {
    return "Usage: " + program +
           " [OPTIONS]\n"
           "Zodi vi 2: mate-in-2 problems, the eight queens, the knight's tour and a knight checkmate.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR         keep the working database, settings and analytics in DIR\n"
           "                         (default: the user's application data folder)\n"
           "  --screenshot FILE      draw the first screen, save it to FILE as PNG and quit\n"
           "  --open PAGE            start on PAGE: menu, packs, pack:N (1-5), problem:ID, queens,\n"
           "                         knight-tour or knight-checkmate\n"
           "  --size WIDTHxHEIGHT    the window's size in pixels\n"
           "  -h, --help             show this text\n";
}

std::optional<std::string> MissingDisplay(const std::function<const char*(const char*)>& getEnv,
                                          const std::function<bool(const std::string&)>& exists) {
    const auto set = [&](const char* name) {
        const char* value = getEnv(name);
        return value && *value ? std::optional<std::string>(value) : std::nullopt;
    };
    if (set("QT_QPA_PLATFORM"))
        return std::nullopt;
    if (const auto wayland = set("WAYLAND_DISPLAY")) {
        const auto runtime = set("XDG_RUNTIME_DIR");
        if (wayland->front() == '/' || !runtime || exists(*runtime + "/" + *wayland))
            return std::nullopt;
    }
    if (const auto display = set("DISPLAY")) {
        // A local display ":N" has its socket in /tmp/.X11-unix; remote displays are not checked.
        static const std::regex local(R"(:([0-9]+)(\.[0-9]+)?)");
        std::smatch match;
        if (!std::regex_match(*display, match, local) || exists("/tmp/.X11-unix/X" + match[1].str()))
            return std::nullopt;
        return "no X server answers on display " + *display + ".";
    }
    return std::string("no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

} // namespace zodi
