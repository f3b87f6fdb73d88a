// Playing without a mouse: the keyboard focus, Tab, the arrow keys, Return, Space and Escape on the
// menu, the packs screen, the pack pages and the dialogs, and the press action that screen readers
// use, all on a real window (offscreen) through Qt's accessibility interface.

#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>

#include "AppDriver.h"
#include "board/BoardVM.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "presentation/ChessBoardView.h"
#include "presentation/PageKeys.h"
#include "puzzles/PgnMateRiddleVM.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

// A working copy of the shipped database with these problems already solved.
void SolvedBeforeStart(const AppDriver& app, std::initializer_list<int> ids) {
    const std::string db = (app.DataDir() + "/database.1.0.db").toStdString();
    std::filesystem::copy_file(ZODI_ASSET_DIR "/database.1.0.db", db);
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(db));
    for (const int id : ids)
        DatabaseService::SetProblemAsSolved(id, true);
}

void KeyTimes(AppDriver& app, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i)
        app.KeyWith(key, modifiers);
}

bool WaitForFocus(const AppDriver& app, const QString& name) {
    return WaitFor([&] { return app.FocusedName() == name; });
}

// Where the named object is drawn in the window, scaled as it is drawn (Qt 6.4's accessible rectangle
// leaves the scale out).
QRectF DrawnRect(const AppDriver& app, const QString& name) {
    QAccessibleInterface* a = app.Find(name);
    const auto* item = a ? qobject_cast<QQuickItem*>(a->object()) : nullptr;
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// A scroll bar is drawn under item: its list does not fit.
bool ScrollBarShown(const QQuickItem* item) {
    if (item->inherits("QQuickScrollBar"))
        return item->isVisible() && item->width() > 0 && item->property("size").toReal() < 1;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* c) { return ScrollBarShown(c); });
}

bool OnScreen(const AppDriver& app, const QString& name) {
    const QRectF drawn = DrawnRect(app, name);
    return !drawn.isEmpty() && QRectF(QPointF(0, 0), app.Window()->size()).contains(drawn);
}

// The two squares of a move of the side to move that gives mate at once; empty when there is none.
// A promotion is passed over: the chooser would need its own keys.
std::pair<QString, QString> MateInOne(const BoardVM& board) {
    auto scratch = MateAI::CopyBoard(board);
    for (const SolvedMove& mate : MateSolver::MatesInOne(*scratch))
        if (!mate.Move.Promotion)
            return {Sq(mate.Move.Source), Sq(mate.Move.Destination)};
    return {};
}

// The first problem of pack 1 whose key is not a promotion, and the two squares of its key.
std::tuple<int, QString, QString> ProblemWithPlainKey() {
    for (PgnModel& problem : DatabaseService::GetGroupProblems(1, 0, 18)) {
        if (!problem.FEN)
            continue;
        problem.ResolveMoveText();
        if (problem.Moves.empty() || problem.Moves.front().PromotesTo)
            continue;
        problem.FEN->AnalyzePieces();
        BoardVM board(BoardVM::Detached{});
        board.SetPieces(*problem.FEN);
        const Movement key = board.ResolveMove(problem.Moves.front());
        return {problem.Id, Sq(key.Source), Sq(key.Destination)};
    }
    return {0, {}, {}};
}

} // namespace

class KeyboardTests : public QObject {
    Q_OBJECT

    // From the main menu to the problem with that Id on the first page of pack 1, with Return and the
    // arrow keys only: Pack 1 is the first row, and the first unsolved tile has the focus when the
    // page opens. Fails (with the reason) when a step does not land.
    static void OpenProblemByKeyboard(AppDriver& app, int firstUnsolved, int id) {
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        app.Key(Qt::Key_Return);
        QVERIFY(app.WaitForPage("packsScreen"));
        QVERIFY(WaitForFocus(app, "Pack 1"));
        app.Key(Qt::Key_Return);
        QVERIFY(app.WaitForPage("groupPuzzlesPage"));
        QVERIFY(WaitForFocus(app, "No. " + QString::number(firstUnsolved)));
        KeyTimes(app, Qt::Key_Right, id - firstUnsolved);
        QVERIFY(WaitForFocus(app, "No. " + QString::number(id)));
        app.Key(Qt::Key_Return);
        QTRY_VERIFY(app.Riddle() && app.Riddle()->Pgn->Id == id);
        QVERIFY(app.Shows("Zodi vi 2 | #" + QString::number(id)));
    }

    // Opens the screen a row of the press table starts on.
    static void OpenScreen(AppDriver& app, const QString& screen) {
        if (screen == "menu")
            return;
        if (screen == "queens") {
            QVERIFY(app.Click("Eight Queens"));
            QVERIFY(app.WaitForPage("eightQueensRiddlePage"));
            return;
        }
        QVERIFY(app.Click("Mate in 2"));
        QVERIFY(app.WaitForPage("packsScreen"));
        if (screen == "packs")
            return;
        QVERIFY(app.Click("Pack 1"));
        QVERIFY(app.WaitForPage("groupPuzzlesPage"));
        if (screen == "pack")
            return;
        QVERIFY(app.Click("No. 1001"));
        QVERIFY(app.WaitForPage("mateIn2RiddlePage"));
    }

private slots:
    // Every control that a click activates, activated by the press action: each row is run both ways
    // on a fresh start and must end the same.
    void pressActionDoesWhatAClickDoes_data() {
        QTest::addColumn<QString>("screen");  // where the row starts: menu, packs, pack, problem, queens
        QTest::addColumn<QString>("dialog");  // a dialog opened first: alert, confirm or none
        QTest::addColumn<QString>("control"); // the control's accessible name
        QTest::addColumn<QString>("page");    // the page afterwards
        QTest::addColumn<QString>("shown");   // shown afterwards (the start of a name)
        QTest::addColumn<QString>("gone");    // no longer shown afterwards
        QTest::addColumn<int>("links");       // links opened
        QTest::addColumn<int>("quits");       // quit requests
        QTest::addColumn<int>("answer");      // the dialog's answer: 1 OK, 0 cancel, -1 none

        auto row = [](const char* name, const QString& screen, const QString& dialog, const QString& control,
                      const QString& page, const QString& shown = {}, const QString& gone = {}, int links = 0,
                      int quits = 0, int answer = -1) {
            QTest::newRow(name) << screen << dialog << control << page << shown << gone << links << quits << answer;
        };
        row("menu: mate in 2", "menu", "", "Mate in 2", "packsScreen", "Pack 1");
        row("menu: eight queens", "menu", "", "Eight Queens", "eightQueensRiddlePage");
        row("menu: knight's tour", "menu", "", "Knight's Tour", "knightTourRiddlePage");
        row("menu: knight checkmate", "menu", "", "Knight Checkmate", "knightCheckmateRiddlePage");
        row("menu: privacy policy", "menu", "", "Privacy Policy", "mainMenu", {}, {}, 1);
        row("menu: facebook page", "menu", "", "Facebook Page", "mainMenu", {}, {}, 1);
        row("menu: exit", "menu", "", "Exit", "mainMenu", {}, {}, 0, 1);
        row("packs: back", "packs", "", "Back", "mainMenu", "Mate in 2");
        row("packs: a pack row", "packs", "", "Pack 2", "groupPuzzlesPage", "Pack 2 (6-7 pieces)");
        row("pack: a problem tile", "pack", "", "No. 1002", "mateIn2RiddlePage", "Zodi vi 2 | #1002");
        // One press turns one page.
        row("pack: next", "pack", "", "Next", "groupPuzzlesPage", "2 of ", "1 of ");
        row("pack: back", "pack", "", "Back", "packsScreen", "Pack 1");
        row("problem: back", "problem", "", "Back", "groupPuzzlesPage", "No. 1001");
        row("problem: hint", "problem", "", "Hint", "mateIn2RiddlePage", "Begin by moving");
        row("riddle: back", "queens", "", "Back", "mainMenu", "Mate in 2");
        row("alert: ok", "menu", "alert", "ok", "mainMenu", "Mate in 2", "Read this.");
        row("confirm: ok", "packs", "confirm", "yes", "packsScreen", "Pack 1", "Go on?", 0, 0, 1);
        row("confirm: cancel", "packs", "confirm", "no", "packsScreen", "Pack 1", "Go on?", 0, 0, 0);
    }

    void pressActionDoesWhatAClickDoes() {
        QFETCH(QString, screen);
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QString, page);
        QFETCH(QString, shown);
        QFETCH(QString, gone);
        QFETCH(int, links);
        QFETCH(int, quits);
        QFETCH(int, answer);

        for (const bool byAction : {false, true}) {
            const QByteArray way = byAction ? "press action" : "click";
            AppDriver app;
            QVERIFY(app.Start());
            OpenScreen(app, screen);
            if (QTest::currentTestFailed())
                return;
            std::optional<Task<bool>> confirmed;
            std::optional<Task<>> alerted;
            if (dialog == "alert")
                alerted = NavigationService::DisplayAlert("Note", "Read this.", "ok");
            if (dialog == "confirm")
                confirmed = NavigationService::ConfirmAlert("Question", "Go on?", "yes", "no");

            QVERIFY2(byAction ? app.Press(control) : app.Click(control), way);
            QVERIFY2(WaitFor([&] { return app.PageName() == page; }), way);
            if (!shown.isEmpty())
                QVERIFY2(WaitFor([&] { return app.Find(shown, true) != nullptr; }), way);
            if (!gone.isEmpty())
                QVERIFY2(WaitFor([&] { return app.Find(gone, true) == nullptr; }), way);
            QCOMPARE(app.OpenedLinks.size(), links);
            QCOMPARE(app.QuitRequests, quits);
            if (alerted)
                QVERIFY2(alerted->IsCompleted(), way);
            if (confirmed) {
                QVERIFY2(confirmed->IsCompleted(), way);
                QCOMPARE(confirmed->Get(), answer == 1);
            }
        }
    }

    void focusedControlReportsTheFocus() {
        AppDriver app;
        QVERIFY(app.Start());
        // The menu opens with its first entry focused, and only that one reports it.
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        QCOMPARE(app.Focused().size(), 1);
        QVERIFY(app.Focused().front()->state().focusable);

        // Tab and Shift+Tab, Down and Up step through the entries; Up stops at the first.
        app.Key(Qt::Key_Tab);
        QVERIFY(WaitForFocus(app, "Eight Queens"));
        QVERIFY(!app.Find("Mate in 2")->state().focused);
        app.KeyWith(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        KeyTimes(app, Qt::Key_Down, 2);
        QVERIFY(WaitForFocus(app, "Knight's Tour"));
        KeyTimes(app, Qt::Key_Up, 3);
        QVERIFY(WaitForFocus(app, "Mate in 2"));

        // The packs screen: the first pack; the arrows between the rows and the retry, train and
        // progress entries after them, stopping at the last.
        app.Key(Qt::Key_Space);
        QVERIFY(app.WaitForPage("packsScreen"));
        QVERIFY(WaitForFocus(app, "Pack 1"));
        KeyTimes(app, Qt::Key_Down, 5);
        QVERIFY(WaitForFocus(app, "Retry"));
        KeyTimes(app, Qt::Key_Down, 3);
        QVERIFY(WaitForFocus(app, "Progress"));
        KeyTimes(app, Qt::Key_Up, 2);
        QVERIFY(WaitForFocus(app, "Retry"));
        app.Key(Qt::Key_Up);
        QVERIFY(WaitForFocus(app, "Pack 5"));
        app.Key(Qt::Key_Up);
        QVERIFY(WaitForFocus(app, "Pack 4"));
        app.Key(Qt::Key_Tab);
        QVERIFY(WaitForFocus(app, "Pack 5"));
        KeyTimes(app, Qt::Key_Backtab, 5, Qt::ShiftModifier);
        QVERIFY(WaitForFocus(app, "Back"));

        // Escape is Back; the menu opens with its first entry focused again.
        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("mainMenu"));
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        // On the menu Escape does nothing.
        app.Key(Qt::Key_Escape);
        QTest::qWait(100);
        QCOMPARE(app.PageName(), QString("mainMenu"));
        QCOMPARE(app.QuitRequests, 0);
    }

    void packPageFocusAndArrows() {
        AppDriver app;
        SolvedBeforeStart(app, {1001, 1002});
        QVERIFY(app.Start());
        QVERIFY(app.Click("Mate in 2"));
        QVERIFY(app.WaitForPage("packsScreen"));
        QVERIFY(app.Click("Pack 1"));
        QVERIFY(app.WaitForPage("groupPuzzlesPage"));
        // The first unsolved problem has the focus.
        QVERIFY(WaitForFocus(app, "No. 1003"));

        // The arrows move through the grid as it is laid out, and stop at its edges.
        const QRect first = app.RectOf("No. 1003");
        app.Key(Qt::Key_Down);
        QTRY_VERIFY(app.FocusedName().startsWith("No. "));
        const QString below = app.FocusedName();
        QCOMPARE(app.RectOf(below).left(), first.left());
        QVERIFY(app.RectOf(below).top() > first.bottom());
        app.Key(Qt::Key_Up);
        QVERIFY(WaitForFocus(app, "No. 1003"));
        KeyTimes(app, Qt::Key_Left, 3);
        QVERIFY(WaitForFocus(app, "No. 1001"));
        app.Key(Qt::Key_Up);
        QTest::qWait(50);
        QCOMPARE(app.FocusedName(), QString("No. 1001"));

        // A page turned by the keyboard keeps the focus on its button; on the last page, where Next
        // can no longer be used, the focus goes to the first unsolved problem there.
        while (app.FocusedName() != "Next") {
            app.Key(Qt::Key_Tab);
            QVERIFY(!app.FocusedName().isEmpty());
        }
        app.Key(Qt::Key_Return);
        QTRY_VERIFY(app.Find("2 of ", true));
        QCOMPARE(app.FocusedName(), QString("Next"));
        QVERIFY(app.Shows("No. 1019"));
        while (app.IsEnabled("Next"))
            app.Key(Qt::Key_Space);
        QTRY_VERIFY(app.FocusedName().startsWith("No. "));

        // Escape: back to the packs screen, whose first pack has the focus.
        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("packsScreen"));
        QVERIFY(WaitForFocus(app, "Pack 1"));
    }

    // The keyboard only, from the main menu to an open problem and back again.
    void keyboardOnlyRunToAProblem() {
        AppDriver app;
        SolvedBeforeStart(app, {1001});
        QVERIFY(app.Start());
        OpenProblemByKeyboard(app, 1002, 1004);
        if (QTest::currentTestFailed())
            return;
        // Leaving by Escape, page by page, each time to the control one came from.
        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("groupPuzzlesPage"));
        QVERIFY(WaitForFocus(app, "No. 1004"));
        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("packsScreen"));
        QVERIFY(WaitForFocus(app, "Pack 1"));
        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("mainMenu"));
        QVERIFY(WaitForFocus(app, "Mate in 2"));
    }

    // The keyboard only, from the main menu to a solved problem: the key and the mate are played
    // with the board's square cursor, whatever Black answers.
    void keyboardOnlyRunToASolvedProblem() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        const auto [id, from, to] = ProblemWithPlainKey();
        QVERIFY2(id != 0, "no problem of pack 1 has a key without promotion");
        OpenProblemByKeyboard(app, 1001, id);
        if (QTest::currentTestFailed())
            return;
        PgnMateRiddleVM* vm = app.Riddle();
        QTRY_VERIFY(app.Page()->findChild<ChessBoardView*>()->hasActiveFocus());

        QVERIFY(app.KeyTap(from));
        QVERIFY(app.KeyTap(to));
        QCOMPARE(vm->Board.History.size(), std::size_t(1));
        QVERIFY(app.AwaitAnswer() && vm->Board.History.size() == 2);
        QTRY_VERIFY(app.StatusText().contains("Black played"));
        app.Settle(); // Black's piece slides in; the board takes taps once it has landed

        const auto [mateFrom, mateTo] = MateInOne(vm->Board);
        QVERIFY2(!mateFrom.isEmpty(), "White has no mate after Black's answer");
        QVERIFY(app.KeyTap(mateFrom));
        QVERIFY(app.KeyTap(mateTo));
        QTRY_VERIFY(vm->Solved.Value());
        QVERIFY(app.StatusText().startsWith("Correct!"));
        QCOMPARE(DatabaseService::GetSolvedProblemsCount(1), 1);
    }

    // The buttons of the puzzle and riddle pages are Tab stops that Return presses; a dialog they
    // open gives the focus back to them; Escape leaves the page.
    void puzzleAndRiddleButtonsByKeyboard() {
        AppDriver app;
        QVERIFY(app.Start());
        OpenScreen(app, "problem");
        if (QTest::currentTestFailed())
            return;
        for (int tabs = 0; app.FocusedName() != "Hint"; ++tabs) {
            QVERIFY2(tabs < 80, "Tab never reaches Hint");
            app.Key(Qt::Key_Tab);
        }
        // The button bar in its reading order, the unavailable Undo and Reset left out; then round again.
        for (const char* next : {"Solution", "Next", "Share", "Back"}) {
            app.Key(Qt::Key_Tab);
            QVERIFY2(WaitForFocus(app, next), next);
        }
        for (int tabs = 0; app.FocusedName() != "Hint"; ++tabs) {
            QVERIFY2(tabs < 80, "Tab never comes back to Hint");
            app.Key(Qt::Key_Tab);
        }
        app.Key(Qt::Key_Return);
        QVERIFY(WaitForFocus(app, "ok"));
        QVERIFY(app.Find("Begin by moving", true));
        app.Key(Qt::Key_Escape);
        QTRY_VERIFY(!app.Find("Begin by moving", true));
        QVERIFY(WaitForFocus(app, "Hint"));
        QCOMPARE(app.PageName(), QString("mateIn2RiddlePage"));

        // S shows the solution: Hint, which has the focus, can no longer be used, and the page keeps
        // the keys, so that Escape still leaves it.
        app.Key(Qt::Key_S);
        QTRY_VERIFY(app.Riddle()->Solving.Value());
        QTRY_VERIFY(!app.IsEnabled("Hint"));
        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("groupPuzzlesPage"));

        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("packsScreen"));
        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("mainMenu"));
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        app.Key(Qt::Key_Down);
        app.Key(Qt::Key_Return);
        QVERIFY(app.WaitForPage("eightQueensRiddlePage"));
        for (int tabs = 0; app.FocusedName() != "Reset"; ++tabs) {
            QVERIFY2(tabs < 80, "Tab never reaches Reset");
            app.Key(Qt::Key_Tab);
        }
        for (const char* next : {"Hint", "Solution", "Back"}) {
            app.Key(Qt::Key_Tab);
            QVERIFY2(WaitForFocus(app, next), next);
        }
        app.Key(Qt::Key_Escape);
        QVERIFY(app.WaitForPage("mainMenu"));
    }

    // F1 or ? on each page lists that page's keys, from the one table, in a list that holds the focus
    // and stops the page's own keys until Escape, F1 or its button closes it; the window's title names
    // the page; the keys line is there in portrait too.
    void keyListAndTitleOfEachPage_data() {
        QTest::addColumn<QString>("entry"); // how to get there from the main menu: "", a riddle, "problem"
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::newRow("main menu") << "" << "mainMenu" << "Zodi vi 2" << QSize(1000, 720);
        QTest::newRow("problem") << "problem" << "mateIn2RiddlePage" << "Zodi vi 2 - Problem %1" << QSize(1000, 720);
        QTest::newRow("problem, portrait") << "problem" << "mateIn2RiddlePage" << "Zodi vi 2 - Problem %1" << QSize(600, 900);
        QTest::newRow("packs") << "Mate in 2" << "packsScreen" << "Zodi vi 2 - Packs" << QSize(1000, 720);
        QTest::newRow("pack page") << "Pack 1" << "groupPuzzlesPage" << "Zodi vi 2 - Pack 1" << QSize(1000, 720);
        QTest::newRow("eight queens, portrait") << "Eight Queens" << "eightQueensRiddlePage" << "Zodi vi 2 - Eight Queens" << QSize(600, 900);
        QTest::newRow("knight checkmate") << "Knight Checkmate" << "knightCheckmateRiddlePage" << "Zodi vi 2 - Knight Checkmate" << QSize(1000, 720);
    }
    void keyListAndTitleOfEachPage() {
        QFETCH(QString, entry);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        AppDriver app;
        QVERIFY(app.Start(size));
        if (entry == "problem") {
            QVERIFY(app.OpenProblem());
            title = title.arg(app.Riddle()->Pgn->Id);
        } else if (entry == "Pack 1") {
            QVERIFY(app.Click("Mate in 2") && app.WaitForPage("packsScreen") && app.Click(entry));
        } else if (!entry.isEmpty()) {
            QVERIFY(app.Click(entry));
        }
        QVERIFY(app.WaitForPage(page));
        app.Settle();
        QTRY_COMPARE(app.Window()->title(), title);
        // The keys line, whatever the window's shape.
        if (page != "packsScreen" && page != "groupPuzzlesPage") {
            const QList<QQuickItem*> items = app.Page()->findChildren<QQuickItem*>();
            QVERIFY2(std::any_of(items.begin(), items.end(), [&](const QQuickItem* item) {
                         return item->isVisible() && item->property("text").toString() == PageKeys::line(page);
                     }), qPrintable(PageKeys::line(page)));
        }
        QTRY_VERIFY(app.Window()->activeFocusItem() && app.Window()->activeFocusItem() != app.Window()->contentItem());
        const QPointer<QQuickItem> before = app.Window()->activeFocusItem();

        for (const Qt::Key key : {Qt::Key_F1, Qt::Key_Question}) {
            QVERIFY(app.KeyThroughFrames(key));
            QTRY_VERIFY(app.Find(PageKeys::title(page)));
            QCOMPARE(app.Find(PageKeys::title(page))->role(), QAccessible::Dialog);
            QVERIFY(WaitForFocus(app, "Close"));
            const QVariantList rows = PageKeys::rows(page);
            QVERIFY(rows.size() >= 4);
            for (const QVariant& row : rows) {
                const QString said = row.toMap()["keys"].toString() + ": " + row.toMap()["action"].toString();
                QVERIFY2(app.Find(said), qPrintable(said));
            }
            // The page's keys wait while the list is open: B does not leave the page.
            QVERIFY(app.KeyThroughFrames(Qt::Key_B));
            QCOMPARE(app.PageName(), page);
            if (key == Qt::Key_F1)
                app.Key(Qt::Key_Escape);
            else
                QVERIFY(app.Click("Close"));
            QTRY_VERIFY(!app.Find(PageKeys::title(page)));
            QCOMPARE(app.PageName(), page);
            QTRY_COMPARE(app.Window()->activeFocusItem(), before.data());
        }
    }

    void dialogsTakeTheFocusAndAnswerByKeys() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.Click("Mate in 2"));
        QVERIFY(app.WaitForPage("packsScreen"));
        app.Key(Qt::Key_Down);
        QVERIFY(WaitForFocus(app, "Pack 2"));

        // Return answers with the focused button, OK when the dialog opens; the focus comes back.
        Task<bool> answer = NavigationService::ConfirmAlert("Question", "Go on?", "yes", "no");
        QVERIFY(WaitForFocus(app, "yes"));
        app.Key(Qt::Key_Return);
        QTRY_VERIFY(answer.IsCompleted());
        QVERIFY(answer.Get());
        QVERIFY(WaitForFocus(app, "Pack 2"));
        QCOMPARE(app.PageName(), QString("packsScreen"));

        // Escape answers cancel, and only the dialog hears it: the packs screen stays.
        answer = NavigationService::ConfirmAlert("Question", "Go on?", "yes", "no");
        QVERIFY(WaitForFocus(app, "yes"));
        app.Key(Qt::Key_Escape);
        QTRY_VERIFY(answer.IsCompleted());
        QVERIFY(!answer.Get());
        QTest::qWait(100);
        QCOMPARE(app.PageName(), QString("packsScreen"));
        QVERIFY(WaitForFocus(app, "Pack 2"));

        // Tab and the arrows stay between the two buttons; Space presses the focused one.
        answer = NavigationService::ConfirmAlert("Question", "Go on?", "yes", "no");
        QVERIFY(WaitForFocus(app, "yes"));
        app.Key(Qt::Key_Tab);
        QVERIFY(WaitForFocus(app, "no"));
        app.Key(Qt::Key_Tab);
        QVERIFY(WaitForFocus(app, "yes"));
        app.KeyWith(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(WaitForFocus(app, "no"));
        app.Key(Qt::Key_Right);
        QVERIFY(WaitForFocus(app, "yes"));
        app.Key(Qt::Key_Left);
        QVERIFY(WaitForFocus(app, "no"));
        app.Key(Qt::Key_Space);
        QTRY_VERIFY(answer.IsCompleted());
        QVERIFY(!answer.Get());

        // The alert: its one button holds the focus; Return or Escape close it.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            Task<> alert = NavigationService::DisplayAlert("Note", "Read this.", "ok");
            QVERIFY(WaitForFocus(app, "ok"));
            app.Key(Qt::Key_Tab);
            QVERIFY(WaitForFocus(app, "ok"));
            app.Key(key);
            QTRY_VERIFY(alert.IsCompleted());
            QTRY_VERIFY(!app.Shows("Read this."));
            QVERIFY(WaitForFocus(app, "Pack 2"));
        }
        QCOMPARE(app.PageName(), QString("packsScreen"));

        // A page that opens under a dialog (at start-up) leaves the focus to the dialog, and takes it
        // by its first control when the dialog closes.
        Task<> alert = NavigationService::DisplayAlert("Note", "Read this.", "ok");
        QVERIFY(WaitForFocus(app, "ok"));
        app.Nav()->ToMainMenu();
        QVERIFY(app.WaitForPage("mainMenu"));
        QCOMPARE(app.FocusedName(), QString("ok"));
        app.Key(Qt::Key_Return);
        QTRY_VERIFY(alert.IsCompleted());
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        QCOMPARE(app.PageName(), QString("mainMenu"));
    }

    // The last menu entry, every pack row and every tile of a pack page are on screen, or brought
    // there when they take the focus, at the common window sizes.
    void everythingReachableOnScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("600x900") << QSize(600, 900);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }

    void everythingReachableOnScreen() {
        QFETCH(QSize, size);
        AppDriver app;
        QVERIFY(app.Start(size));
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        while (app.FocusedName() != "Exit") {
            app.Key(Qt::Key_Tab);
            QVERIFY(!app.FocusedName().isEmpty());
        }
        app.Settle();
        QVERIFY(OnScreen(app, "Exit"));

        app.Key(Qt::Key_Escape); // nothing on the menu
        QVERIFY(app.Click("Mate in 2"));
        QVERIFY(app.WaitForPage("packsScreen"));
        app.Settle();
        for (int pack = 1; pack <= 5; ++pack)
            QVERIFY2(OnScreen(app, "Pack " + QString::number(pack)), qPrintable("Pack " + QString::number(pack)));

        QVERIFY(app.Click("Pack 1"));
        QVERIFY(app.WaitForPage("groupPuzzlesPage"));
        app.Settle();
        const QStringList tiles = app.Names(QAccessible::Button).filter(QRegularExpression("^No\\. "));
        QCOMPARE(tiles.size(), 18);
        for (const QString& tile : tiles)
            QVERIFY2(OnScreen(app, tile), qPrintable(tile));
        for (const char* control : {"Back", "Previous", "Next", "Pack 1 (4-5 pieces)"})
            QVERIFY2(OnScreen(app, control), control);
    }

    // A window too short for the menu and the packs: they scroll, with a scroll bar, and the control
    // that takes the focus is scrolled into view.
    void shortWindowScrollsToTheFocus() {
        AppDriver app;
        QVERIFY(app.Start(QSize(600, 420)));
        QVERIFY(WaitForFocus(app, "Mate in 2"));
        app.Settle();
        QVERIFY(ScrollBarShown(app.Window()->contentItem()));
        QVERIFY(!OnScreen(app, "Exit"));
        while (app.FocusedName() != "Exit")
            app.Key(Qt::Key_Down);
        QTRY_VERIFY(OnScreen(app, "Exit"));
        while (app.FocusedName() != "Mate in 2")
            app.Key(Qt::Key_Up);
        QTRY_VERIFY(OnScreen(app, "Mate in 2"));

        app.Key(Qt::Key_Return);
        QVERIFY(app.WaitForPage("packsScreen"));
        QVERIFY(WaitForFocus(app, "Pack 1"));
        app.Settle();
        QVERIFY(ScrollBarShown(app.Window()->contentItem()));
        QVERIFY(!OnScreen(app, "Pack 5"));
        for (int pack = 2; pack <= 5; ++pack) {
            app.Key(Qt::Key_Down);
            const QString name = "Pack " + QString::number(pack);
            QVERIFY(WaitForFocus(app, name));
            QTRY_VERIFY2(OnScreen(app, name), qPrintable(name));
        }
    }
};

QTEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
