#pragma once
// Starts the QML root in a window, and the command-line extras: opening a screen by name and saving
// a screenshot of it.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <memory>

#include "presentation/CommandLine.h"

class QQmlApplicationEngine;

namespace zodi {

class GlobalScript;

class AppHost {
public:
    AppHost();
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Loads the root QML file; false (with the errors on the log) when it does not load.
    bool Load();
    [[nodiscard]] QQuickWindow* Window() const { return _window; }
    [[nodiscard]] GlobalScript* Root() const;

    // Shows a screen by name: "menu", "packs", "pack:N", "problem:ID" (opened from its pack's page, so
    // that Back leads there), "queens", "knight-tour" or "knight-checkmate". Empty on success, else what
    // went wrong.
    static QString Open(const QString& page);

    // Saves the window's current picture as PNG; false with a log line when it cannot.
    bool SaveScreenshot(const QString& file) const;

    // The whole application for the command line: window, optional page and screenshot, event loop.
    static int Run(const CommandLine& line);

private:
    std::unique_ptr<QQmlApplicationEngine> _engine;
    QPointer<QQuickWindow> _window;
};

} // namespace zodi
