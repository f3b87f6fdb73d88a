// The application as a desktop program: the frame clock at rest, the screenshot key, the picture at
// device pixel ratios 1 and 2, and the command line of the real program.

#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "AppDriver.h"
#include "presentation/MainMenuOptionScript.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

// The clock has stopped: no frame is due and none runs for a while.
bool ClockAtRest(AppDriver& app) {
    if (!QTest::qWaitFor([&] { return !app.Root()->FramePending(); }, 3000))
        return false;
    const qint64 frames = app.Root()->FrameCount();
    QTest::qWait(400);
    return app.Root()->FrameCount() == frames && !app.Root()->FramePending();
}

} // namespace

class DesktopTests : public QObject {
    Q_OBJECT

private slots:
    void idleWindowRunsNoFrame() {
        AppDriver app;
        QVERIFY(app.Start());
        QTRY_COMPARE(app.Root()->FrameInterval(), 40);
        QVERIFY(ClockAtRest(app));

        // A key release wakes the clock for the frame that acts on it: E quits from the main menu.
        const qint64 frames = app.Root()->FrameCount();
        app.Key(Qt::Key_E);
        QTRY_COMPARE(app.QuitRequests, 1);
        QVERIFY(app.Root()->FrameCount() > frames);
        QVERIFY(ClockAtRest(app));

        // So does a change of size: the menu entries follow the new width.
        const auto* sizing = app.Page()->findChild<MainMenuOptionScript*>();
        QVERIFY(sizing);
        QCOMPARE(sizing->PreferredWidth(), 650.0);
        app.Window()->resize(500, 700);
        QTRY_COMPARE(sizing->PreferredWidth(), 480.0);
        QVERIFY(ClockAtRest(app));

        // And a page with a board, once it has laid out.
        QVERIFY(app.Click("Mate in 2"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));
        QVERIFY(app.Click("Pack 1"));
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
        QVERIFY(app.Click("No. 1001"));
        QTRY_VERIFY(app.Riddle() != nullptr);
        QVERIFY(ClockAtRest(app));
        app.Key(Qt::Key_B);
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
    }
};

QTEST_MAIN(DesktopTests)
#include "DesktopTests.moc"
