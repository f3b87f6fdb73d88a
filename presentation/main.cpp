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

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const zodi::CommandLine line = zodi::ParseCommandLine(args);
    if (line.Help) {
        // The help speaks the language of --language or of the system. Qt's help names the program by
        // its first argument: "zodi", as the manual page has it.
        int count = 1;
        char name[] = "zodi";
        char* names[] = {name, nullptr};
        QCoreApplication app(count, names);
        zodi::Translation::Instance().Apply(
            zodi::Translation::Resolve(QString::fromStdString(line.Language), {}, zodi::Translation::SystemVariable));
        std::cout << zodi::UsageText("zodi");
        return 0;
    }
    if (line.Version) {
        std::cout << zodi::VersionText("zodi");
        return 0;
    }
    if (!line.Error.empty()) {
        std::cerr << "zodi: " << line.Error << "\nTry 'zodi --help'.\n";
        return 2;
    }
    auto missing = zodi::MissingDisplay([](const char* name) { return std::getenv(name); },
                                        [](const std::string& path) { return std::filesystem::exists(path); });
    // A platform named on the command line needs no display, as with QT_QPA_PLATFORM.
    if (!line.Platform.empty())
        missing.reset();
    if (missing) {
        if (line.Screenshot.empty()) {
            std::cerr << "zodi: cannot open a window: " << *missing
                      << "\nStart it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen.\n";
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
