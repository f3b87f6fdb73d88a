// The application as a desktop program: the frame clock at rest, the screenshot key, the picture at
// device pixel ratios 1 and 2, and the command line of the real program.

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>

#include "AppDriver.h"
#include "presentation/MainMenuOptionScript.h"
#include "presentation/PageKeys.h"

Q_IMPORT_QML_PLUGIN(ZodiPlugin)

using namespace zodi;

namespace {

const QString kTool = QStringLiteral(ZODI_BUILD_DIR "/bin/zodi-tool");

struct Run {
    int Code = -1;
    QString Out;
    QString Err;
};

// The program with args and no display, with the extra environment variables.
Run Start(const QString& program, const QStringList& args, const QStringList& extra = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : extra)
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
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


// Counts the timer events of the whole program: every wake-up of a timer is one.
class TimerEvents : public QObject {
public:
    TimerEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // A mouse area's press-and-hold timer, started by the last click on a page since hidden, fires
        // once and stops: Qt's, not the program's clock.
        if (event->type() == QEvent::Timer && receiver->inherits("QQuickMouseArea"))
            return false;
        Count += event->type() == QEvent::Timer;
        return false;
    }
};

// The clock has stopped: no frame is due, and for a while none runs and no timer wakes the program.
bool ClockAtRest(AppDriver& app) {
    if (!WaitFor([&] { return !app.Root()->FramePending(); }))
        return false;
    const qint64 frames = app.Root()->FrameCount();
    TimerEvents timers;
    QTest::qWait(400);
    if (timers.Count != 0)
        qWarning() << timers.Count << "timer events while idle";
    return app.Root()->FrameCount() == frames && !app.Root()->FramePending() && timers.Count == 0;
}

// The first visible item whose text is text, depth first.
QQuickItem* ItemWithText(QQuickItem* item, const QString& text) {
    if (!item || !item->isVisible())
        return nullptr;
    if (item->property("text").toString() == text)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = ItemWithText(child, text))
            return found;
    return nullptr;
}

// The area of the text in the window's pixels; empty when it is not shown.
QRect PixelsOf(const AppDriver& app, const QString& text) {
    const QQuickItem* item = ItemWithText(app.Window()->contentItem(), text);
    if (!item || item->width() <= 0 || item->height() <= 0)
        return {};
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const qreal ratio = app.Window()->devicePixelRatio();
    return QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect();
}

bool ShowsText(const AppDriver& app, const QString& text) { return !PixelsOf(app, text).isEmpty(); }

// Nothing drawn in area of image but one colour (within a JPEG's noise).
bool Plain(const QImage& image, const QRect& area) {
    if (area.isEmpty() || !image.rect().contains(area))
        return false;
    const QColor first = image.pixelColor(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - first.red()) > 24 || qAbs(c.green() - first.green()) > 24 ||
                qAbs(c.blue() - first.blue()) > 24)
                return false;
        }
    return true;
}

// How far two pictures of one size differ: the mean of the largest channel difference per pixel, and
// the share of pixels that differ by more than a quarter of the range.
struct Difference {
    double Mean = 0;
    double Large = 0;
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            const int most =
                std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
            d.Mean += most;
            d.Large += most > 64;
        }
    const double pixels = double(x.width()) * x.height();
    return {d.Mean / pixels, d.Large / pixels};
}

// The sum of the squared differences between horizontal neighbours: an edge spread over two pixels
// gives half of what a sharp one gives.
double EdgeEnergy(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double energy = 0;
    for (int row = 0; row < grey.height(); ++row) {
        const uchar* line = grey.constScanLine(row);
        for (int col = 1; col < grey.width(); ++col)
            energy += std::pow(int(line[col]) - int(line[col - 1]), 2);
    }
    return energy;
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
        QTest::newRow("size beyond the graphics") << app << QStringList{"--size", "99999x99999"} << 2 << "^$"
                                                  << "^zodi: size '99999x99999' is too large";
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

    // A screenshot that cannot be written (a full disk) fails with a word and loses nothing, which the
    // leak checker of the asan build would report.
    void screenshotOnAFullDiskFailsCleanly() {
        QTemporaryDir data;
        const Run full = Start(ZODI_APP_PATH, {"-platform", "offscreen", "--data-dir", data.path(), "--screenshot", "/dev/full"});
        QCOMPARE(full.Code, 1);
        QVERIFY2(full.Err.contains("Cannot write the screenshot /dev/full - No space left on device"), qPrintable(full.Err));
        QVERIFY2(!full.Err.contains("LeakSanitizer"), qPrintable(full.Err));
    }

    // A problem that is not there is named, in plain words.
    void openingAMissingProblemSaysSo() {
        QTemporaryDir data;
        const Run run = Start(ZODI_APP_PATH, {"-platform", "offscreen", "--data-dir", data.path(), "--open",
                                              "problem:99999", "--screenshot", data.filePath("problem.png")});
        QCOMPARE(run.Code, 1);
        QVERIFY2(run.Err.contains("zodi: cannot open problem:99999: No problem 99999 in the puzzle database\n"),
                 qPrintable(run.Err));
    }

    // At a device pixel ratio of 2 every screen looks as at 1, drawn with twice the pixels.
    void screensAtRatio2_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        for (const char* page : {"menu", "packs", "pack:1", "problem:1001", "queens", "knight-tour"})
            QTest::newRow(page) << page << QSize(800, 600);
        // Entries whose width follows the window's, counted in pixels.
        QTest::newRow("narrow menu") << "menu" << QSize(500, 700);
    }

    void screensAtRatio2() {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        QTemporaryDir data;
        QImage pictures[2];
        for (int ratio : {1, 2}) {
            const QString file = data.filePath(QString("%1.png").arg(ratio));
            const QString window = QString("%1x%2").arg(size.width()).arg(size.height());
            const Run run = Start(ZODI_APP_PATH,
                                  {"--data-dir", data.path(), "--open", page, "--size", window, "--screenshot", file},
                                  {QString("QT_SCALE_FACTOR=%1").arg(ratio)});
            QVERIFY2(run.Code == 0, qPrintable(run.Err));
            pictures[ratio - 1] = QImage(file);
            QCOMPARE(pictures[ratio - 1].size(), size * ratio);
        }
        // The same layout: the picture at 2, halved, is the one at 1 but for the anti-aliasing of edges.
        const Difference d =
            Compare(pictures[0], pictures[1].scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QVERIFY2(d.Mean < 6 && d.Large < 0.02, qPrintable(QString("mean %1, large %2").arg(d.Mean).arg(d.Large)));
        // Crisp: sharper than the picture at 1 blown up (which is what drawing at ratio 1 and scaling gives).
        const double crisp = EdgeEnergy(pictures[1]);
        const double blown = EdgeEnergy(pictures[0].scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QVERIFY2(crisp > 1.3 * blown, qPrintable(QString("%1 against %2").arg(crisp).arg(blown)));
    }

    // The start-up's diagnostic lines are written by default: the database copy, the interface size
    // and the problem opened. The program's own timing line only when asked for.
    void diagnosticsByDefaultTimingWhenAsked() {
        QTemporaryDir data;
        const QStringList args = {"--data-dir", data.path(),    "--size",       "800x600",
                                  "--open",     "problem:1001", "--screenshot", data.filePath("problem.png")};
        const QRegularExpression scaleLine("(^|: )[0-9.]+ x [0-9.]+$", QRegularExpression::MultilineOption);
        const Run plain = Start(ZODI_APP_PATH, args);
        QCOMPARE(plain.Code, 0);
        for (const char* line : {"Initializing Global Script", "Copying db from $", "NavigateToMateIn2 1 1001"})
            QVERIFY2(plain.Err.contains(line), qPrintable(line + ("\n" + plain.Err)));
        QVERIFY2(scaleLine.match(plain.Err).hasMatch(), qPrintable(plain.Err));
        QVERIFY2(!plain.Err.contains("First frame"), qPrintable(plain.Err));

        const Run asked = Start(ZODI_APP_PATH, args, {"QT_LOGGING_RULES=zodi.startup.debug=true"});
        QCOMPARE(asked.Code, 0);
        QVERIFY(asked.Err.contains("Database exists on target path "));
        QVERIFY2(asked.Err.contains(QRegularExpression("First frame [0-9]+ ms after the start")),
                 qPrintable(asked.Err));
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
        QVERIFY(app.OpenProblem());
        QVERIFY(ClockAtRest(app));
        app.Key(Qt::Key_B);
        QTRY_COMPARE(app.PageName(), QString("groupPuzzlesPage"));
    }

    // F12 saves the whole window on any page; the key help and the tool's own notice stay out of it.
    void f12SavesAPictureWithoutTransientTexts() {
        AppDriver app;
        QVERIFY(app.Start({1000, 720}));
        const QString keys = PageKeys::line("mainMenu");
        QTRY_VERIFY(ShowsText(app, keys));
        const QRect help = PixelsOf(app, keys);
        QVERIFY(!Plain(app.Window()->grabWindow(), help));

        const QString file = app.DataDir() + "/ScreenShot.png";
        app.Key(Qt::Key_F12);
        QTRY_VERIFY(ShowsText(app, "Screenshot saved to " + file));
        QImage picture(file);
        QCOMPARE(picture.size(), app.Window()->size() * app.Window()->devicePixelRatio());
        QVERIFY2(Plain(picture, help), "the key help line is not in the picture");
        QVERIFY(!Plain(picture, PixelsOf(app, "Mate in 2")));
        QVERIFY(ShowsText(app, keys));

        // Again on the packs screen, with the notice of the first picture still up.
        QVERIFY(app.Click("Mate in 2"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));
        app.Settle();
        const QRect notice = PixelsOf(app, "Screenshot saved to " + file);
        QVERIFY(!Plain(app.Window()->grabWindow(), notice));
        QFile::remove(file);
        app.Key(Qt::Key_F12);
        QTRY_VERIFY(QFile::exists(file));
        picture = QImage(file);
        auto* noticeItem = app.Window()->findChild<QQuickItem*>("screenshotNotice");
        QVERIFY(noticeItem);
        noticeItem->setVisible(false);
        const QImage without = app.Window()->grabWindow();
        QVERIFY2(picture.copy(notice) == without.copy(notice), "the notice is not in the picture");
        QVERIFY(!Plain(picture, PixelsOf(app, "Pack 1")));

        // A link in the picture's place is replaced by the picture; its target stays as it was.
        QTemporaryDir elsewhere;
        QFile target(elsewhere.filePath("photo.png"));
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write("mine") == 4);
        target.close();
        QVERIFY(QFile::remove(file) && QFile::link(target.fileName(), file));
        app.Key(Qt::Key_F12);
        QTRY_VERIFY(!QFileInfo(file).isSymLink());
        QVERIFY(!QImage(file).isNull());
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("mine"));
    }

    // The shared picture of a problem holds its title and board, not "Taking a screenshot…" nor
    // the key help.
    void sharedPictureWithoutTransientTexts() {
        QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        AppDriver app;
        QVERIFY(app.Start({1200, 700}));
        QVERIFY(app.OpenProblem());
        const QString keys = PageKeys::line("mateIn2RiddlePage");
        QTRY_VERIFY(ShowsText(app, keys));
        const QRect help = PixelsOf(app, keys);

        QSignalSpy shared(app.Puzzle(), &MateIn2RiddleBehaviour::shared);
        QVERIFY(app.Click("Share"));
        QTRY_VERIFY(ShowsText(app, "Taking a screenshot…"));
        app.Settle();
        const QRect footer = PixelsOf(app, "Taking a screenshot…");
        QVERIFY(!Plain(app.Window()->grabWindow(), footer));
        QTRY_COMPARE_WITH_TIMEOUT(shared.count(), 1, 5000);
        const QImage picture(MateIn2RiddleBehaviour::SharePath());
        QVERIFY(!picture.isNull());
        QVERIFY2(Plain(picture, footer), "the share footer's text is not in the picture");
        QVERIFY2(Plain(picture, help), "the key help line is not in the picture");
        QVERIFY(!Plain(picture, PixelsOf(app, "Zodi vi 2 | #1001")));
        qunsetenv("XDG_CACHE_HOME");
    }
};

QTEST_MAIN(DesktopTests)
#include "DesktopTests.moc"
