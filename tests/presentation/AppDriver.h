#pragma once
// Starts the real application root in a window on a data folder and drives it as a player would:
// by mouse clicks at the centres of what assistive technology sees, and by key presses.

#include <QAccessible>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "board/BoardVM.h"
#include "core/ManualClock.h"
#include "presentation/AppHost.h"
#include "presentation/GlobalScript.h"
#include "presentation/MateIn2RiddleBehaviour.h"
#include "presentation/Navigation.h"

// A wait on the screen ends as soon as its condition holds; it may take long on a loaded machine (under
// the sanitizers, with other tests beside it) before it counts as failed. The try macros wait as long.
namespace zodi {
inline constexpr int kScreenWaitMs = 30000;
}
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, ::zodi::kScreenWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, ::zodi::kScreenWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, ::zodi::kScreenWaitMs)

namespace zodi {

class PgnMateRiddleVM;
struct PgnModel;

// The square's coordinate as the board names it: "e4".
[[nodiscard]] inline QString Sq(PgnCoordinate c) { return QString::fromStdString(c.ToSan()); }

// Waits until condition holds, processing events; false when it does not within kScreenWaitMs.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

// Puts a manual clock in place of the scheduler for its life, so that the core's waits (Black's answer,
// the steps of a solution) move only when told to; declare it before the AppDriver that uses it.
class ManualClockScope {
public:
    ManualClockScope() : _previous(Scheduler::IsRegistered() ? Scheduler::Current() : nullptr) {
        Scheduler::Register(Clock);
    }
    ~ManualClockScope() { Scheduler::Register(_previous); }
    ManualClockScope(const ManualClockScope&) = delete;
    ManualClockScope& operator=(const ManualClockScope&) = delete;

    const std::shared_ptr<ManualClock> Clock = std::make_shared<ManualClock>();

private:
    std::shared_ptr<IScheduler> _previous;
};

class AppDriver {
public:
    // A fresh data folder; the shipped database is copied into it by the application itself.
    AppDriver();
    // A given data folder and read-only assets folder (an installed application's).
    AppDriver(QString dataDir, QString assetDir);
    ~AppDriver();

    [[nodiscard]] QString DataDir() const { return _dataPath; }
    // As --language: English unless a test asks for another (empty: the setting, then the system).
    QString Language = "en";

    // Loads the root and waits until the main menu is on screen.
    bool Start(QSize size = {1000, 720});
    void Stop();
    // Stop and start again on the same data folder.
    bool Restart();

    // Waits until the named page is the current one and shown.
    bool WaitForPage(const QString& name) const;
    // Main menu, packs screen, the pack's page, then the tile; true once the tile's problem is open.
    bool OpenProblem(const QString& tile = "No. 1001", const QString& pack = "Pack 1");
    // The problem with that Id, by its pack's tile, paging on to the page that shows it.
    bool OpenProblem(int id);
    // Opens a problem straight from its model, as a pack page's tile does.
    bool OpenProblem(std::shared_ptr<PgnModel> problem, int pack);
    // The main menu's entry to a riddle page; the page once it is open, else null.
    template <typename T> T* OpenRiddle(const QString& entry) {
        if (!Click(entry) || !WaitFor([&] { return qobject_cast<T*>(Page()) != nullptr; }))
            return nullptr;
        Settle();
        return qobject_cast<T*>(Page());
    }

    [[nodiscard]] QQuickWindow* Window() const { return _host ? _host->Window() : nullptr; }
    [[nodiscard]] GlobalScript* Root() const { return GlobalScript::I.data(); }
    [[nodiscard]] Navigation* Nav() const { return Root() ? Root()->GetNavigation() : nullptr; }
    [[nodiscard]] QQuickItem* Page() const { return Nav() ? Nav()->CurrentPage() : nullptr; }
    [[nodiscard]] QString PageName() const { return Page() ? Page()->objectName() : QString(); }
    [[nodiscard]] MateIn2RiddleBehaviour* Puzzle() const { return qobject_cast<MateIn2RiddleBehaviour*>(Page()); }
    [[nodiscard]] PgnMateRiddleVM* Riddle() const;

    // The first visible accessible object with that name (or whose name starts with it).
    [[nodiscard]] QAccessibleInterface* Find(const QString& name, bool prefix = false) const;
    [[nodiscard]] bool Shows(const QString& name) const { return Find(name) != nullptr; }
    [[nodiscard]] bool IsEnabled(const QString& name) const;
    // Where the named object is on the screen; empty when it is not there.
    [[nodiscard]] QRect RectOf(const QString& name, bool prefix = false) const;
    // Names of the visible accessible objects with that role, in tree order.
    [[nodiscard]] QStringList Names(QAccessible::Role role) const;
    // Mouse click at the centre of the named object; false when it is not on screen.
    bool Click(const QString& name, bool prefix = false);
    // The square "e4" (its accessible name is the coordinate and what stands on it: "e4, white pawn").
    bool ClickSquare(const QString& coordinate) { return Click(coordinate + ',', true); }
    [[nodiscard]] QString SquareName(const QString& coordinate) const;
    void Key(Qt::Key key);
    // Lets the window lay out and draw what changed (a sliding piece lands), so that positions are current.
    void Settle();

    // Where the square "e4" is centred in the window; null when it is not on screen.
    [[nodiscard]] QPoint SquareCentre(const QString& coordinate) const;
    // A drag by real press, moves and release, from the centre of a square to a point of the window.
    bool Drag(const QString& from, QPoint to);
    bool DragSquare(const QString& from, const QString& to) { return Drag(from, SquareCentre(to)); }
    // Plays a move by clicks on its two squares ("e7", "e8") and, for a promotion, on the chosen piece.
    bool PlayMove(const QString& from, const QString& to, const QString& promotion = {});
    bool PlayMove(const Movement& move);
    // Moves written as "g8f6 f2f3 ...": clicks on the piece's square, then on its target.
    bool PlayMoves(const QString& moves);
    // Lets Black answer the move just played and waits until the thinking is over. On a manual clock
    // (a ManualClockScope) the clock is moved past the answer's wait, so that no real time passes.
    bool AwaitAnswer();
    // Arrow keys from the board's square cursor to square ("e4"), then Enter; false when the cursor
    // does not get there.
    bool KeyTap(const QString& square);
    // Presses key and lets the frame clock, which reads the shortcuts, run until it has nothing left to do.
    bool KeyThroughFrames(Qt::Key key);
    // The text of the first status object (role status bar) on screen.
    [[nodiscard]] QString StatusText() const;
    // Keyboard and assistive technology
    // The named object's press action, as a screen reader triggers it; false when it has none.
    bool Press(const QString& name, bool prefix = false);
    // The visible objects that report the focused state.
    [[nodiscard]] QList<QAccessibleInterface*> Focused() const;
    // The name of the one focused object; empty when none or several report the focus.
    [[nodiscard]] QString FocusedName() const;
    void KeyWith(Qt::Key key, Qt::KeyboardModifiers modifiers);

    // What the application opened and whether it asked to quit.
    QStringList OpenedLinks;
    int QuitRequests = 0;

private:
    QTemporaryDir _dataDir;
    QString _dataPath = _dataDir.path();
    QString _assetDir = QStringLiteral(ZODI_ASSET_DIR);
    std::unique_ptr<AppHost> _host;
    QSize _size;
};

} // namespace zodi
