// The player's progress as the application shows it: solved with the solution shown, a solve that
// cannot be written, and a second start of the program on the same data folder.

#include <QAccessible>
#include <QDir>
#include <QLockFile>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>

#include "AppDriver.h"
#include "core/Global.h"
#include "core/NavigationService.h"
#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "presentation/RefusalWindow.h"
#include "puzzles/PgnMateRiddleVM.h"

using namespace zodi;

namespace {

// The three half-moves of the stored solution, one request each.
bool ShowSolution(AppDriver& app) {
    for (int i = 0; i < 3; ++i)
        if (!app.Click("Solution"))
            return false;
    return WaitFor([&] { return app.Shows("Correct!"); });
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

// zodi with a screenshot to take of data's main menu: what it said on standard error, and its exit
// code (-1 when it did not end within the time). prefix runs before it (unshare ...).
std::pair<int, QString> ScreenshotStart(const QString& data, const QStringList& prefix = {}) {
    QProcess zodi;
    zodi.setProcessEnvironment(Offscreen());
    const QStringList args{"--data-dir", data, "--screenshot", data + "/menu.png"};
    if (prefix.isEmpty())
        zodi.start(ZODI_APP_PATH, args);
    else
        zodi.start(prefix.front(), prefix.mid(1) + QStringList{ZODI_APP_PATH} + args);
    if (!zodi.waitForFinished(30000)) {
        zodi.kill();
        zodi.waitForFinished();
        return {-1, "did not end"};
    }
    return {zodi.exitCode(), QString::fromUtf8(zodi.readAllStandardError())};
}

// Runs a start as an ordinary user, who cannot read or write what the mode bits forbid: in a user
// namespace of its own when the test runs as root. Empty when no such namespace can be made here.
std::optional<QStringList> AsOrdinaryUser() {
    const QStringList prefix{"unshare", "--user", "--map-user=1000", "--map-group=1000"};
    QProcess probe;
    probe.start(prefix.front(), prefix.mid(1) + QStringList{"true"});
    if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        return prefix;
    if (geteuid() != 0)
        return QStringList{}; // already one
    return std::nullopt;
}

} // namespace

class PlayerDataTests : public QObject {
    Q_OBJECT

private slots:
    void solutionShownCountsButGetsTheOutlineMark() {
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem("No. 1001"));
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
        QVERIFY(app.OpenProblem("No. 1001"));
        // The first write is the tried mark of the first solution step.
        QVERIFY(app.Click("Solution"));
        QTRY_VERIFY(app.Find("Your progress could not be saved just now", true));
        QVERIFY(app.Click("OK"));
        QVERIFY(app.Click("Solution"));
        QVERIFY(app.Click("Solution"));
        QTRY_VERIFY(app.Shows("Correct!"));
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
        QVERIFY(!settings.readAll().contains("Unsaved"));
    }

    // Another program holds the working copy's write lock (a backup, zodi-tool db on the file): the
    // writes of play wait only briefly and are kept, every key counts, even three released before the
    // busy thread's next frame, and the writes follow in the background once the lock is gone.
    void playGoesOnWhileAnotherProgramHoldsTheDatabase() {
        ManualClockScope time;
        AppDriver app;
        QVERIFY(app.Start());
        QVERIFY(app.OpenProblem("No. 1001"));
        const int id = app.Riddle()->Pgn->Id;
        const QString db = app.DataDir() + "/database.1.0.db";
        auto other = std::make_unique<SQLite::Database>(db.toStdString(), SQLite::OPEN_READWRITE);
        other->exec("BEGIN IMMEDIATE");

        for (int i = 0; i < 3; ++i)
            app.Key(Qt::Key_S);
        QTRY_VERIFY(app.Shows("Correct!")); // the mate: the third half-move of the solution
        QVERIFY(!app.Find("Your progress", true));

        other.reset();
        time.Clock->Advance(60000);
        SQLite::Database check(db.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement solved(check, R"(SELECT "Solved" FROM "PgnRecord" WHERE "Id" = ?)");
        solved.bind(1, id);
        QVERIFY(solved.executeStep());
        QCOMPARE(solved.getColumn(0).getInt(), 1);
        QVERIFY(!app.Find("Your progress", true));
    }

    void problemWhosePositionCannotBeReadLeavesItsPageOpen() {
        AppDriver app;
        QVERIFY(app.Start());
        app.Stop();
        // A set newer than the shipped one, so that nothing can mend the row.
        {
            SQLite::Database db((app.DataDir() + "/database.1.0.db").toStdString(), SQLite::OPEN_READWRITE);
            db.exec(R"(UPDATE "PgnRecord" SET "FEN" = '4k3/8/8 w' WHERE "Id" = 1005; PRAGMA user_version = 999)");
        }
        QVERIFY(app.Start());
        QVERIFY(app.Click("Mate in 2"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));
        QVERIFY(app.Click("Pack 1"));
        QTRY_VERIFY(app.Find("No. 1005"));
        QVERIFY(Description(app, "No. 1005").endsWith("cannot be played"));
        QVERIFY(app.Shows("No. 1006"));
        QVERIFY(app.Click("No. 1005"));
        QTRY_VERIFY(app.Find("No. 1005 cannot be played", true));
        QVERIFY(app.Click("OK"));
        QCOMPARE(app.PageName(), QString("groupPuzzlesPage"));
        QVERIFY(app.Click("No. 1006"));
        QTRY_VERIFY(app.Riddle() && app.Riddle()->Pgn->Id == 1006);
    }

    // Another program holds the database at start-up: the first frame does not wait for it, the player
    // is told, and the packs come once it is free.
    void databaseHeldByAnotherProgramIsReadOnceFree() {
        AppDriver app;
        QVERIFY(app.Start());
        app.Stop();
        const QString db = app.DataDir() + "/database.1.0.db";
        auto other = std::make_unique<SQLite::Database>(db.toStdString(), SQLite::OPEN_READWRITE);
        other->exec("BEGIN EXCLUSIVE");

        QVERIFY(app.Start());
        QVERIFY(app.Click("Mate in 2"));
        QTRY_COMPARE(app.PageName(), QString("packsScreen"));
        QVERIFY(!app.Shows("Pack 1"));
        QTRY_VERIFY_WITH_TIMEOUT(app.Find("The puzzle database " + db + " is in use by another program", true), 10000);
        QVERIFY(app.Click("OK"));
        QVERIFY(!app.Shows("Pack 1"));

        other.reset();
        QTRY_VERIFY_WITH_TIMEOUT(app.Shows("Pack 1"), 10000);
        QVERIFY(app.Shows("Pack 5"));
        QVERIFY(app.Find("0  /  ", true));
        QVERIFY(!app.Find("0  /  0 problems", true));
        QVERIFY(!app.Find("Error", true));
        QVERIFY(app.Click("Pack 1"));
        QTRY_VERIFY(app.Find("No. 1001"));
    }

    // Quitting with dialogs open ends their waits (else their coroutine frames would outlive the run).
    void dialogsOpenAtQuitEndTheirWaits() {
        AppDriver app;
        QVERIFY(app.Start());
        Task<> alert = NavigationService::DisplayAlert("Zodi vi 2", "Still open at the end", "OK");
        Task<bool> confirm = NavigationService::ConfirmAlert("Zodi vi 2", "Also open", "Yes", "No");
        QTRY_VERIFY(app.Find("Also open"));
        QVERIFY(!alert.IsCompleted());
        app.Stop();
        QVERIFY(alert.IsCompleted());
        QVERIFY(confirm.IsCompleted());
        QCOMPARE(confirm.Get(), false);
    }

    void pipesInPlaceOfTheSettingsAndTheLogAreReportedNotWaitedOn() {
        AppDriver app;
        QVERIFY(mkfifo(QFile::encodeName(app.DataDir() + "/settings.ini").constData(), 0600) == 0);
        QVERIFY(mkfifo(QFile::encodeName(app.DataDir() + "/analytics.jsonl").constData(), 0600) == 0);
        QVERIFY(app.Start());
        QTRY_VERIFY(app.Find("Settings are not saved in this session", true));
        QVERIFY(app.Click("OK"));
        QVERIFY(app.OpenProblem("No. 1001")); // a screen view for the log, which is skipped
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

        // The first may still be opening its socket just after taking the lock: the second waits for it.
        QProcess second;
        second.setProcessEnvironment(Offscreen());
        second.start(ZODI_APP_PATH, {"--data-dir", data.path()});
        QVERIFY(second.waitForFinished(20000));
        const QString said = QString::fromUtf8(second.readAllStandardOutput() + second.readAllStandardError());
        QCOMPARE(second.exitCode(), 0);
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

    void twoStartsAtOnceLeaveOneRunning() {
        for (int trial = 0; trial < 5; ++trial) {
            QTemporaryDir data;
            QProcess starts[2];
            for (QProcess& start : starts) {
                start.setProcessEnvironment(Offscreen());
                start.start(ZODI_APP_PATH, {"--data-dir", data.path()});
            }
            for (QProcess& start : starts)
                QVERIFY(start.waitForStarted());
            // One hands over to the other and ends well; the other runs on.
            QTRY_VERIFY_WITH_TIMEOUT(starts[0].state() == QProcess::NotRunning || starts[1].state() == QProcess::NotRunning,
                                     20000);
            QProcess& ended = starts[0].state() == QProcess::NotRunning ? starts[0] : starts[1];
            QProcess& running = &ended == &starts[0] ? starts[1] : starts[0];
            const QString said = QString::fromUtf8(ended.readAllStandardOutput() + ended.readAllStandardError());
            QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
            QVERIFY2(ended.exitCode() == 0 && said.contains("already running"), qPrintable(said));
            QTest::qWait(200);
            QCOMPARE(running.state(), QProcess::Running);
            running.kill();
            running.waitForFinished();
        }
    }

    // Lock files that name no process (a power cut between making and writing one), one of a process
    // that is gone, and one of another computer.
    void lockFilesThatNameNobodyAreTakenOver() {
        const struct {
            const char* Name;
            QByteArray Content;
            int Exit;
            const char* Said;
        } locks[] = {
            {"empty", {}, 0, ""},
            {"unreadable bytes", QByteArray("\xff\xfe\x00\x01garbage\n\x7f", 13), 0, ""},
            {"a process of this computer that is gone", "999999999\nzodi\n" + QSysInfo::machineHostName().toUtf8() + "\n", 0,
             ""},
            {"another computer", "4242\nzodi\nfar-away-host\n", 1, "on the computer far-away-host"},
        };
        for (const auto& lock : locks) {
            QTemporaryDir data;
            QFile file(data.filePath("zodi.lock"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lock.Content);
            file.close();
            QProcess zodi;
            zodi.setProcessEnvironment(Offscreen());
            zodi.start(ZODI_APP_PATH, {"--data-dir", data.path(), "--screenshot", data.filePath("menu.png")});
            QVERIFY(zodi.waitForFinished(30000));
            const QString said = QString::fromUtf8(zodi.readAllStandardError());
            QVERIFY2(zodi.exitCode() == lock.Exit, qPrintable(QString(lock.Name) + ": " + said));
            QCOMPARE(QFile::exists(data.filePath("menu.png")), lock.Exit == 0);
            QVERIFY2(said.contains(lock.Said), qPrintable(said));
            if (lock.Exit != 0) {
                QVERIFY2(said.contains(data.filePath("zodi.lock")), qPrintable(said));
                QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), lock.Content);
            }
        }
    }

    // What stands at the lock file's place and is no file never hangs a start nor refuses it for good:
    // a pipe, a link (to nothing or to a file elsewhere, which stays as it is) or an empty folder is
    // removed; a folder with files in it is left alone and the start says what to do.
    void lockFilesThatAreNoFilesAreClearedOrNamed() {
        const struct {
            const char* Name;
            std::function<bool(const QString& lock, const QString& elsewhere)> Make;
            int Exit;
            const char* Said;
        } kinds[] = {
            {"pipe", [](const QString& l, const QString&) { return mkfifo(QFile::encodeName(l).constData(), 0644) == 0; }, 0, ""},
            {"link to nothing", [](const QString& l, const QString& e) { return QFile::link(e + "/gone", l); }, 0, ""},
            {"link to a file",
             [](const QString& l, const QString& e) {
                 QFile target(e + "/kept");
                 return target.open(QIODevice::WriteOnly) && target.write("mine") == 4 && QFile::link(e + "/kept", l);
             },
             0, ""},
            {"empty folder", [](const QString& l, const QString&) { return QDir().mkdir(l); }, 0, ""},
            {"folder with a file",
             [](const QString& l, const QString&) {
                 QFile inside(l + "/notes.txt");
                 return QDir().mkdir(l) && inside.open(QIODevice::WriteOnly) && inside.write("x") == 1;
             },
             1, "holds a folder named zodi.lock"},
        };
        for (const auto& kind : kinds) {
            QTemporaryDir data, elsewhere;
            const QString lock = data.filePath("zodi.lock");
            QVERIFY2(kind.Make(lock, elsewhere.path()), kind.Name);
            const auto [exit, said] = ScreenshotStart(data.path());
            QVERIFY2(exit == kind.Exit, qPrintable(QString(kind.Name) + ": " + said));
            QCOMPARE(QFile::exists(data.filePath("menu.png")), kind.Exit == 0);
            QVERIFY2(said.contains(kind.Said), qPrintable(said));
            QVERIFY(!QFile::exists(elsewhere.filePath("gone")));
            if (QFile kept(elsewhere.filePath("kept")); kept.exists())
                QCOMPARE(kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray(), QByteArray("mine"));
            if (kind.Exit != 0)
                QVERIFY(QFile::exists(lock + "/notes.txt"));
        }
    }

    // Another user's lock (a shared folder, umask 022) or root's (a run with sudo, 0644 or 0600) that
    // no running process holds is taken over, though it can be neither written nor, for 0600, read;
    // one that a running process holds is not. The start runs as an ordinary user; as root the lock
    // belongs to another user (nobody), else to the test with the write (and read) bits off.
    void anotherUsersStaleLockIsTakenOverSafely() {
        const std::optional<QStringList> asUser = AsOrdinaryUser();
        if (!asUser)
            QSKIP("no user namespace can be made here to start as an ordinary user");
        const bool root = geteuid() == 0;
        QProcess ended;
        ended.start("true");
        QVERIFY(ended.waitForFinished());
        const QByteArray gone = QByteArray::number(ended.processId() > 0 ? ended.processId() : 999999999);
        const struct {
            const char* Name;
            int Mode;
            bool Held;
            bool Sticky; // the folder lets only a file's owner remove it
            int Exit;
            const char* Said;
        } locks[] = {
            {"readable, of an ended process", 0644, false, false, 0, ""},
            {"unreadable, of an ended process", 0600, false, false, 0, ""},
            {"readable, held by a running process", 0644, true, false, 1, "is using the data folder"},
            {"unreadable, held by a running process", 0600, true, false, 1, "is using the data folder"},
            {"in a folder where only its owner may remove it", 0644, false, true, 1, "belongs to another user"},
        };
        for (const auto& lock : locks) {
            if (lock.Sticky && !root)
                continue; // a file of one's own can always be removed: only root can make another user's
            QTemporaryDir data;
            const QString path = data.filePath("zodi.lock");
            QLockFile holder(path);
            if (lock.Held) {
                QVERIFY(holder.tryLock(0));
            } else {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(gone + "\nzodi\n" + QSysInfo::machineHostName().toUtf8() + "\n");
            }
            const QByteArray native = QFile::encodeName(path);
            if (root) {
                QCOMPARE(chown(native.constData(), 65534, 65534), 0);
                QCOMPARE(chmod(native.constData(), lock.Mode), 0);
            } else {
                QCOMPARE(chmod(native.constData(), lock.Mode & 0400 ? 0444 : 0), 0);
            }
            const QByteArray folder = QFile::encodeName(data.path());
            if (lock.Sticky)
                QCOMPARE(chown(folder.constData(), 65534, 65534), 0);
            QCOMPARE(chmod(folder.constData(), lock.Sticky ? 01777 : 0777), 0);
            const auto [exit, said] = ScreenshotStart(data.path(), *asUser);
            QVERIFY2(exit == lock.Exit, qPrintable(QString(lock.Name) + ": " + said));
            QCOMPARE(QFile::exists(data.filePath("menu.png")), lock.Exit == 0);
            QVERIFY2(said.contains(lock.Said), qPrintable(QString(lock.Name) + ": " + said));
            if (lock.Held)
                QVERIFY2(QFile::exists(path), "a held lock is never removed");
        }
    }

    // Logout, Ctrl+C and a closed terminal end the program as quitting does: the end of the run is
    // written (the kept writes, the settings) and the lock is let go, which a kill leaves behind.
    void quitSignalsEndTheRunAsQuittingDoes() {
        for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
            QTemporaryDir data;
            QProcess zodi;
            zodi.setProcessEnvironment(Offscreen());
            zodi.start(ZODI_APP_PATH, {"--data-dir", data.path()});
            QVERIFY(zodi.waitForStarted());
            // Running once its settings are written.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(data.filePath("settings.ini")) && QFile::exists(data.filePath("zodi.lock")),
                                     20000);
            QTest::qWait(500);
            QCOMPARE(::kill(static_cast<pid_t>(zodi.processId()), number), 0);
            QVERIFY(zodi.waitForFinished(20000));
            const QString said = QString::fromUtf8(zodi.readAllStandardError());
            QVERIFY2(zodi.exitStatus() == QProcess::NormalExit && zodi.exitCode() == 0,
                     qPrintable(QString("signal %1: %2").arg(number).arg(said)));
            QVERIFY2(!QFile::exists(data.filePath("zodi.lock")), qPrintable(QString("signal %1").arg(number)));
        }
    }

    // Paths and limits that once left nothing saved, or ended the start without a word: a home folder
    // whose name is not UTF-8 (Latin-1), a data folder whose path is too long for the database, and a
    // file size limit (ulimit -f 200) below the database's size.
    void oddPathsAndLimitsSaveOrSayWhatIsWrong() {
        const auto exists = [](const QByteArray& path) {
            struct stat status {};
            return ::stat(path.constData(), &status) == 0;
        };
        // A folder path of length bytes under base.
        const auto longFolder = [](const QString& base, int length) {
            QString path = base;
            while (path.size() < length)
                path += "/" + QString(std::min<qsizetype>(200, length - path.size() - 1), 'a');
            return path;
        };
        const struct {
            const char* Name;
            QString Script; // $0: a temporary folder, $1: the program
            std::function<void(const QString& dir, const QString& said)> Check;
        } starts[] = {
            {"home folder named in Latin-1",
             "HOME=\"$0/$(printf 'jos\\351')\" exec env -u XDG_DATA_HOME \"$1\" --screenshot \"$0/menu.png\"",
             [&](const QString& dir, const QString& said) {
                 const QByteArray home = QFile::encodeName(dir) + "/jos\xe9";
                 QVERIFY2(exists(home + "/.local/share/zodi/database.1.0.db"), qPrintable(said));
                 QVERIFY(exists(home + "/.local/share/zodi/settings.ini"));
                 QVERIFY2(!exists(QFile::encodeName(dir) + "/jos\xef\xbf\xbd"), "no folder under another name");
             }},
            {"data folder path too long",
             "exec \"$1\" --data-dir \"$0" + longFolder("", 495) + "\" --screenshot \"$0/menu.png\"",
             [&](const QString&, const QString& said) {
                 QVERIFY2(said.contains("is too long") && said.contains("--data-dir and a folder with a shorter path"),
                          qPrintable(said));
                 QVERIFY2(!said.contains("move that file out"), qPrintable(said));
             }},
            {"file size limit", "ulimit -f 200; exec \"$1\" --data-dir \"$0/data\" --screenshot \"$0/menu.png\"",
             [&](const QString& dir, const QString& said) {
                 QVERIFY2(said.contains("The disk is full"), qPrintable(said));
                 QVERIFY(!QFile::exists(dir + "/data/database.1.0.db"));
                 QCOMPARE(QDir(dir + "/data").entryList({"*.db*"}, QDir::Files | QDir::Hidden), QStringList());
             }},
        };
        for (const auto& start : starts) {
            QTemporaryDir dir;
            QProcess zodi;
            zodi.setProcessEnvironment(Offscreen());
            zodi.start("sh", {"-c", start.Script, dir.path(), ZODI_APP_PATH});
            QVERIFY(zodi.waitForFinished(30000));
            const QString said = QString::fromUtf8(zodi.readAllStandardError());
            QVERIFY2(zodi.exitStatus() == QProcess::NormalExit && zodi.exitCode() == 0,
                     qPrintable(QString(start.Name) + ": " + said));
            start.Check(dir.path(), said);
            if (QTest::currentTestFailed())
                QFAIL(start.Name);
        }
    }

    // A refused start on a display shows its text in a window, a dialog for screen readers, which
    // Escape, Enter or OK closes; offscreen nobody would see it.
    void refusalIsShownInAWindowOnADisplay() {
        QVERIFY(!RefusalWindow::HasDisplay("offscreen"));
        QVERIFY(!RefusalWindow::HasDisplay("minimal"));
        QVERIFY(RefusalWindow::HasDisplay("xcb"));
        QVERIFY(RefusalWindow::HasDisplay("wayland"));
        const QString message = "Another Zodi vi 2 is using the data folder /x (its lock file is zodi.lock). Close it first.";
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
            const RefusalWindow::Shown shown = RefusalWindow::Open(message);
            QVERIFY(shown.Window);
            QVERIFY(QTest::qWaitForWindowExposed(shown.Window.get()));
            QCOMPARE(shown.Window->title(), QString("Zodi vi 2"));
            QAccessibleInterface* root = QAccessible::queryAccessibleInterface(shown.Window.get());
            QVERIFY(root);
            // The dialog with its title and text, and its OK button with the focus.
            QAccessibleInterface* dialog = nullptr;
            std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
                if (a->role() == QAccessible::Dialog && !dialog)
                    dialog = a;
                for (int i = 0; i < a->childCount(); ++i)
                    if (QAccessibleInterface* child = a->child(i))
                        walk(child);
            };
            walk(root);
            QVERIFY(dialog);
            QCOMPARE(dialog->text(QAccessible::Name), QString("Zodi vi 2"));
            QCOMPARE(dialog->text(QAccessible::Description), message);
            auto* ok = shown.Window->findChild<QQuickItem*>("refusalOk");
            QVERIFY(ok);
            QTRY_VERIFY(ok->hasActiveFocus());
            QTest::keyClick(shown.Window.get(), key);
            QTRY_VERIFY(!shown.Window->isVisible());
        }
    }
};

QTEST_MAIN(PlayerDataTests)
#include "PlayerDataTests.moc"
