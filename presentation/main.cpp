// zodi: the Qt Quick application.

#include <QGuiApplication>
#include <QIcon>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "presentation/AppHost.h"
#include "presentation/CommandLine.h"
#include "presentation/Translation.h"

// The plugin is linked statically, and nothing else here refers to it; without this import the
// linker could drop it.
Q_IMPORT_QML_PLUGIN(ZodiPlugin)

namespace {

// What the program says on the console before its window, in the language of --language or of the
// system. Qt's help names the program by its first argument: "zodi", as the manual page has it.
class ConsoleLanguage {
public:
    explicit ConsoleLanguage(const std::string& language) : _app(_count, _names) {
        zodi::Translation::Instance().Apply(
            zodi::Translation::Resolve(QString::fromStdString(language), {}, zodi::Translation::SystemVariable));
    }

private:
    int _count = 1;
    char _name[5] = "zodi";
    char* _names[2] = {_name, nullptr};
    QCoreApplication _app;
};

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const zodi::CommandLine line = zodi::ParseCommandLine(args);
    if (line.Help) {
        const ConsoleLanguage console(line.Language);
        std::cout << zodi::UsageText("zodi");
        return 0;
    }
    if (line.Version) {
        std::cout << zodi::VersionText("zodi");
        return 0;
    }
    if (!line.Error.empty()) {
        const ConsoleLanguage console(line.Language);
        // Read again, now with the translation in place.
        std::cerr << "zodi: " << zodi::ParseCommandLine(args).Error << '\n'
                  << QCoreApplication::translate("CommandLine", "Try 'zodi --help'.").toStdString() << '\n';
        return 2;
    }
    auto missing = zodi::MissingDisplay([](const char* name) { return std::getenv(name); },
                                        [](const std::string& path) { return std::filesystem::exists(path); });
    // A platform named on the command line needs no display, as with QT_QPA_PLATFORM.
    if (!line.Platform.empty())
        missing.reset();
    if (missing) {
        if (line.Screenshot.empty()) {
            const ConsoleLanguage console(line.Language);
            const auto why = zodi::MissingDisplay([](const char* name) { return std::getenv(name); },
                                                  [](const std::string& path) { return std::filesystem::exists(path); });
            std::cerr << "zodi: "
                      << QCoreApplication::translate("CommandLine",
                                                     "cannot open a window: %1\nStart it in a desktop session, under "
                                                     "xvfb-run, or with QT_QPA_PLATFORM=offscreen.")
                             .arg(QString::fromStdString(why.value_or(*missing)))
                             .toStdString()
                      << '\n';
            return 3;
        }
        // A screenshot needs no screen.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("zodi");
    QGuiApplication::setApplicationDisplayName("Zodi vi 2");
    QGuiApplication::setDesktopFileName("com.example.zodi");
    QGuiApplication::setWindowIcon(QIcon(":/zodi/icon.svg"));
    return zodi::AppHost::Run(line);
}
