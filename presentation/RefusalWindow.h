#pragma once
// A start that is refused (another instance holds the data folder) says why on standard error and,
// where there is a display to show it on, in a small window with the same text and an OK button:
// started from a desktop menu, nobody reads standard error. The window is a dialog for screen
// readers (its title as name, the text as description); Enter, Escape and OK close it.
//
//   if (RefusalWindow::HasDisplay(QGuiApplication::platformName()))
//       RefusalWindow::Show(message); // returns when it is closed

#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <memory>

namespace zodi {

class RefusalWindow {
public:
    // A platform that shows windows to someone (not offscreen, not minimal).
    [[nodiscard]] static bool HasDisplay(const QString& platformName);
    // The window, shown, with its engine (which goes last); null when it cannot be made.
    struct Shown {
        std::unique_ptr<QQmlEngine> Engine;
        std::unique_ptr<QQuickWindow> Window;
    };
    [[nodiscard]] static Shown Open(const QString& message);
    // Shows the window and runs the event loop until it is closed.
    static void Show(const QString& message);
};

} // namespace zodi
