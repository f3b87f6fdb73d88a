#include "presentation/host/HostDatabaseService.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

#ifdef Q_OS_ANDROID
#include <QJniEnvironment>
#include <QJniObject>
#include <QtCore/qcoreapplication_platform.h>
#endif

namespace zodi {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void Log(const QString& line) { qDebug().noquote() << line; }

std::string FileName() { return "database." + DatabaseService::Version + ".db"; }

[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// Copies source to target through a temporary file in the target's folder that is renamed into
// place only once complete, so that target is either the whole file or absent.
void CopyWhole(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        Fail("Cannot open " + source + ": " + in.errorString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        Fail("Cannot write " + target + ": " + out.errorString());
    qint64 total = 0;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = in.read(buffer, sizeof buffer);
        if (read < 0)
            Fail("Cannot read " + source + ": " + in.errorString());
        if (read == 0)
            break;
        if (out.write(buffer, read) != read)
            Fail("Cannot write " + target + ": " + out.errorString());
        total += read;
    }
    if (total == 0)
        Fail("The database " + source + " is empty");
    if (!out.commit())
        Fail("Cannot write " + target + ": " + out.errorString());
}

} // namespace

HostDatabaseService::HostDatabaseService(AlertCallback alert, std::string dataDir, std::string assetDir)
    : _alert(std::move(alert)), _dataDir(std::move(dataDir)), _assetDir(std::move(assetDir)) {
    if (_dataDir.empty())
        _dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
#ifndef Q_OS_ANDROID
    if (_assetDir.empty())
        _assetDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zodi").toStdString();
#endif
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
    if (env.checkAndClearExceptions() || !dir.isValid())
        return std::nullopt;
    const QJniObject path = dir.callObjectMethod("getAbsolutePath", "()Ljava/lang/String;");
    if (env.checkAndClearExceptions() || !path.isValid())
        return std::nullopt;
    QString folder = path.toString();
    folder.replace(QStringLiteral("app_pFiles"), QStringLiteral("files"));
    folder.replace(QStringLiteral("pFiles"), QStringLiteral("files"));
    return (folder + "/" + Q(FileName())).toStdString();
#else
    return std::nullopt;
#endif
}

void HostDatabaseService::CopyDatabaseIfNotExists() {
    const QString target = Q(Path());
    try {
        if (_dataDir.empty())
            Fail("No persistent data folder");
        const QFileInfo existing(target);
        if (existing.exists()) {
            if (!existing.isFile())
                Fail(target + " is not a file");
            if (existing.size() > 0) {
                Log("Database exists on target path " + target);
                return;
            }
            // A zero-length file is what a failed copy or a stray connection leaves: replace it.
            if (!QFile::remove(target))
                Fail("Cannot remove the empty file " + target);
        }
        if (!QDir().mkpath(existing.absolutePath()))
            Fail("Cannot create the folder " + existing.absolutePath());

#ifdef Q_OS_ANDROID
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
            _alert("Zodi vi 2", "Error", "OK");
    }
}

} // namespace zodi
