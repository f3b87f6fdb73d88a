// The three riddle pages and the screenshot tool on a real window (offscreen), driven by mouse clicks
// at what assistive technology sees and by key presses.

#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "AppDriver.h"
#include "presentation/EightQueensRiddleBehaviour.h"
#include "presentation/KnightCheckmateRiddleBehaviour.h"
#include "presentation/KnightTourRiddleBehaviour.h"
#include "presentation/ScreenshotScript.h"
#include "puzzles/KnighTourVM.h"
#include "puzzles/QueensRiddleVM.h"
#include "puzzles/WhiteAndKnightMove5RiddleVM.h"

// Plays the riddle pages through AppDriver: a riddle test starts the application, opens a page,
// clicks squares and buttons or presses keys, and reads back the names and texts that
// accessibility reports. Effects can arrive later than the input that causes them, so a test first
// waits with a QTRY macro for the new counter or text and then checks the rest at once. The riddle
// tests begin by resetting the rating prompt, because DeclineRating waits for it to appear. The
// remaining tests check ScreenshotScript, first its rectangle arithmetic from a table, then a real
// capture against the window's pixels.
Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

// The knight's tour that the riddle stores, as squares from c2 on.
QStringList StoredTour() {
    // Entries are row-column, so "2-3" is c2. There are 63 of them: the start square a1 is left
    // out because the knight already stands there.
    const QString tour = "2-3 1-5 2-7 4-8 6-7 8-8 7-6 8-4 7-2 5-1 3-2 1-3 2-5 1-7 3-8 5-7 7-8 8-6 7-4 8-2 6-1 4-2 "
                         "2-1 3-3 1-4 2-6 1-8 3-7 5-8 7-7 8-5 7-3 8-1 6-2 4-1 2-2 4-3 3-1 1-2 2-4 1-6 2-8 4-7 6-8 "
                         "8-7 7-5 8-3 7-1 5-2 6-4 5-6 3-5 5-4 6-6 4-5 5-3 6-5 4-6 3-4 5-5 3-6 4-4 6-3";
    QStringList squares;
    for (const QString& entry : tour.split(' ')) {
        const QStringList parts = entry.split('-');
        // The column number becomes a letter and goes first: "2-3" gives 'a' + 3 - 1 = 'c', then
        // the row "2", so "c2".
        squares << QString(QChar('a' + parts[1].toInt() - 1)) + parts[0];
    }
    return squares;
}

// Half-moves as source and destination, Black first. Five of the nine are Black's, which takes the
// counter from 5 to 0, and one knight makes four of them: g8, f6, e4, g3, h1.
const char* const kCheckmateLine = "g8f6 f2f3 f6e4 d1e2 e4g3 e2e7 d8e7 e1f2 g3h1";

// The page's buttons in layout order.
QStringList Buttons(const AppDriver& app) {
    // Copied into a plain list so that callers compare it whole: a missing, extra or misplaced
    // button fails the test.
    QStringList buttons;
    for (const QString& name : app.Names(QAccessible::Button))
        buttons << name;
    return buttons;
}

// Presses key and lets the frame clock run past it, so that a key that should do nothing has had its
// chance before the next step.
void KeyThroughFrame(AppDriver& app, Qt::Key key) {
    app.Key(key);
    // The count is read after the key is sent, so the frame waited for is one that comes after the
    // press.
    const qint64 pressed = app.Root()->FrameCount();
    QTRY_VERIFY(app.Root()->FrameCount() >= pressed + 1);
    app.Settle();
}

// What the square's description says of its state.
QString State(const AppDriver& app, const QString& square) {
    // Square names read like "a1, white knight"; the square with its comma therefore finds it
    // whatever stands there.
    QAccessibleInterface* a = app.Find(square + ',', true);
    // A missing square yields a text that no expected description equals, so the comparison fails
    // with a readable message and no null pointer is used.
    return a ? a->text(QAccessible::Description) : "(no square)";
}

// Answers the rating prompt that follows the first unaided solution of a run.
bool DeclineRating(AppDriver& app) {
    // The order matters: "no" can be clicked only once the prompt is up, and the next step must
    // not start before it has gone. The first step that fails ends the chain with false.
    return WaitFor([&] { return app.Shows("Congratulations!"); }) && app.Click("no") &&
           WaitFor([&] { return !app.Shows("Congratulations!"); });
}

} // namespace

class RiddleTests : public QObject {
    Q_OBJECT


private slots:
    void eightQueensSolvedByClicksAndShown() {
        RatePromptOnce::ResetAllForTests();
        AppDriver app;
        QVERIFY(app.Start());
        auto* page = app.OpenRiddle<EightQueensRiddleBehaviour>("Eight Queens");
        QVERIFY(page);
        QVERIFY(app.Shows("Remaining Queens: 8"));
        QCOMPARE(Buttons(app), QStringList({"Reset", "Hint", "Solution", "Back"}));
        QVERIFY(!app.Shows("Correct!"));

        const QStringList solution = {"e1", "g2", "a3", "c4", "h5", "f6", "d7", "b8"};
        for (int i = 0; i < solution.size(); ++i) {
            QVERIFY(app.ClickSquare(solution[i]));
            QTRY_VERIFY(app.Shows("Remaining Queens: " + QString::number(7 - i)));
            if (i == 0) {
                KeyThroughFrame(app, Qt::Key_U); // no undo on this page
                QCOMPARE(app.SquareName("e1"), QString("e1, black queen"));
            }
        }
        QTRY_VERIFY(app.Shows("Correct!"));
        QCOMPARE(Buttons(app), QStringList({"Reset", "Back"}));
        QVERIFY(DeclineRating(app));

        // Taking a queen away unsolves it.
        QVERIFY(app.ClickSquare("b8"));
        QTRY_VERIFY(app.Shows("Remaining Queens: 1"));
        QVERIFY(!app.Shows("Correct!"));
        QVERIFY(app.Shows("Hint"));

        app.Key(Qt::Key_R);
        QTRY_VERIFY(app.Shows("Remaining Queens: 8"));
        QCOMPARE(app.SquareName("e1"), QString("e1, empty"));
        {
            ManualClockScope time;
            app.Key(Qt::Key_S);
            QTRY_VERIFY(app.Shows("Remaining Queens: 0"));
            QTRY_VERIFY(app.Shows("Correct!"));
            QVERIFY(page->VM()->Solving.Value());
            for (const QString& square : solution)
                QCOMPARE(app.SquareName(square), square + ", black queen");
            // The keys act once solved too, though their buttons are gone.
            app.Key(Qt::Key_H);
            QTRY_VERIFY(app.Find("Place 7 Queens on chessboard", true));
            QVERIFY(app.Click("ok"));
            QTRY_VERIFY(!GlobalScript::DialogOpen());
            // A rating prompt would be due by now; a shown solution asks for none.
            time.Clock->Advance(400);
            QCoreApplication::processEvents();
            QVERIFY(!app.Shows("Congratulations!"));
        }

        app.Key(Qt::Key_R);
        QTRY_VERIFY(app.Click("Hint"));
        QTRY_VERIFY(app.Find("Place 7 Queens on chessboard", true));
        KeyThroughFrame(app, Qt::Key_B); // the dialog is modal
        QCOMPARE(app.Page(), page);
        QVERIFY(app.Click("ok"));
        QTRY_VERIFY(!app.Find("Place 7 Queens on chessboard", true));

        app.Key(Qt::Key_B);
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));
    }

    void knightTourMovedUndoneAndShown() {
        RatePromptOnce::ResetAllForTests();
        AppDriver app;
        QVERIFY(app.Start());
        auto* page = app.OpenRiddle<KnightTourRiddleBehaviour>("Knight's Tour");
        QVERIFY(page);
        // 64 squares less a1, which counts as visited from the start.
        QVERIFY(app.Shows("Remaining Tiles: 63"));
        QCOMPARE(Buttons(app), QStringList({"Undo", "Reset", "Hint", "Solution", "Back"}));
        QCOMPARE(app.SquareName("a1"), QString("a1, white knight"));
        QCOMPARE(State(app, "a1"), QString("visited as number 1"));

        // The refused click goes first, so waiting for c2's effect gives it time to act as well;
        // b1 is then checked to be empty.
        QVERIFY(app.ClickSquare("b1")); // not a knight's jump away
        QVERIFY(app.ClickSquare("c2"));
        QTRY_VERIFY(app.Shows("Remaining Tiles: 62"));
        QCOMPARE(app.SquareName("b1"), QString("b1, empty"));
        QCOMPARE(app.SquareName("c2"), QString("c2, white knight"));
        QCOMPARE(app.SquareName("a1"), QString("a1, empty"));
        QCOMPARE(State(app, "a1"), QString("visited as number 1"));
        QVERIFY(app.Click("Undo"));
        QTRY_VERIFY(app.Shows("Remaining Tiles: 63"));
        QCOMPARE(app.SquareName("a1"), QString("a1, white knight"));
        QCOMPARE(State(app, "c2"), QString("can move here"));

        // The whole tour by hand.
        const QStringList tour = StoredTour();
        // ClickSquare succeeds even for a refused jump, as with b1 above, so it is the count of 0
        // afterwards that proves all 63 jumps were accepted.
        for (const QString& square : tour)
            QVERIFY2(app.ClickSquare(square), qPrintable(square));
        QTRY_VERIFY(app.Shows("Remaining Tiles: 0"));
        QTRY_VERIFY(app.Shows("Correct!"));
        QCOMPARE(Buttons(app), QStringList({"Undo", "Reset", "Back"}));
        QVERIFY(DeclineRating(app));

        app.Key(Qt::Key_U);
        QTRY_VERIFY(app.Shows("Remaining Tiles: 1"));
        QVERIFY(!app.Shows("Correct!"));
        QVERIFY(app.Shows("Solution"));

        // The stored tour, one move per request, from a1 again.
        app.Key(Qt::Key_S);
        // Going from 1 remaining to 62 shows that the request put the knight back on a1 and made
        // just the first stored jump, to c2.
        QTRY_VERIFY(app.Shows("Remaining Tiles: 62"));
        QCOMPARE(app.SquareName("c2"), QString("c2, white knight"));
        QVERIFY(app.Click("Solution"));
        // The second entry of the stored tour, "1-5", is e1.
        QTRY_COMPARE(app.SquareName("e1"), QString("e1, white knight"));
        QVERIFY(page->VM()->Solving.Value());
        app.Key(Qt::Key_R);
        QTRY_VERIFY(app.Shows("Remaining Tiles: 63"));
        QVERIFY(!page->VM()->Solving.Value());

        app.Key(Qt::Key_H);
        // The apostrophe is the typographic one and has to match the page's text exactly.
        QTRY_VERIFY(app.Find("Warnsdorff’s Rule: ", true));
        QVERIFY(app.Click("ok"));
        QTRY_VERIFY(!app.Find("Warnsdorff’s Rule: ", true));

        // Leaving and coming back starts afresh.
        QVERIFY(app.ClickSquare("b3"));
        QTRY_VERIFY(app.Shows("Remaining Tiles: 62"));
        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));
        QVERIFY(app.OpenRiddle<KnightTourRiddleBehaviour>("Knight's Tour"));
        QVERIFY(app.Shows("Remaining Tiles: 63"));
    }

    void knightCheckmateLinePlayedToTheCorrectPanel() {
        RatePromptOnce::ResetAllForTests();
        AppDriver app;
        QVERIFY(app.Start());
        auto* page = app.OpenRiddle<KnightCheckmateRiddleBehaviour>("Knight Checkmate");
        QVERIFY(page);
        QVERIFY(app.Shows("Remaining Black's Moves: 5"));
        QCOMPARE(Buttons(app), QStringList({"Undo", "Reset", "Hint", "Solution", "Back"}));
        QVERIFY(!app.IsEnabled("Undo") && !app.IsEnabled("Reset"));

        // The board's name follows the side to move.
        const auto boardSays = [&](const QString& sentence) {
            const QStringList boards = app.Names(QAccessible::List);
            return boards.size() == 1 && boards.front().endsWith(sentence + " Chess board");
        };
        QVERIFY(boardSays("Black to move, 5 black moves left."));

        // Usable exactly once Black has moved.
        QVERIFY(app.PlayMoves("g8f6"));
        QTRY_VERIFY(app.Shows("Remaining Black's Moves: 4"));
        QTRY_VERIFY(boardSays("White to move, 4 black moves left."));
        QVERIFY(app.PlayMoves("f2f3"));
        QTRY_VERIFY(boardSays("Black to move, 4 black moves left."));
        QVERIFY(app.Click("Undo"));
        QTRY_VERIFY(boardSays("White to move, 4 black moves left."));
        QVERIFY(app.IsEnabled("Undo") && app.IsEnabled("Reset"));
        QVERIFY(app.Click("Undo"));
        QTRY_VERIFY(app.Shows("Remaining Black's Moves: 5"));
        QVERIFY(!app.IsEnabled("Undo") && !app.IsEnabled("Reset"));
        KeyThroughFrame(app, Qt::Key_R); // nothing to reset: changes nothing
        QVERIFY(app.Shows("Remaining Black's Moves: 5"));

        QVERIFY(app.PlayMoves(kCheckmateLine));
        QTRY_VERIFY(app.Shows("Correct!"));
        QVERIFY(app.Shows("Remaining Black's Moves: 0"));
        QCOMPARE(app.SquareName("h1"), QString("h1, black knight"));
        QCOMPARE(Buttons(app), QStringList({"Undo", "Reset", "Back"}));
        QVERIFY(DeclineRating(app));
        // The keys act once solved too, though their buttons are gone: the hint, and the solution
        // from the start.
        app.Key(Qt::Key_H);
        QTRY_VERIFY(app.Shows("Checkmate is performed by a black knight."));
        QVERIFY(app.Click("close"));
        QTRY_VERIFY(!GlobalScript::DialogOpen());
        app.Key(Qt::Key_S);
        QTRY_VERIFY(app.Shows("Remaining Black's Moves: 4"));
        QVERIFY(page->VM()->Solving.Value() && !page->VM()->Solved.Value());
        app.Key(Qt::Key_R);
        QTRY_VERIFY(app.Shows("Remaining Black's Moves: 5"));
        QVERIFY(app.PlayMoves(kCheckmateLine));
        QTRY_VERIFY(app.Shows("Correct!"));

        // Undoing the mate brings hint and solution back; the mate again hides them.
        app.Key(Qt::Key_U);
        QTRY_VERIFY(app.Shows("Remaining Black's Moves: 1"));
        QVERIFY(!app.Shows("Correct!"));
        QVERIFY(app.Shows("Hint") && app.Shows("Solution"));
        QVERIFY(app.PlayMoves("g3h1"));
        QTRY_VERIFY(app.Shows("Correct!"));

        app.Key(Qt::Key_R);
        QTRY_VERIFY(app.Shows("Remaining Black's Moves: 5"));
        QVERIFY(!app.Shows("Correct!"));
        QVERIFY(!app.IsEnabled("Undo"));

        // The hints in turn: "next" goes on, "close" keeps the hint for the next request.
        QVERIFY(app.Click("Hint"));
        QTRY_VERIFY(app.Shows("Hint #1") && app.Shows("Checkmate is performed by a black knight."));
        QVERIFY(app.Click("next"));
        QTRY_VERIFY(app.Shows("Hint #2") && app.Shows("White does not move his Rook."));
        QVERIFY(app.Click("close"));
        QTRY_VERIFY(!app.Shows("Hint #2"));
        app.Key(Qt::Key_H);
        QTRY_VERIFY(app.Shows("Hint #2"));
        QVERIFY(app.Click("close"));
        QTRY_VERIFY(!app.Shows("Hint #2"));

        // The stored solution, one half-move per request.
        app.Key(Qt::Key_S);
        QTRY_VERIFY(app.Shows("Remaining Black's Moves: 4"));
        QCOMPARE(app.SquareName("f6"), QString("f6, black knight"));
        QVERIFY(page->VM()->Solving.Value());
        QVERIFY(app.IsEnabled("Undo") && app.IsEnabled("Reset"));

        app.Key(Qt::Key_B);
        QTRY_COMPARE(app.PageName(), QString("mainMenu"));
    }

    // The screenshot tool

    void captureRect_data() {
        // Column names and types must agree with the QFETCH calls in captureRect.
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QRect>("expected");
        // Window 720 pixels high; the position is the centre with y up.
        QTest::newRow("halves to even") << QPointF(500, 400) << QSizeF(301.5, 300.5) << QRect(349, 170, 302, 300);
        // The expected top fits rounding the bottom edge first: 400 - 150.5 = 249.5 goes to the
        // even 250, and 720 - 250 - 301 = 169. Rounding the top edge directly, 169.5, would give
        // 170.
        QTest::newRow("odd height") << QPointF(500, 400) << QSizeF(300, 301) << QRect(350, 169, 300, 301);
        // Width 2.5 goes down to 2 and height 3.5 up to 4, both to the even neighbour. Left is 10
        // - 1.25 = 8.75, so 9; the bottom edge 8.25 gives 8, and 720 - 8 - 4 = 708.
        QTest::newRow("small halves") << QPointF(10, 10) << QSizeF(2.5, 3.5) << QRect(9, 708, 2, 4);
        QTest::newRow("fractions") << QPointF(50.5, 60) << QSizeF(100.4, 99.6) << QRect(0, 610, 100, 100);
    }

    void captureRect() {
        QFETCH(QPointF, position);
        QFETCH(QSizeF, size);
        QFETCH(QRect, expected);
        QCOMPARE(ScreenshotScript::CaptureRect(position, size, 720), expected);
    }

    void screenshotSavesTheTargetsPixels() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenRiddle<KnightCheckmateRiddleBehaviour>("Knight Checkmate"));
        auto* board = app.Page()->findChild<QQuickItem*>("chessboard");
        QVERIFY(board);

        // Beside the data folder, not in it: the name runs on from the folder's.
        const QString path = ScreenshotScript::FilePath();
        QCOMPARE(path, app.DataDir() + "/ScreenShot.png");
        const auto removeShot = qScopeGuard([&] { QFile::remove(path); });
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier file");
        }
        ScreenshotScript script;
        script.SetTarget(board);
        QSignalSpy saved(&script, &ScreenshotScript::saved);
        script.TakeScreenShot();
        QVERIFY(saved.isEmpty()); // only once the frame is drawn
        QVERIFY(saved.wait(2000));
        QCOMPARE(saved.first().first().toString(), path);

        const QImage shot(path, "PNG");
        QVERIFY(!shot.isNull());
        const QRectF drawn = board->mapRectToScene(QRectF(0, 0, board->width(), board->height()));
        QCOMPARE(shot.size(), drawn.size().toSize());
        QVERIFY(!shot.hasAlphaChannel());
        const QImage window = app.Window()->grabWindow().convertToFormat(QImage::Format_RGB888);
        QCOMPARE(shot.convertToFormat(QImage::Format_RGB888), window.copy(drawn.toRect()));

        // A folder that cannot be written to is reported, and the application runs on.
        const GlobalScript::StartOptions options = GlobalScript::Options();
        const auto restore = qScopeGuard([&] { GlobalScript::Configure(options); });
        GlobalScript::Configure({app.DataDir() + "/missing/folder/", options.AssetDir, "en"});
        QSignalSpy failed(&script, &ScreenshotScript::failed);
        script.TakeScreenShot();
        QVERIFY(failed.wait(2000));
        QVERIFY(failed.first().first().toString().contains(app.DataDir() + "/missing/folder/ScreenShot.png"));
        QVERIFY(!QFile::exists(app.DataDir() + "/missing"));
        QCOMPARE(saved.size(), 1);
    }
};

// The moc file is included below because a Q_OBJECT class declared in a .cpp file needs its
// generated code compiled in the same file.
QTEST_MAIN(RiddleTests)
#include "RiddleTests.moc"
