/*
 * Shows one page at a time in the page container and moves between the main menu, the packs
 * screen, a pack's problems, a puzzle and the riddle pages. A move reads what it needs from the
 * outgoing page, calls CloseAll, creates the new page from its QML component, gives it the focus
 * and emits currentPageChanged. The packs screen differs: it is hidden and shown again, not
 * created anew, so it counts as current just when _page is null and it is visible. Nothing opens
 * until GlobalScript signals started.
 */
#include "presentation/Navigation.h"

#include <QAccessible>

#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

#include "presentation/ChessBoardView.h"
#include "presentation/GlobalScript.h"
#include "presentation/GroupProblemsComponent.h"
#include "presentation/Keyboard.h"
#include "presentation/MateIn2GroupsBehavior.h"
#include "presentation/MateIn2RiddleBehaviour.h"
#include "puzzles/GroupContentsVM.h"
#include "puzzles/PgnMateRiddleVM.h"

namespace zodi {

namespace {

// The page's root when it is of type T, else the first such object among its children.
template <typename T> T* FindInPage(QQuickItem* page) {
    // Null in gives null out, so callers can pass CurrentPage() unchecked.
    if (!page)
        return nullptr;
    if (auto* root = qobject_cast<T*>(page))
        return root;
    return page->findChild<T*>();
}

} // namespace

Navigation::Navigation(QObject* parent) : QObject(parent) {}

void Navigation::componentComplete() {
    // The first frame makes the page container visible and shows the main menu.
    auto* root = GlobalScript::I.data();
    if (!root)
        return;
    connect(
        root, &GlobalScript::started, this,
        [this] {
            if (_activePageContainer)
                _activePageContainer->setVisible(true);
            ToMainMenu();
            // Queued: the focus settles first, as when a page is replaced.
            if (QQuickWindow* window = _activePageContainer ? _activePageContainer->window() : nullptr) {
                connect(window, &QQuickWindow::activeFocusItemChanged, this, &Navigation::KeepFocusOnPage,
                        Qt::QueuedConnection);
                // The first page takes the focus before the window is shown: a screen reader hears it
                // once the window is active. On the board, the square under its cursor follows, as when
                // the board takes the focus.
                connect(window, &QWindow::activeChanged, this, [window] {
                    // activeChanged also fires when the window loses activation, hence the
                    // isActive test. The connection stays, so the focus is announced again on each
                    // return to the window.
                    if (window->isActive() && window->activeFocusItem() && QAccessible::isActive()) {
                        QAccessibleEvent event(window->activeFocusItem(), QAccessible::Focus);
                        QAccessible::updateAccessibility(&event);
                        if (auto* board = qobject_cast<ChessBoardView*>(window->activeFocusItem()))
                            board->NotifyCursorFocus();
                    }
                });
            }
        },
        Qt::SingleShotConnection);
}

void Navigation::KeepFocusOnPage() {
    // A focused control that went away or became unusable leaves the focus with the window.
    const QQuickWindow* window = _activePageContainer ? _activePageContainer->window() : nullptr;
    if (window && (!window->activeFocusItem() || window->activeFocusItem() == window->contentItem()))
        Keyboard::FocusPage(CurrentPage());
}

// _page wins over the packs screen. Null when neither is up, as between CloseAll and the creation
// of the next page.
QQuickItem* Navigation::CurrentPage() const {
    if (_page)
        return _page;
    if (_mateIn2Groups && _mateIn2Groups->isVisible())
        return _mateIn2Groups;
    return nullptr;
}

// Whatever a caller wants from the outgoing page must be read before this call; afterwards
// CurrentPage() no longer finds it.
void Navigation::CloseAll() {
    if (_activePageContainer) {
        const auto pages = _activePageContainer->childItems();
        for (QQuickItem* page : pages) {
            // Destroyed once the current event is handled: the page may be running the click that left it.
            page->setVisible(false);
            // Detached at once, since deletion comes later: the next page then does not share the
            // container with the old one. The loop runs over a copy of the child list, which this
            // call changes.
            page->setParentItem(nullptr);
            page->deleteLater();
        }
    }
    _page = nullptr;
    if (_mateIn2Groups)
        _mateIn2Groups->setVisible(false);
}

QQuickItem* Navigation::CreatePage(QQmlComponent* component) {
    QQuickItem* page = GlobalScript::CreateItem(component, _activePageContainer);
    _page = page;
    return page;
}

// False means nothing was invoked, so the caller can handle the key or gesture itself. BackCommand
// must be an invokable method without arguments on the page's root item; children are not
// searched.
bool Navigation::Back() {
    QQuickItem* page = CurrentPage();
    if (!page || GlobalScript::DialogOpen() || page->metaObject()->indexOfMethod("BackCommand()") < 0)
        return false;
    return QMetaObject::invokeMethod(page, "BackCommand");
}

void Navigation::ToMainMenu() {
    CloseAll();
    Keyboard::FocusPage(CreatePage(_mainMenuTemplate));
    emit currentPageChanged();
}

void Navigation::ToMateIn2Groups() {
    const auto* pack = FindInPage<GroupProblemsComponent>(CurrentPage());
    // Remembers the pack being left: its GroupId, kRetryPack for the retry pack, or 0 when coming
    // from a page without a wired pack. From pack 7 this gives 7, from the main menu 0. It has to
    // precede CloseAll.
    _returnPack = !pack || !pack->VM() ? 0 : pack->VM()->IsRetry() ? kRetryPack : pack->VM()->GroupId;
    CloseAll();
    _lastRiddle.clear();
    // The rows follow the first frame; shown before it, the screen gets them now.
    if (GlobalScript::I)
        GlobalScript::I->BuildPackRows();
    if (_mateIn2Groups)
        _mateIn2Groups->setVisible(true);
    Keyboard::FocusPage(_mateIn2Groups);
    if (auto* packs = qobject_cast<MateIn2GroupsBehavior*>(_mateIn2Groups))
        packs->SayOpened();
    emit currentPageChanged();
}

void Navigation::ToMateIn2GroupPuzzles(const std::shared_ptr<GroupContentsVM>& vm) {
    const auto* puzzle = FindInPage<MateIn2RiddleBehaviour>(CurrentPage());
    // The problem being left, or 0 when the previous page was not a puzzle with a model; read
    // before CloseAll for the same reason as _returnPack.
    _returnProblem = puzzle && puzzle->Model() ? puzzle->Model()->Pgn->Id : 0;
    CurrentGroup = vm;
    CloseAll();
    QQuickItem* page = CreatePage(_groupPuzzlesTemplate);
    if (auto* component = FindInPage<GroupProblemsComponent>(page); component && vm) {
        component->WireModel(vm);
        component->RenderProblems();
    }
    Keyboard::FocusPage(page);
    emit currentPageChanged();
}

void Navigation::ToMateIn2Puzzle(std::shared_ptr<PgnMateRiddleVM> model) {
    CloseAll();
    // Created hidden and shown after WireModel, so the page never appears without its riddle.
    // CreatePage offers no such hook, so _page is set by hand below.
    QQuickItem* page = GlobalScript::CreateItem(_mateIn2PuzzleTemplate, _activePageContainer,
                                                [&](QQuickItem* created) { created->setVisible(false); });
    if (auto* behaviour = FindInPage<MateIn2RiddleBehaviour>(page))
        behaviour->WireModel(std::move(model));
    if (page)
        page->setVisible(true);
    _page = page;
    Keyboard::FocusPage(page);
    emit currentPageChanged();
}

// The order here is the menu's order, and the ids are the keys ToRiddle accepts. QT_TRANSLATE_NOOP
// only marks a title for extraction; RiddleMenu passes on the untranslated text.
const std::vector<Navigation::Riddle>& Navigation::Riddles() {
    static const std::vector<Riddle> riddles = {
        {"queens", QT_TRANSLATE_NOOP("Navigation", "Eight Queens"), "EightQueensRiddlePage.qml"},
        {"knight-tour", QT_TRANSLATE_NOOP("Navigation", "Knight's Tour"), "KnightTourRiddlePage.qml"},
        {"knight-checkmate", QT_TRANSLATE_NOOP("Navigation", "Knight Checkmate"), "KnightCheckmateRiddlePage.qml"},
    };
    return riddles;
}

QVariantList Navigation::RiddleMenu() {
    QVariantList menu;
    for (const Riddle& riddle : Riddles())
        menu.append(QVariantMap{{"id", riddle.Id}, {"title", riddle.MenuTitle}});
    return menu;
}

bool Navigation::ToRiddle(const QString& id) {
    const auto& riddles = Riddles();
    const auto riddle = std::find_if(riddles.begin(), riddles.end(), [&](const Riddle& r) { return id == r.Id; });
    QQmlEngine* engine = qmlEngine(this);
    // Checked before CloseAll, so an unknown id leaves the current page standing.
    if (riddle == riddles.end() || !engine)
        return false;
    // A reference into the cache: the first visit finds null and stores the component there, later
    // visits reuse it. "queens" loads qrc:/Zodi/EightQueensRiddlePage.qml once.
    QQmlComponent*& page = _riddleTemplates[id];
    if (!page)
        page = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/Zodi/") + riddle->Page), this);
    CloseAll();
    _lastRiddle = id;
    Keyboard::FocusPage(CreatePage(page));
    emit currentPageChanged();
    return true;
}

void Navigation::ToPage(const QString& id, const QString& file) {
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return;
    // Shares the cache with ToRiddle, so an id must differ from the riddles' ids; for a cached id
    // the file argument is ignored. Unlike ToRiddle, this leaves _lastRiddle alone.
    QQmlComponent*& page = _riddleTemplates[id];
    if (!page)
        page = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/Zodi/") + file), this);
    CloseAll();
    Keyboard::FocusPage(CreatePage(page));
    emit currentPageChanged();
}

void Navigation::ToSettings() { ToPage("settings", "SettingsPage.qml"); }

void Navigation::ToProgress() { ToPage("progress", "ProgressPage.qml"); }

// The "Το" opening this name and the next two is in Greek letters, so a search typed in Latin
// letters misses them.
void Navigation::Το8QueensPuzzle() { ToRiddle("queens"); }

void Navigation::ΤοKnightTourRiddle() { ToRiddle("knight-tour"); }

void Navigation::ΤοKnightCheckmateRiddle() { ToRiddle("knight-checkmate"); }

} // namespace zodi
