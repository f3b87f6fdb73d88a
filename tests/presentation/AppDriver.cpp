#include "AppDriver.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "puzzles/PgnMateRiddleVM.h"

namespace zodi {

namespace {

bool Visible(QAccessibleInterface* a) {
    const QAccessible::State state = a->state();
    return !state.invisible && !state.offscreen && a->rect().isValid();
}

// Depth-first over the visible tree; stops when visit returns true.
bool Walk(QAccessibleInterface* node, const std::function<bool(QAccessibleInterface*)>& visit) {
    if (!node)
        return false;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || !Visible(child))
            continue;
        if (visit(child) || Walk(child, visit))
            return true;
    }
    return false;
}

} // namespace

AppDriver::AppDriver() {
    GlobalScript::SetLinkOpener([this](const QString& url) { OpenedLinks << url; });
    GlobalScript::SetQuitHandler([this] { ++QuitRequests; });
}

AppDriver::AppDriver(QString dataDir, QString assetDir) : AppDriver() {
    _dataPath = std::move(dataDir);
    _assetDir = std::move(assetDir);
}

AppDriver::~AppDriver() {
    Stop();
    GlobalScript::SetLinkOpener(nullptr);
    GlobalScript::SetQuitHandler(nullptr);
}

bool AppDriver::Start(QSize size) {
    _size = size;
    GlobalScript::Configure({_dataPath, _assetDir});
    _host = std::make_unique<AppHost>();
    if (!_host->Load())
        return false;
    QQuickWindow* window = _host->Window();
    window->resize(size);
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QAccessible::setActive(true);
    return QTest::qWaitFor([this] { return PageName() == "mainMenu" && Page()->isVisible(); }, 5000);
}

void AppDriver::Stop() {
    _host.reset();
    // Pages left behind are deleted later: let that happen before the next start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool AppDriver::Restart() {
    Stop();
    return Start(_size);
}

PgnMateRiddleVM* AppDriver::Riddle() const {
    const MateIn2RiddleBehaviour* puzzle = Puzzle();
    return puzzle ? puzzle->Model().get() : nullptr;
}

QAccessibleInterface* AppDriver::Find(const QString& name, bool prefix) const {
    QAccessibleInterface* found = nullptr;
    if (!Window())
        return nullptr;
    Walk(QAccessible::queryAccessibleInterface(Window()), [&](QAccessibleInterface* a) {
        const QString n = a->text(QAccessible::Name);
        if (prefix ? n.startsWith(name) : n == name) {
            found = a;
            return true;
        }
        return false;
    });
    return found;
}

bool AppDriver::IsEnabled(const QString& name) const {
    // Qt 6.4 does not report a disabled control in the accessible state: ask the item.
    QAccessibleInterface* a = Find(name);
    const auto* item = a ? qobject_cast<QQuickItem*>(a->object()) : nullptr;
    return item && item->isEnabled();
}

QRect AppDriver::RectOf(const QString& name, bool prefix) const {
    QAccessibleInterface* a = Find(name, prefix);
    return a ? a->rect() : QRect();
}

QStringList AppDriver::Names(QAccessible::Role role) const {
    QStringList names;
    if (!Window())
        return names;
    Walk(QAccessible::queryAccessibleInterface(Window()), [&](QAccessibleInterface* a) {
        if (a->role() == role)
            names << a->text(QAccessible::Name);
        return false;
    });
    return names;
}

void AppDriver::Settle() {
    QQuickWindow* window = Window();
    if (!window)
        return;
    QCoreApplication::processEvents();
    QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
    window->update();
    drawn.wait(500);
}

bool AppDriver::Click(const QString& name, bool prefix) {
    Settle();
    QAccessibleInterface* a = Find(name, prefix);
    if (!a)
        return false;
    const QPoint centre = Window()->mapFromGlobal(a->rect().center());
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

QString AppDriver::SquareName(const QString& coordinate) const {
    QAccessibleInterface* a = Find(coordinate + ' ', true);
    return a ? a->text(QAccessible::Name) : QString();
}

void AppDriver::Key(Qt::Key key) { QTest::keyClick(Window(), key); }

bool AppDriver::Press(const QString& name, bool prefix) {
    Settle();
    QAccessibleInterface* a = Find(name, prefix);
    QAccessibleActionInterface* actions = a ? a->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

QList<QAccessibleInterface*> AppDriver::Focused() const {
    QList<QAccessibleInterface*> focused;
    if (Window())
        Walk(QAccessible::queryAccessibleInterface(Window()), [&](QAccessibleInterface* a) {
            if (a->state().focused)
                focused << a;
            return false;
        });
    return focused;
}

QString AppDriver::FocusedName() const {
    const auto focused = Focused();
    return focused.size() == 1 ? focused.front()->text(QAccessible::Name) : QString();
}

void AppDriver::KeyWith(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(Window(), key, modifiers); }

} // namespace zodi
