/*
 * Finds the data folder from the environment's raw bytes and, when its name does not survive Qt's
 * decoding, makes it, opens it and returns a path through the descriptor.
 */
#include "presentation/host/DataFolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zodi {

#if defined(Q_OS_LINUX)
namespace {

// The data location as the environment's bytes give it, as QStandardPaths builds it: the XDG data
// home (when absolute) or ~/.local/share, then the application's name.
QByteArray LocationBytes() {
    // A relative XDG_DATA_HOME is ignored and HOME is used; with neither, the result is empty and
    // the caller falls back to Qt's location.
    QByteArray base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = QByteArray(home) + "/.local/share";
    else
        return {};
    QByteArray organization = QCoreApplication::organizationName().toUtf8();
    return base + "/" + (organization.isEmpty() ? QByteArray() : organization + "/") +
           QCoreApplication::applicationName().toUtf8();
}

// Makes the parents in turn: "/a/b/c" gives "/a", "/a/b", "/a/b/c". The search starts at 1 to skip
// the root. EEXIST does not prove a folder, but O_DIRECTORY in the caller's open does.
bool MakePath(const QByteArray& path) {
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return true;
    }
}

} // namespace

QString DataFolderByBytes() {
    const QByteArray bytes = LocationBytes();
    // A Latin-1 "é" is the byte E9; it decodes to U+FFFD and encodes back as EF BF BD, so the two
    // differ.
    if (bytes.isEmpty() || QFile::encodeName(QFile::decodeName(bytes)) == bytes)
        return {};
    const QString shown = QFile::decodeName(bytes);
    const int fd = MakePath(bytes) ? ::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (fd < 0) {
        qWarning().noquote() << "The data folder" << shown << "cannot be made or opened";
        return {};
    }
    // The descriptor is not closed, because this name works only while it is open.
    const QString named = QStringLiteral("/proc/self/fd/%1").arg(fd);
    qDebug().noquote() << "The data folder's name is not UTF-8; it is used as" << named << "-" << shown;
    return named;
}
#else
QString DataFolderByBytes() { return {}; }
#endif

} // namespace zodi
