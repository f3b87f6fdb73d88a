/*
 * Puts a writable puzzle database in the data folder, checks it on later starts and keeps writes
 * that fail until they can be made. Construction loads the kept writes, then copies a database in
 * or checks the one found; damage or a newer shipped set leads to a rebuild that carries solves
 * and history across. Writes that fail later join the same kept list, which is stored in the
 * settings and retried through the scheduler with growing delays. Inner steps report failure by
 * exceptions, and the methods that start them turn these into log lines or alerts.
 */
#include "presentation/host/HostDatabaseService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "database/WorkingCopy.h"
#include "core/Scheduler.h"
#include "presentation/host/HostSettings.h"

#ifdef Q_OS_ANDROID
#include <QJniEnvironment>
#include <QJniObject>
#include <QtCore/qcoreapplication_platform.h>
#endif

namespace zodi {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void Log(const QString& line) { qDebug().noquote() << line; }

// The version is part of the name, so another version works on another file and this code leaves
// the earlier one alone.
std::string FileName() { return "database." + DatabaseService::Version + ".db"; }

[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// The text arrives in a variable, which the translation tools cannot extract, so callers mark
// their literals with QT_TRANSLATE_NOOP in this same context.
QString T(const char* text) { return QCoreApplication::translate("HostDatabaseService", text); }

QString Shipped(const QString& source, const QString& why) {
    return T(QT_TRANSLATE_NOOP("HostDatabaseService",
                               "The problems that come with Zodi vi 2 cannot be read from %1 (%2). Reinstall Zodi vi 2."))
        .arg(source, why);
}

// Copies source to target through a temporary file in the target's folder that is renamed into
// place only once complete, so that target is either the whole file or absent. Fails with what the
// player is to be told.
void CopyWhole(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        Fail(Shipped(source, in.errorString()));
    // The size passed on is the source's, held at zero or above, because a negative one would turn
    // into a huge unsigned number.
    const auto writeFailed = [&](const QString& error) {
        Fail(Q(WorkingCopy::WriteFailure(QFileInfo(target).absolutePath().toStdString(),
                                         static_cast<std::uintmax_t>(std::max<qint64>(in.size(), 0)),
                                         "a copy of the puzzle database", error.toStdString())));
    };
    // QSaveFile discards its temporary file unless commit is reached, so an exception from any
    // step below leaves the target as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        writeFailed(out.errorString());
    qint64 total = 0;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = in.read(buffer, sizeof buffer);
        // A read error is reported against the shipped file, a write error against the target's
        // folder: the player has to mend different things.
        if (read < 0)
            Fail(Shipped(source, in.errorString()));
        if (read == 0)
            break;
        if (out.write(buffer, read) != read)
            writeFailed(out.errorString());
        total += read;
    }
    // An empty source would be committed as a zero-length database, which the next start takes for
    // a failed copy; it is refused before commit.
    if (total == 0)
        Fail(Shipped(source, "the file is empty"));
    if (!out.commit())
        writeFailed(out.errorString());
}

// What stands at the working copy's place when it is not a file.
QString KindOf(const QString& path) {
    namespace fs = std::filesystem;
    // With an error_code, status does not throw; a failure ends in the default case. It follows
    // links, so a link whose target is missing comes out as not_found.
    std::error_code error;
    switch (fs::status(path.toStdString(), error).type()) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::not_found: return "a link to nothing";
    default: return "not a file";
    }
}

// The content version of a database file: SQLite's user_version, the big-endian number at byte 60 of
// the header. Read as bytes, so that an asset inside the Android package can be read too.
std::optional<quint32> UserVersion(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The 64 bytes reach just to the end of the version number, bytes 60 to 63; a shorter file has
    // no version.
    const QByteArray header = in.read(64);
    // The explicit length takes in the zero byte that ends the 16-byte signature.
    if (header.size() < 64 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return std::nullopt;
    // Without the step through unsigned char, a byte of 0x80 or more could be sign-extended and
    // spoil the higher bits.
    const auto byte = [&](int i) { return static_cast<quint32>(static_cast<unsigned char>(header[i])); };
    // The bytes 00 00 01 02 give 258.
    return byte(60) << 24 | byte(61) << 16 | byte(62) << 8 | byte(63);
}

// UTC and without colons, so it fits in a file name and later stamps sort after earlier ones.
QString Stamp() { return QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss"); }



} // namespace

HostDatabaseService::HostDatabaseService(AlertCallback alert, std::string dataDir, std::string assetDir,
                                         std::shared_ptr<HostSettings> settings)
    : _alert(std::move(alert)), _dataDir(std::move(dataDir)), _assetDir(std::move(assetDir)),
      _settings(std::move(settings)) {
    // Loaded before the database is looked at, because a rebuild merges the kept solves into the
    // fresh copy and then trims this list.
    if (_settings)
        _pending = _settings->PendingWrites();
    if (_dataDir.empty())
        _dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
#ifndef Q_OS_ANDROID
    // On Android an empty folder stays empty, which getStreamingPath reads as the file inside the
    // package.
    if (_assetDir.empty())
        _assetDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zodi").toStdString();
#endif
    // This comes last as it needs both folders and the kept writes. It must not reach RetryLater:
    // until a shared_ptr owns the object weak_from_this() is empty, so the posted task would do
    // nothing and _retryPosted would stay set.
    CopyDatabaseIfNotExists();
}

std::string HostDatabaseService::Path() const { return _dataDir + "/" + FileName(); }

std::string HostDatabaseService::getStreamingPath() const {
#ifdef Q_OS_ANDROID
    // Inside the package: read through Qt's asset file engine.
    if (_assetDir.empty())
        return "assets:/" + FileName();
#endif
    return _assetDir + "/" + FileName();
}

std::optional<std::string> HostDatabaseService::getAndroidOldDbPath() {
#ifdef Q_OS_ANDROID
    // The internal files folder of the activity, where earlier builds kept the database.
    QJniEnvironment env;
    QJniObject activity(QNativeInterface::QAndroidApplication::context());
    if (!activity.isValid())
        return std::nullopt;
    const QJniObject name = QJniObject::fromString(QStringLiteral("pFiles"));
    const QJniObject dir =
        activity.callObjectMethod("getDir", "(Ljava/lang/String;I)Ljava/io/File;", name.object<jstring>(), jint(0));
    // A pending Java exception has to be cleared before the next JNI call, so it is checked after
    // each method call.
    if (env.checkAndClearExceptions() || !dir.isValid())
        return std::nullopt;
    const QJniObject path = dir.callObjectMethod("getAbsolutePath", "()Ljava/lang/String;");
    if (env.checkAndClearExceptions() || !path.isValid())
        return std::nullopt;
    QString folder = path.toString();
    // Android puts "app_" before the name given to getDir, so ".../app_pFiles" becomes
    // ".../files". The longer pattern goes first: the shorter one alone would give
    // ".../app_files".
    folder.replace(QStringLiteral("app_pFiles"), QStringLiteral("files"));
    folder.replace(QStringLiteral("pFiles"), QStringLiteral("files"));
    return (folder + "/" + Q(FileName())).toStdString();
#else
    return std::nullopt;
#endif
}

// Leaves a usable file at Path() or tells the player why not. Exceptions derived from
// std::exception end in the handler below, so the constructor completes even when there is no
// database, and WriteKeptSolves checks for the file again.
void HostDatabaseService::CopyDatabaseIfNotExists() {
    const QString target = Q(Path());
    try {
        if (_dataDir.empty())
            Fail("No folder for the player's data is known. Start Zodi vi 2 with --data-dir and a folder.");
        if (const std::string tooLong = WorkingCopy::PathTooLong(Path()); !tooLong.empty())
            Fail(Q(tooLong));
        const QFileInfo existing(target);
        // exists() follows links and is false for one that leads nowhere; isSymLink catches that
        // case, which would otherwise pass for an absent file.
        if (existing.exists() || existing.isSymLink()) {
            if (!existing.isFile())
                Fail("The puzzle database " + target + " is " + KindOf(target) +
                     ", not a file. Move it out of the folder and start Zodi vi 2 again: a fresh copy is then made.");
            if (existing.size() > 0) {
                Log("Database exists on target path " + target);
                CheckWorkingCopy();
                return;
            }
            // A zero-length file is what a failed copy or a stray connection leaves: replace it.
            if (QFile file(target); !file.remove())
                Fail("The empty puzzle database " + target + " cannot be replaced (" + file.errorString() +
                     "). Remove it and start Zodi vi 2 again.");
        }
        if (!QDir().mkpath(existing.absolutePath()))
            Fail("The data folder " + existing.absolutePath() +
                 " cannot be made. Check that its parent folder can be written, or start Zodi vi 2 with --data-dir "
                 "and another folder.");

#ifdef Q_OS_ANDROID
        // An earlier build's database is preferred, as it may hold the player's progress. If
        // copying it fails, the error is only logged and the shipped file is used.
        if (const auto old = getAndroidOldDbPath(); old && QFileInfo(Q(*old)).isFile()) {
            try {
                CopyWhole(Q(*old), target);
                Log("Copied db from $" + Q(*old) + " to $" + target);
                return;
            } catch (const std::exception& e) {
                Log(QString::fromStdString(e.what()));
            }
        }
#endif

        const QString asset = Q(getStreamingPath());
        Log("Copying db from $" + asset + " to $" + target);
        CopyWhole(asset, target);
    } catch (const std::exception& e) {
        Log(QString::fromStdString(e.what()));
        if (_alert)
            _alert("Zodi vi 2",
                   T(QT_TRANSLATE_NOOP("HostDatabaseService", "Error: %1")).arg(QString::fromUtf8(e.what())).toStdString(),
                   "OK");
    }
}

// Damage and new problem sets

void HostDatabaseService::CheckWorkingCopy() {
    const std::string target = Path();
    // Another program's lock is not waited for here, before the first frame: the check follows once
    // the file is free (CheckWhenFree).
    _checkPending = WorkingCopy::InUse(target);
    // The flag stays set on this return, and that is what makes CheckWhenFree run the check later.
    if (_checkPending) {
        Log("The working copy " + Q(target) + " is in use by another program");
        return;
    }
    const auto tell = [this](const QString& message) {
        Log(message);
        if (_alert)
            _alert("Zodi vi 2", message.toStdString(), "OK");
    };

    if (const std::string damage = WorkingCopy::Damage(target); !damage.empty()) {
        Log("The working copy " + Q(target) + " is damaged: " + Q(damage));
        // Declared outside the try so that the handler can tell how far things got: still empty
        // means that no copy of the damaged file was kept.
        std::string aside;
        try {
            aside = WorkingCopy::KeepAside(target, "damaged", Stamp().toStdString());
            // Ids name the same problems unless the damaged file says it holds another set.
            const auto working = UserVersion(Q(target));
            // An unreadable version in the damaged file counts as the same set. With 7 in both
            // files problems are matched by Id; with 7 against 8 they are not.
            const bool sameSet = !working || working == UserVersion(Q(getStreamingPath()));
            // The kept solves go in with those salvaged, so a solve that had not reached the
            // damaged file is carried too.
            const auto result = Rebuild(WorkingCopy::Salvage(target, SolvesOf(_pending)), sameSet, aside);
            // Reached only when Rebuild succeeds; if it throws, the kept writes stay complete.
            KeepNotCarried(result, sameSet);
            tell(result.Carried > 0
                     ? QCoreApplication::translate("HostDatabaseService",
                                                   "Your saved progress was damaged. A fresh copy of the problems was "
                                                   "made and %n solved problem(s) recovered. The damaged file is kept "
                                                   "as %1.",
                                                   nullptr, result.Carried)
                           .arg(Q(aside))
                     : T(QT_TRANSLATE_NOOP("HostDatabaseService",
                                           "Your saved progress was damaged and no solved problem could be read from "
                                           "it. A fresh copy of the problems was made; the damaged file is kept as "
                                           "%1."))
                           .arg(Q(aside)));
        } catch (const std::exception& e) {
            const QString why = QString::fromStdString(e.what());
            tell(aside.empty()
                     ? T(QT_TRANSLATE_NOOP("HostDatabaseService",
                                           "Your saved progress is damaged and could not be repaired. %1"))
                           .arg(why)
                     : T(QT_TRANSLATE_NOOP("HostDatabaseService",
                                           "Your saved progress is damaged and could not be repaired. %1 The "
                                           "damaged file is kept as %2."))
                           .arg(why, Q(aside)));
        }
        return;
    }

    const auto shipped = UserVersion(Q(getStreamingPath()));
    const auto working = UserVersion(Q(target));
    // Only a known and higher shipped version replaces the file. Shipped 5 over working 5 repairs
    // with the shipped file's help, 4 over 5 or an unreadable version repairs without it, and 6
    // over 5 goes on to the rebuild.
    if (!shipped || !working || *shipped <= *working) {
        Repair(shipped && working && *shipped == *working);
        return;
    }
    Log(QString("A new problem set: %1 over %2").arg(*shipped).arg(*working));
    std::string aside;
    try {
        aside = WorkingCopy::KeepAside(target, "set", std::to_string(*working));
        // Matching by Id is off here, since the same Id may name another problem in the new set.
        const auto result = Rebuild(WorkingCopy::Salvage(target, SolvesOf(_pending)), false, aside);
        KeepNotCarried(result, false);
        // When no solve is lost the change of set goes by without an alert.
        if (result.Lost > 0)
            tell(QCoreApplication::translate("HostDatabaseService",
                                             "A new set of problems is installed. %n of your solved problems are "
                                             "not in it any more; the earlier file is kept as %1.",
                                             nullptr, result.Lost)
                     .arg(Q(aside)));
    } catch (const std::exception& e) {
        // Rebuild swaps the files as its last step, so after its failure the earlier database is
        // still in place and the copy aside would be a mere duplicate.
        if (!aside.empty())
            QFile::remove(QDir(Q(_dataDir)).filePath(Q(aside)));
        tell(T(QT_TRANSLATE_NOOP("HostDatabaseService",
                                 "The new set of problems could not be installed; the earlier problems stay. %1"))
                 .arg(QString::fromStdString(e.what())));
    }
}

void HostDatabaseService::Repair(bool sameSet) {
    const QString asset = Q(getStreamingPath());
    try {
        // The shipped file can supply positions only if it holds the same set; an empty path tells
        // Repair to do without it.
        const auto result = WorkingCopy::Repair(Path(), sameSet && QFileInfo(asset).isFile() ? asset.toStdString() : "");
        if (result.Counts > 0)
            Log(QString("Recounted the problems of %1 packs").arg(result.Counts));
        if (result.Positions > 0)
            Log(QString("Took the positions of %1 problems from %2").arg(result.Positions).arg(asset));
    } catch (const std::exception& e) {
        // A failed repair is logged without an alert, and the start goes on with the working copy.
        Log("Cannot repair " + Q(Path()) + ": " + QString::fromStdString(e.what()));
    }
}

// Builds the new database under a ".new" name beside the target: copy, solves, history, then the
// swap. The order matters because the history is still read from the old target, and because a
// failure before the swap leaves that target in place.
WorkingCopy::CarryResult HostDatabaseService::Rebuild(const std::vector<WorkingCopy::SolvedProblem>& solved, bool byId,
                                                      const std::string& aside) {
    const QString target = Q(Path());
    const QString fresh = target + ".new";
    // An interrupted earlier run may have left this file behind.
    QFile::remove(fresh);
    try {
        CopyWhole(Q(getStreamingPath()), fresh);
        const auto result = CarryInto(fresh, solved, byId);
        // The attempts and ratings go with the solved flags (kept ones follow as kept writes do).
        const PlayerProgress progress = WorkingCopy::SalvageProgress(target.toStdString());
        try {
            WorkingCopy::CarryProgressInto(fresh.toStdString(), progress, byId);
        } catch (const std::exception& e) {
            Fail(Q(WorkingCopy::WriteFailure(_dataDir, static_cast<std::uintmax_t>(QFileInfo(fresh).size()),
                                             "the history of your attempts", e.what())));
        }
        // A journal of the replaced file belongs with its copy aside, never with the new file.
        if (const QString journal = target + "-journal"; QFileInfo::exists(journal))
            QFile::rename(journal, QDir(Q(_dataDir)).filePath(Q(aside) + "-journal"));
        // Last of the steps: after this the old content is found only in the copy aside.
        WorkingCopy::Replace(fresh.toStdString(), target.toStdString());
        return result;
    } catch (...) {
        // The half-built file goes, and the bare throw passes on the original exception, whose
        // text CheckWorkingCopy shows to the player.
        QFile::remove(fresh);
        throw;
    }
}

WorkingCopy::CarryResult HostDatabaseService::CarryInto(const QString& fresh,
                                                        const std::vector<WorkingCopy::SolvedProblem>& solved,
                                                        bool byId) {
    // Rewords a database error for the player. Fail does not return, so the handler needs no
    // result of its own.
    try {
        return WorkingCopy::CarryInto(fresh.toStdString(), solved, byId);
    } catch (const std::exception& e) {
        Fail(Q(WorkingCopy::WriteFailure(_dataDir, static_cast<std::uintmax_t>(QFileInfo(fresh).size()),
                                         "the solved problems", e.what())));
    }
}

// True means that no check is outstanding, false that the caller should ask again later.
bool HostDatabaseService::CheckWhenFree() {
    if (!_checkPending)
        return true;
    if (WorkingCopy::InUse(Path()))
        return false;
    CheckWorkingCopy();
    // CheckWorkingCopy may find the file locked again since the test above and set the flag anew,
    // so the flag is read afresh.
    return !_checkPending;
}

// Pending solves

void HostDatabaseService::KeepNotCarried(const WorkingCopy::CarryResult& result, bool sameSet) {
    // The fresh copy took the solves it could place. An Id of another set would name another problem:
    // what stays kept is a solve of this set that found no row, and every other write that can find
    // its problem again (by its position, or by Id in the same set).
    std::erase_if(_pending, [&](const PendingWrite& write) {
        // Writes of other kinds were not part of the carried solves, so they are dropped only when
        // the set changed and they have no position to be found by.
        if (write.Kind != "solve")
            return !sameSet && write.Position.empty();
        // In the same set, with solves 12 and 40 kept and 40 in NotCarried, 12 is dropped because
        // the fresh copy has it, and 40 stays. With another set both go.
        return !sameSet || std::find(result.NotCarried.begin(), result.NotCarried.end(), write.Id) ==
                               result.NotCarried.end();
    });
    if (!_pending.empty())
        Log(QString("%1 unsaved writes name no problem of the fresh copy yet").arg(_pending.size()));
    // Stored even when the list is now empty, so that the settings do not bring back writes
    // already carried.
    StorePending();
}

// The outcome is remembered in _stored because Retry may have to tell the player later which of
// the two messages holds. Without settings it is false.
bool HostDatabaseService::StorePending() {
    _stored = _settings && _settings->SetPendingWrites(_pending);
    return _stored;
}

// Takes over a write that the database refused. Merge changes the kept write it accepts, and
// none_of stops there, so a write is folded into one entry at most and appended when none takes
// it. The result is true even if the settings cannot be written, since the list in memory still
// holds the write.
bool HostDatabaseService::KeepPending(const PendingWrite& write, const std::exception& error) {
    Log("Cannot save the " + Q(write.Kind) + " of problem " + QString::number(write.Id) +
        " yet: " + QString::fromStdString(error.what()));
    // Folded into a kept write of the same problem where the kind says so, else kept after the others.
    if (std::none_of(_pending.begin(), _pending.end(), [&](PendingWrite& kept) { return Merge(kept, write); }))
        _pending.push_back(write);
    const bool stored = StorePending();
    // A lock goes by itself: said only when the retries have not got past it (Retry).
    if (!DatabaseService::IsBusy(error) || !Scheduler::IsRegistered())
        TellPending(stored);
    // Comes after the write has joined the list, because RetryLater does nothing while the list is
    // empty.
    RetryLater();
    return true;
}

void HostDatabaseService::TellPending(bool stored) {
    // One alert is enough for a run of failures. Without a callback the flag stays unset, as
    // nothing was said.
    if (_toldPending || !_alert)
        return;
    _toldPending = true;
    _alert("Zodi vi 2",
           (stored ? T(QT_TRANSLATE_NOOP("HostDatabaseService", "Your progress could not be saved just now. It is "
                                                                "kept and will be saved as soon as possible."))
                   : T(QT_TRANSLATE_NOOP("HostDatabaseService",
                                         "Your progress could not be saved: the data folder cannot be written. "
                                         "Problems you solve are counted until you close the application.")))
               .toStdString(),
           "OK");
}

// Replaces the whole list with what is still unwritten and stores it, empty or not, so that
// finished writes do not return at the next start. The delays begin again from the shortest.
void HostDatabaseService::PendingWritten(std::vector<PendingWrite> left) {
    _pending = std::move(left);
    StorePending();
    _retryMs = kFirstRetryMs;
    _keptForMs = 0;
}

void HostDatabaseService::RetryLater() {
    // At most one retry is under way: the flag is set here and cleared when Retry begins.
    if (_retryPosted || _pending.empty() || !Scheduler::IsRegistered())
        return;
    _retryPosted = true;
    // The task holds a weak pointer, so it does not keep the service alive and does nothing once
    // the service is gone.
    Scheduler::Current()->Post(_retryMs, [weak = weak_from_this()] {
        if (const auto self = weak.lock())
            self->Retry();
    });
}

void HostDatabaseService::Retry() {
    // Cleared before any return, or RetryLater would refuse to post again.
    _retryPosted = false;
    // Only the registered instance writes: another one is left over from an earlier start.
    try {
        if (DatabaseService::GetPath() != Path())
            return;
    } catch (const std::exception&) {
        return;
    }
    // Taken before the attempt, since PendingWritten sets _retryMs back to the first delay.
    const int waited = _retryMs;
    // A copy of the list is needed to see below whether the attempt got anything written.
    const std::vector<PendingWrite> before = _pending;
    const auto reason = DatabaseService::WritePending();
    if (!reason) {
        // No failure and an unchanged list mean that more attempts would change nothing, so the
        // chain of retries ends here until something else starts it.
        if (!_pending.empty() && _pending == before)
            return; // what is left waits for its problem, not for the file
        if (!_pending.empty())
            RetryLater();
        return;
    }
    Log("The unsaved writes are kept: " + Q(*reason));
    // Adds up the delays waited, not clock time: after delays of 1, 2 and 4 units the sum is 7.
    _keptForMs += waited;
    if (_keptForMs >= kTellBusyMs)
        TellPending(_stored);
    // Doubles up to the limit: with a first delay of 1 unit and a limit of 5, the delays run 1, 2,
    // 4, 5, 5.
    _retryMs = std::min(_retryMs * 2, kLongestRetryMs);
    RetryLater();
}

// Makes the writes kept from an earlier run, or finds out whether new ones can be kept at all. It
// relies on Path() being provisioned, and on the object being owned by a shared_ptr, since
// RetryLater posts a weak pointer to it.
void HostDatabaseService::WriteKeptSolves() {
    if (!QFileInfo(Q(Path())).isFile())
        return; // provisioning failed and said so
    try {
        // Done before the kept writes are tried, as they may need tables that an older file lacks.
        // A failure is logged and the writes are still attempted.
        WorkingCopy::CompleteSchema(Path());
    } catch (const std::exception& e) {
        Log("Cannot complete the tables of " + Q(Path()) + ": " + QString::fromStdString(e.what()));
    }
    if (DatabaseService::CanWrite()) {
        if (const auto reason = DatabaseService::WritePending())
            Log("The writes kept from an earlier run could not be made yet: " + Q(*reason));
        // Does nothing when the attempt emptied the list.
        RetryLater();
        return;
    }
    // The database cannot be written but the settings can, so solves are kept there and the player
    // need not be warned yet.
    if (StorePending())
        return;
    // Set here so that TellPending does not repeat the news at the first solve.
    _toldPending = true;
    if (_alert)
        _alert("Zodi vi 2",
               T(QT_TRANSLATE_NOOP("HostDatabaseService",
                                   "Your progress cannot be saved: neither the puzzle file nor the settings in %1 can "
                                   "be written. Problems you solve are counted until you close the application."))
                   .arg(Q(_dataDir))
                   .toStdString(),
               "OK");
}

} // namespace zodi
