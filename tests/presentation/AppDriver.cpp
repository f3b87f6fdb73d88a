/*
 * Plays the app from a test as a player would: it starts the host in-process, finds items by their
 * accessible names and sends mouse, key or press events to them. A successful Start has to come
 * first, because the input calls use the host's window without checking it. Find and Names walk
 * the visible accessibility tree afresh on each call, so results follow the screen as it changes.
 * Clicks and drags go through Settle before they read positions, and steps that change the page
 * wait for the outcome. Methods returning bool report false when a target is missing or a wait
 * runs out.
 */
#include "AppDriver.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/NavigationService.h"
#include "core/ProblemId.h"
#include "presentation/ChessBoardView.h"
#include "puzzles/PgnMateRiddleVM.h"

namespace zodi {

namespace {

// An item with an empty rectangle counts as hidden too, since clicks aim at the rectangle's
// centre.
bool Visible(QAccessibleInterface* a) {
    const QAccessible::State state = a->state();
    return !state.invisible && !state.offscreen && a->rect().isValid();
}

// Depth-first over the visible tree; stops when visit returns true.
bool Walk(QAccessibleInterface* node, const std::function<bool(QAccessibleInterface*)>& visit) {
    // The starting node is not passed to visit, only what lies below it.
    if (!node)
        return false;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // Skipping a hidden child skips its whole subtree, even if something inside claims to be
        // visible.
        if (!child || !Visible(child))
            continue;
        // A parent is visited before its children, so among equal matches the outermost, then the
        // earliest, wins.
        if (visit(child) || Walk(child, visit))
            return true;
    }
    return false;
}

} // namespace

bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kScreenWaitMs); }

// Both handlers capture this, which is why the destructor has to remove them.
AppDriver::AppDriver() {
    GlobalScript::SetLinkOpener([this](const QString& url) { OpenedLinks << url; });
    GlobalScript::SetQuitHandler([this] { ++QuitRequests; });
}

AppDriver::AppDriver(QString dataDir, QString assetDir) : AppDriver() {
    _dataPath = std::move(dataDir);
    _assetDir = std::move(assetDir);
}

AppDriver::~AppDriver() {
    // Stops the host while the handlers are still set, so a link or quit request made during
    // shutdown still reaches this object.
    Stop();
    GlobalScript::SetLinkOpener(nullptr);
    GlobalScript::SetQuitHandler(nullptr);
}

bool AppDriver::Start(QSize size) {
    // Kept so that Restart can open the window at the same size.
    _size = size;
    GlobalScript::Configure({_dataPath, _assetDir, Language});
    _host = std::make_unique<AppHost>();
    if (!_host->Load())
        return false;
    QQuickWindow* window = _host->Window();
    window->resize(size);
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QAccessible::setActive(true);
    return WaitForPage("mainMenu");
}

void AppDriver::Stop() {
    // The host answers a dialog left open, as the player closing it would.
    _host.reset();
    // Pages left behind are deleted later: let that happen before the next start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // processEvents may leave deferred deletions waiting, hence the explicit send before it; this
    // call handles what else is queued.
    QCoreApplication::processEvents();
}

// Language is read again by Start, so a value changed beforehand takes effect here.
bool AppDriver::Restart() {
    Stop();
    return Start(_size);
}

bool AppDriver::WaitForPage(const QString& name) const {
    return WaitFor([&] { return PageName() == name && Page()->isVisible(); });
}

// Expects the main menu to be showing, and the tile to be on the first page of the pack, as this
// overload does not page on.
bool AppDriver::OpenProblem(const QString& tile, const QString& pack) {
    if (!Click("Mate in 2") || !WaitForPage("packsScreen"))
        return false;
    if (!Click(pack) || !WaitForPage("groupPuzzlesPage"))
        return false;
    if (!Click(tile) || !WaitFor([&] { return Riddle() != nullptr; }))
        return false;
    Settle();
    return true;
}

bool AppDriver::OpenProblem(int id) {
    const QString tile = "No. " + QString::number(id);
    if (!Click("Mate in 2") || !WaitForPage("packsScreen"))
        return false;
    if (!Click("Pack " + QString::number(ProblemId::FromValue(id).Pack)) || !WaitForPage("groupPuzzlesPage"))
        return false;
    // Page on until the tile is shown: a page's first tile changes when the next page is up.
    const auto firstTile = [&] {
        // Names come in tree order, so the first match stands for the page currently shown.
        const QStringList names = Names(QAccessible::Button).filter(QRegularExpression("^No\\. "));
        return names.isEmpty() ? QString() : names.first();
    };
    for (;;) {
        if (!WaitFor([&] { return !firstTile().isEmpty(); }))
            return false;
        if (Shows(tile))
            break;
        const QString first = firstTile();
        // The loop ends in failure on the last page, where Next is disabled. The check is needed
        // because Click reports success for a disabled button too.
        if (!IsEnabled("Next") || !Click("Next") || !WaitFor([&] { return firstTile() != first; }))
            return false;
    }
    if (!Click(tile) || !WaitFor([&] { return Riddle() != nullptr; }))
        return false;
    Settle();
    return true;
}

bool AppDriver::OpenProblem(std::shared_ptr<PgnModel> problem, int pack) {
    // Read before the move below, which leaves problem empty.
    const int id = problem->Id;
    NavigationService::NavigateToMateIn2(std::move(problem), pack).Get();
    // Comparing ids keeps a riddle that was already open from passing for the new one.
    if (!WaitFor([&] { return Riddle() && Riddle()->Pgn->Id == id; }))
        return false;
    Settle();
    return true;
}

// The pointer is not owning and may go stale when the page changes, so fetch it again after
// navigating.
PgnMateRiddleVM* AppDriver::Riddle() const {
    const MateIn2RiddleBehaviour* puzzle = Puzzle();
    return puzzle ? puzzle->Model().get() : nullptr;
}

// Returns the first match or null. A dialog is matched by its name if that starts with the text
// sought, otherwise by its description.
QAccessibleInterface* AppDriver::Find(const QString& name, bool prefix) const {
    QAccessibleInterface* found = nullptr;
    if (!Window())
        return nullptr;
    Walk(QAccessible::queryAccessibleInterface(Window()), [&](QAccessibleInterface* a) {
        // A dialog's message is its description.
        const QString n = a->text(a->role() == QAccessible::Dialog && !a->text(QAccessible::Name).startsWith(name)
                                      ? QAccessible::Description
                                      : QAccessible::Name);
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

// The rectangle is in screen coordinates; callers map it to the window before sending mouse
// events.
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
        // Returning false keeps the walk going through the entire visible tree.
        return false;
    });
    return names;
}

void AppDriver::Settle() {
    QQuickWindow* window = Window();
    if (!window)
        return;
    QCoreApplication::processEvents();
    // A piece sliding to its square is part of what is drawn: let it land.
    if (QQuickItem* page = Page())
        static_cast<void>(QTest::qWaitFor([page] {
            // Looked up anew on each poll, so a board added meanwhile is waited for as well.
            const auto boards = page->findChildren<ChessBoardView*>();
            return std::none_of(boards.begin(), boards.end(), [](const ChessBoardView* b) { return b->Sliding(); });
        }));
    // The spy is set up before the update is requested, so the frame cannot slip past it. If none
    // arrives within 500 ms, Settle simply returns.
    QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
    window->update();
    drawn.wait(500);
}

// True means the click was sent, not that the item reacted to it.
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
    // A square's accessible name starts with its coordinate and a comma, so "e4" is sought as
    // "e4,".
    QAccessibleInterface* a = Find(coordinate + ',', true);
    return a ? a->text(QAccessible::Name) : QString();
}

void AppDriver::Key(Qt::Key key) { QTest::keyClick(Window(), key); }

// Moves the board's cursor by arrow keys, then presses Return. From e2 to g5, cols is 2 and rows
// is 3: two Rights and three Ups.
bool AppDriver::KeyTap(const QString& square) {
    ChessBoardView* board = Page() ? Page()->findChild<ChessBoardView*>() : nullptr;
    if (!board || board->CursorSquare().size() != 2)
        return false;
    const QString at = board->CursorSquare();
    const int cols = square[0].unicode() - at[0].unicode();
    const int rows = square[1].unicode() - at[1].unicode();
    for (int i = 0; i < std::abs(cols); ++i)
        Key(cols > 0 ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < std::abs(rows); ++i)
        Key(rows > 0 ? Qt::Key_Up : Qt::Key_Down);
    // Return is held back unless the cursor really arrived, so a wrong square is not tapped.
    if (board->CursorSquare() != square)
        return false;
    Key(Qt::Key_Return);
    return true;
}

QPoint AppDriver::SquareCentre(const QString& coordinate) const {
    const QRect rect = RectOf(coordinate + ',', true);
    // The null point tells Drag that the square is not shown.
    return rect.isValid() ? Window()->mapFromGlobal(rect.center()) : QPoint();
}

bool AppDriver::Drag(const QString& from, QPoint to) {
    Settle();
    const QPoint start = SquareCentre(from);
    if (start.isNull())
        return false;
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, start);
    constexpr int steps = 8;
    // Moves in eight even steps with 5 ms before each, so the board sees a drag and not a jump.
    // For a distance of 80 pixels each step is 10, and the last lands exactly on the target.
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(Window(), start + (to - start) * i / steps, 5);
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, to);
    return true;
}

bool AppDriver::PlayMove(const QString& from, const QString& to, const QString& promotion) {
    if (!ClickSquare(from) || !ClickSquare(to))
        return false;
    // The promotion choice appears only after the second click, so it is awaited before being
    // clicked.
    return promotion.isEmpty() || (WaitFor([&] { return Shows(promotion); }) && Click(promotion));
}

bool AppDriver::PlayMove(const Movement& move) {
    return PlayMove(Sq(move.Source), Sq(move.Destination),
                    move.Promotion ? QString(EnumName(*move.Promotion)) : QString());
}

// Takes moves such as "e2e4 g1f3"; characters after the fourth in a move are ignored.
bool AppDriver::PlayMoves(const QString& moves) {
    for (const QString& move : moves.split(' '))
        if (!ClickSquare(move.left(2)) || !ClickSquare(move.mid(2, 2)))
            return false;
    return true;
}

bool AppDriver::AwaitAnswer() {
    PgnMateRiddleVM* riddle = Riddle();
    if (!riddle)
        return false;
    // A manual clock stands still by itself, so the answer delay has to be stepped over by hand.
    // It is left alone when no answer is being worked out.
    if (auto* clock = dynamic_cast<ManualClock*>(Scheduler::Current().get()); clock && riddle->Working.Value())
        clock->Advance(PgnMateRiddleVM::kAnswerDelayMs);
    // The identity check comes first, so a riddle that has been replaced is not read; the wait
    // then fails.
    return WaitFor([&] { return Riddle() == riddle && !riddle->Working.Value(); });
}

bool AppDriver::KeyThroughFrames(Qt::Key key) {
    // Counted before the key: on a slow machine the frame that reads it may run while it is sent.
    const qint64 before = Root()->FrameCount();
    Key(key);
    // Waits until a frame has run since the key and no further one is pending.
    const bool ran = WaitFor([&] { return Root()->FrameCount() > before && !Root()->FramePending(); });
    Settle();
    return ran;
}

QString AppDriver::StatusText() const {
    const QStringList names = Names(QAccessible::StatusBar);
    return names.isEmpty() ? QString() : names.front();
}
// Triggers the item through its accessible press action, without mouse or position, and fails if
// the item offers no such action.
bool AppDriver::Press(const QString& name, bool prefix) {
    Settle();
    QAccessibleInterface* a = Find(name, prefix);
    QAccessibleActionInterface* actions = a ? a->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Returns a list so that a test can notice focus being on nothing or on several items at once.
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
    // Empty unless exactly one item has focus, so none and several look alike here; Focused tells
    // them apart.
    return focused.size() == 1 ? focused.front()->text(QAccessible::Name) : QString();
}

void AppDriver::KeyWith(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(Window(), key, modifiers); }

} // namespace zodi
