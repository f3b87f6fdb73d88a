// The player's progress as the application shows it: solved with the solution shown, a solve that
// cannot be written, and a second start of the program on the same data folder.

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <sys/stat.h>

#include "AppDriver.h"
#include "core/Global.h"
#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "puzzles/PgnMateRiddleVM.h"

using namespace zodi;

namespace {

// Main menu, packs screen, pack 1, then the tile named title.
bool OpenProblem(AppDriver& app, const QString& tile) {
    if (!app.Click("Mate in 2") || !QTest::qWaitFor([&] { return app.PageName() == "packsScreen"; }))
        return false;
    if (!app.Click("Pack 1") || !QTest::qWaitFor([&] { return app.PageName() == "groupPuzzlesPage"; }))
        return false;
    return app.Click(tile) && QTest::qWaitFor([&] { return app.Riddle() != nullptr; });
}

// The three half-moves of the stored solution, one request each.
bool ShowSolution(AppDriver& app) {
    for (int i = 0; i < 3; ++i)
        if (!app.Click("Solution"))
            return false;
    return QTest::qWaitFor([&] { return app.Shows("Correct!"); });
}

QString Description(AppDriver& app, const QString& name) {
    QAccessibleInterface* found = app.Find(name);
    return found ? found->text(QAccessible::Description) : QString();
}

// SQLite treats a file whose header names a write version above 2 as read-only, for root too.
bool SetReadOnly(const QString& file, bool readOnly) {
    QFile db(file);
    if (!db.open(QIODevice::ReadWrite) || !db.seek(18))
        return false;
    return db.write(QByteArray(1, readOnly ? 3 : 1)) == 1;
}

QProcessEnvironment Offscreen() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

} // namespace

class PlayerDataTests : public QObject {
    Q_OBJECT

private slots:
    void solutionShownCountsButGetsTheOutlineMark() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(OpenProblem(app, "No. 1001"));
        QVERIFY(ShowSolution(app));
        QVERIFY(app.Click("Back"));
        QTRY_VERIFY(app.Find("No. 1001"));
        QCOMPARE(Description(app, "No. 1001"), QString::number(DatabaseService::GetRandom(1001).PiecesCount) +
                                                   " pieces, solved with the solution shown");
        QVERIFY(app.Click("Back"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));
        QVERIFY(Description(app, "Pack 1").endsWith(", 1 solved, 0 unaided, 0 at the first try"));

        // Kept over a restart; solving it again unaided then gives the full mark.
        QVERIFY(app.Restart());
        QVERIFY(DatabaseService::GetRandom(1001).Solved);
        QVERIFY(!DatabaseService::GetRandom(1001).SolvedUnaided);
        QVERIFY(app.Click("Mate in 2"));
        QTRY_VERIFY(Description(app, "Pack 1").endsWith(", 1 solved, 0 unaided, 0 at the first try"));
        DatabaseService::SetProblemAsSolved(1001, true, true);
        QVERIFY(app.Restart());
        QVERIFY(app.Click("Mate in 2"));
        QTRY_VERIFY(Description(app, "Pack 1").endsWith(", 1 solved, 1 unaided, 0 at the first try"));
    }

    void unsavedSolveIsToldOnceCountedAndWrittenAtTheNextStart() {
        AppDriver app;
        QVERIFY(app.Start());
        app.Stop();
        const QString db = app.DataDir() + "/database.1.0.db";
        QVERIFY(SetReadOnly(db, true));

        QVERIFY(app.Start());
        QVERIFY(!app.Find("Your progress", true)); // the settings store can keep what the file cannot
        QVERIFY(OpenProblem(app, "No. 1001"));
        QVERIFY(ShowSolution(app));
        QTRY_VERIFY(app.Find("Your progress could not be saved just now", true));
        QVERIFY(app.Click("OK"));
        QVERIFY(app.Click("Next"));
        QTRY_VERIFY(app.Riddle() && app.Riddle()->Pgn->Id == 1002);
        QVERIFY(ShowSolution(app));
        QVERIFY2(!app.Find("Your progress could not be saved", true), "told once");
        QVERIFY(app.Click("Back"));
        QTRY_VERIFY(app.Find("No. 1002"));
        QVERIFY(Description(app, "No. 1002").contains("solved"));
        QVERIFY(app.Click("Back"));
        QTRY_VERIFY(Description(app, "Pack 1").endsWith(", 2 solved, 0 unaided, 0 at the first try"));

        app.Stop();
        QVERIFY(SetReadOnly(db, false));
        QVERIFY(app.Start());
        DatabaseService::Initialise(std::make_shared<FileDatabaseService>(db.toStdString()));
        QCOMPARE(DatabaseService::GetSolvedProblemsCount(1), 2);
        QFile settings(app.DataDir() + "/settings.ini");
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains("1001:"));
    }

    void pipesInPlaceOfTheSettingsAndTheLogAreReportedNotWaitedOn() {
        AppDriver app;
        QVERIFY(mkfifo(QFile::encodeName(app.DataDir() + "/settings.ini").constData(), 0600) == 0);
        QVERIFY(mkfifo(QFile::encodeName(app.DataDir() + "/analytics.jsonl").constData(), 0600) == 0);
        QVERIFY(app.Start());
        QTRY_VERIFY(app.Find("Settings are not saved in this session", true));
        QVERIFY(app.Click("OK"));
        QVERIFY(OpenProblem(app, "No. 1001")); // a screen view for the log, which is skipped
        QVERIFY(ShowSolution(app));
        QCOMPARE(DatabaseService::GetSolvedProblemsCount(1), 1);
    }

    void secondStartHandsOverToTheRunningOne() {
        QTemporaryDir data;
        QProcess first;
        first.setProcessEnvironment(Offscreen());
        first.start(ZODI_APP_PATH, {"--data-dir", data.path()});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(data.filePath("zodi.lock")), 20000);

        QProcess second;
        second.setProcessEnvironment(Offscreen());
        QString said;
        // The first may still be opening its socket just after taking the lock.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                second.start(ZODI_APP_PATH, {"--data-dir", data.path()});
                second.waitForFinished(20000);
                said = QString::fromUtf8(second.readAllStandardOutput() + second.readAllStandardError());
                return second.exitCode() == 0;
            }(),
            20000);
        QVERIFY2(said.contains("already running"), qPrintable(said));
        QCOMPARE(first.state(), QProcess::Running);

        // A start that is to take a screenshot cannot hand over: it says so and fails.
        QProcess shot;
        shot.setProcessEnvironment(Offscreen());
        shot.start(ZODI_APP_PATH, {"--data-dir", data.path(), "--screenshot", data.filePath("menu.png")});
        QVERIFY(shot.waitForFinished(20000));
        QCOMPARE(shot.exitCode(), 1);
        QVERIFY(shot.readAllStandardError().contains("is using the data folder"));
        QVERIFY(!QFile::exists(data.filePath("menu.png")));

        // A crash leaves the lock file behind; the next start takes it over.
        first.kill();
        QVERIFY(first.waitForFinished());
        QVERIFY(QFile::exists(data.filePath("zodi.lock")));
        shot.start(ZODI_APP_PATH, {"--data-dir", data.path(), "--screenshot", data.filePath("menu.png")});
        QVERIFY(shot.waitForFinished(30000));
        QCOMPARE(shot.exitCode(), 0);
        QVERIFY(QFile::exists(data.filePath("menu.png")));
    }
};

QTEST_MAIN(PlayerDataTests)
#include "PlayerDataTests.moc"
