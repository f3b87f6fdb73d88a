// The application as a desktop program: the frame clock at rest, the screenshot key, the picture at
// device pixel ratios 1 and 2, and the command line of the real program.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "AppDriver.h"
#include "presentation/MainMenuOptionScript.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

const QString kTool = QStringLiteral(ZODI_BUILD_DIR "/bin/zodi-tool");

struct Run {
    int Code = -1;
    QString Out;
    QString Err;
};

// The program with args, with no display but a data folder of its own.
Run Start(const QString& program, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(30000))
        return {};
    // A crash (Qt aborts without its platform) counts as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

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
    // Options of the two programs: what they print, where, and the exit status.
    void commandLines_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out"); // a regular expression over standard output
        QTest::addColumn<QString>("err"); // over standard error
        const QString app = ZODI_APP_PATH;
        const QString tryHelp = "\\nTry 'zodi --help'.\\n$";
        QTest::newRow("help") << app << QStringList{"--help"} << 0
                              << "^Usage: zodi \\[options\\]\\n(.|\\n)*--data-dir <DIR>(.|\\n)*--platform <NAME>"
                              << "^$";
        QTest::newRow("-h") << app << QStringList{"-h"} << 0 << "--screenshot <FILE>"
                            << "^$";
        QTest::newRow("version") << app << QStringList{"--version"} << 0 << "^zodi [0-9]+\\.[0-9]+\\n$"
                                 << "^$";
        QTest::newRow("unknown option") << app << QStringList{"--fast"} << 2 << "^$"
                                        << "^zodi: unknown argument '--fast'" + tryHelp;
        QTest::newRow("stray argument") << app << QStringList{"stray"} << 2 << "^$"
                                        << "^zodi: unknown argument 'stray'" + tryHelp;
        QTest::newRow("missing value") << app << QStringList{"--data-dir"} << 2 << "^$"
                                       << "^zodi: option --data-dir needs a value" + tryHelp;
        QTest::newRow("empty value") << app << QStringList{"--open", ""} << 2 << "^$"
                                     << "^zodi: option --open needs a value" + tryHelp;
        QTest::newRow("unknown page") << app << QStringList{"--open=pack:9"} << 2 << "^$"
                                      << "^zodi: unknown page 'pack:9'";
        QTest::newRow("bad size") << app << QStringList{"--size", "big"} << 2 << "^$"
                                  << "^zodi: size 'big' is not WIDTHxHEIGHT" + tryHelp;
        QTest::newRow("no display") << app << QStringList{} << 3 << "^$"
                                    << "^zodi: cannot open a window: no display";
        QTest::newRow("tool version") << kTool << QStringList{"--version"} << 0 << "^zodi-tool [0-9]+\\.[0-9]+\\n$"
                                      << "^$";
        QTest::newRow("tool help") << kTool << QStringList{"--help"} << 0 << "^Usage: zodi-tool COMMAND"
                                   << "^$";
        QTest::newRow("tool without command") << kTool << QStringList{} << 2 << "^$"
                                              << "^Usage: zodi-tool COMMAND";
        QTest::newRow("tool unknown command") << kTool << QStringList{"castle"} << 2 << "^$"
                                              << "^zodi-tool: unknown command 'castle'\\nUsage:";
        QTest::newRow("tool command arguments as given")
            << kTool << QStringList{"perft", "--divide", "8/8/8/8/8/8/8/k6K w - - 0 1", "-2"} << 2 << "^$"
            << "^zodi-tool perft: depth must be between 1 and 8: -2\\n$";
    }

    void commandLines() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = Start(program, args);
        QCOMPARE(run.Code, code);
        QVERIFY2(QRegularExpression(out).match(run.Out).hasMatch(), qPrintable(run.Out));
        QVERIFY2(QRegularExpression(err).match(run.Err).hasMatch(), qPrintable(run.Err));
    }

    // Qt's own options are accepted and reach Qt.
    void qtOptionsReachQt() {
        QTemporaryDir data;
        const QString file = data.filePath("menu.png");
        const QStringList rest = {"--data-dir", data.path(), "--screenshot", file};
        const Run offscreen = Start(ZODI_APP_PATH, QStringList{"-platform", "offscreen"} + rest);
        QCOMPARE(offscreen.Code, 0);
        QVERIFY(!QImage(file).isNull());
        const Run missing = Start(ZODI_APP_PATH, QStringList{"-platform", "nosuch"} + rest);
        QVERIFY(missing.Code != 0);
        QVERIFY2(missing.Err.contains("\"nosuch\""), qPrintable(missing.Err));
    }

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
