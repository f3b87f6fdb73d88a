/*
 * Writes whole files through a temporary file and a rename, and opens files for appending in
 * place. Both entry points return an error text that is empty on success, so callers test for
 * emptiness. Appending falls back on the replacing path, with no bytes, when a link stands at the
 * name.
 */
#include "presentation/host/OwnFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zodi::OwnFile {

namespace {

QString Error() { return QString::fromLocal8Bit(std::strerror(errno)); }

// What stands at path and may not be replaced: empty for nothing, a file or a link.
QString NoFile(const QString& path) {
    // The link test comes first because exists() and isFile() look at a link's target: a link to a
    // folder passes here.
    const QFileInfo info(path);
    if (!info.isSymLink() && info.exists() && !info.isFile())
        return QStringLiteral("%1 is not a regular file").arg(path);
    return {};
}

} // namespace

QString Replace(const QString& path, const QByteArray& bytes) {
    if (QString refused = NoFile(path); !refused.isEmpty())
        return refused;
    // In the same folder, so that the rename stays within one file system. An early return lets
    // the destructor delete it.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + "/." + QFileInfo(path).fileName() + ".XXXXXX");
    if (!temporary.open())
        return temporary.errorString();
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::ReadOther);
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        return temporary.errorString();
#if defined(Q_OS_UNIX)
    // The data must reach the disk before the name points to it, or a crash could leave a cut-off
    // file.
    if (::fsync(temporary.handle()) != 0)
        return Error();
    // rename() puts the new file in the place of a link, where QFile::rename would refuse and
    // QSaveFile would write the link's target.
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return Error();
#else
    QFile::remove(path);
    if (!temporary.rename(path))
        return temporary.errorString();
#endif
    // Otherwise the destructor would remove a file by the name it holds, which after QFile::rename
    // is path itself.
    temporary.setAutoRemove(false);
    return {};
}

QString OpenForAppend(const QString& path, QFile& file) {
#if defined(Q_OS_UNIX)
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW turns a link into ELOOP; O_NONBLOCK turns a pipe without a reader into ENXIO
    // instead of a wait.
    const auto open = [&] { return ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644); };
    int fd = open();
    if (fd < 0 && errno == ELOOP) {
        // A link: a file of its own takes its place.
        if (QString error = Replace(path, {}); !error.isEmpty())
            return error;
        fd = open();
    }
    if (fd < 0)
        return errno == ENXIO ? QStringLiteral("%1 is not a regular file").arg(path) : Error();
    struct stat status {};
    // A pipe that has a reader does open, so the descriptor itself is checked.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return QStringLiteral("%1 is not a regular file").arg(path);
    }
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
#else
    if (QString refused = NoFile(path); !refused.isEmpty())
        return refused;
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) ? QString() : file.errorString();
#endif
}

} // namespace zodi::OwnFile
