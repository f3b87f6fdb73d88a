#include "presentation/host/SingleInstance.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace zodi {

namespace {

// How long a start keeps trying to reach the running instance, which may be just starting itself.
constexpr int kHandOverMs = 3000;
constexpr int kAnswerMs = 3000;
constexpr int kRetryMs = 100;
const QByteArray kRaise = "raise\n";
const QByteArray kRaised = "raised\n";

#if defined(Q_OS_UNIX)
QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// While a start looks at a lock file that it may take over, it holds the data folder's own lock, so
// that two starts never take over the same stale file, the second one removing the first one's fresh
// lock. Held for a moment only: a start that does not get it within a second goes on without it.
class FolderGuard {
public:
    explicit FolderGuard(const QString& folder) : _fd(::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int i = 0; _fd >= 0 && i < 100; ++i) {
            if (::flock(_fd, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK)
                break;
            QThread::msleep(10);
        }
    }
    ~FolderGuard() {
        if (_fd >= 0)
            ::close(_fd); // lets the lock go
    }
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;

private:
    int _fd;
};

// Whether some process holds a lock on the file (a running instance keeps its lock file locked):
// found by locking it for a moment, or, for a file this user cannot open, in the kernel's list of
// locks. True when it cannot be told.
bool Held(const QString& path, const struct stat& file) {
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return !free;
    }
    if (errno != EACCES)
        return true;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return true;
    // "1: FLOCK  ADVISORY  WRITE 4242 fe:00:10959618 0 EOF": the device in hexadecimal, the inode.
    const QByteArray inode = QByteArray::number(static_cast<qulonglong>(major(file.st_dev)), 16).rightJustified(2, '0') +
                             ':' + QByteArray::number(static_cast<qulonglong>(minor(file.st_dev)), 16).rightJustified(2, '0') +
                             ':' + QByteArray::number(static_cast<qulonglong>(file.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n'))
        if (line.simplified().split(' ').contains(inode))
            return true;
    return false;
}

// The process runs and may be the application that wrote the lock (a number reused after a restart
// names another program).
bool Runs(qint64 pid, const QString& application) {
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM))
        return false;
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return true;
    // The kernel keeps 15 bytes of the name.
    return application.toUtf8().left(15) == comm.readAll().trimmed();
}

QString Owner(const struct stat& file) {
    const struct passwd* user = ::getpwuid(file.st_uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QStringLiteral("user id %1").arg(file.st_uid);
}
#endif

} // namespace

SingleInstance::SingleInstance(const QString& dataDir)
    : _dataDir(QDir(dataDir).absolutePath()), _lock(QDir(dataDir).filePath("zodi.lock")) {
    // Never stale by age: only when the process that holds it is gone.
    _lock.setStaleLockTime(0);
    connect(&_server, &QLocalServer::newConnection, this, &SingleInstance::Answer);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const QString& dataDir) {
    const QString canonical = QFileInfo(dataDir).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? QDir(dataDir).absolutePath() : canonical).toUtf8();
    return "zodi-" + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20));
}

SingleInstance::Claim SingleInstance::Take(bool handOver) {
    QDir().mkpath(_dataDir);
    if (const auto taken = TryLock())
        return *taken;
    if (!_otherHost.isEmpty() || !handOver)
        return Claim::Refused;
    // The running instance may have taken the lock a moment ago and not be listening yet, or may be
    // quitting: ask again, or take the lock once it is free.
    QElapsedTimer clock;
    clock.start();
    do {
        if (AskToRaise())
            return Claim::HandedOver;
        if (const auto taken = TryLock())
            return *taken;
        QThread::msleep(kRetryMs);
    } while (clock.elapsed() < kHandOverMs);
    return Claim::Refused;
}

std::optional<SingleInstance::Claim> SingleInstance::TryLock() {
    if (!ClearNonFile())
        return Claim::Refused;
    if (!_lock.tryLock(0)) {
        if (_lock.error() != QLockFile::LockFailedError) {
            // No lock file can be made (a folder that cannot be written): nothing to share the folder with.
            qWarning().noquote() << "Cannot make the lock file in" << _dataDir;
            return Claim::First;
        }
        if (!TakeOverStaleLock())
            return _problem.isEmpty() ? std::nullopt : std::optional(Claim::Refused);
    }
    const QString name = ServerName(_dataDir);
    QLocalServer::removeServer(name); // left behind by an instance that crashed
    if (!_server.listen(name))
        qWarning().noquote() << "Cannot listen for later starts on" << name << "-" << _server.errorString();
    return Claim::First;
}

bool SingleInstance::ClearNonFile() {
#if defined(Q_OS_UNIX)
    // Reading a pipe would wait for a writer for good; a link or a folder is never a lock that an
    // instance holds (it makes a regular file).
    const QString path = _lock.fileName();
    struct stat file {};
    if (::lstat(Native(path).constData(), &file) != 0 || S_ISREG(file.st_mode))
        return true;
    const bool folder = S_ISDIR(file.st_mode);
    const QString what = folder ? QStringLiteral("a folder") : S_ISLNK(file.st_mode) ? QStringLiteral("a link")
                                                          : S_ISFIFO(file.st_mode) ? QStringLiteral("a pipe")
                                                                                   : QStringLiteral("no regular file");
    if ((folder ? ::rmdir(Native(path).constData()) : ::unlink(Native(path).constData())) == 0) {
        qWarning().noquote() << "Removed" << path << "- it was" << what << "in place of the lock file";
        return true;
    }
    const QString error = QString::fromLocal8Bit(std::strerror(errno));
    _problem = folder && (errno == ENOTEMPTY || errno == EEXIST)
                   ? tr("The data folder %1 holds a folder named zodi.lock where Zodi vi 2 keeps its lock file. "
                        "Move that folder out of the data folder and start Zodi vi 2 again.")
                         .arg(_dataDir)
                   : tr("The lock file %1 is not a file and cannot be removed (%2). Remove it and start Zodi vi 2 again.")
                         .arg(path, error);
    return false;
#else
    return true;
#endif
}

bool SingleInstance::TakeOverStaleLock() {
    qint64 pid = 0;
    QString host, application;
    const bool named = _lock.getLockInfo(&pid, &host, &application);
    if (named && !host.isEmpty() && host != QSysInfo::machineHostName()) {
        _otherHost = host; // its processes cannot be seen from here
        return false;
    }
#if defined(Q_OS_UNIX)
    const QString path = _lock.fileName();
    const FolderGuard guard(_dataDir);
    const auto stale = [&](struct stat& file) {
        return ::lstat(Native(path).constData(), &file) == 0 && S_ISREG(file.st_mode) && !Held(path, file) &&
               !(named && Runs(pid, application));
    };
    struct stat file {};
    if (!stale(file))
        return false;
    // A lock file is locked as it is made and written just after: one that names nobody a moment
    // later is what a power cut, a full disk or a kill left.
    if (!named) {
        QThread::msleep(kRetryMs);
        struct stat again {};
        if (!stale(again) || again.st_ino != file.st_ino || _lock.getLockInfo(&pid, &host, &application))
            return false;
    }
    if (::unlink(Native(path).constData()) != 0) {
        _problem = tr("The lock file %1 was left by a Zodi vi 2 that has ended, but it belongs to another user "
                      "(%2) and cannot be removed here (%3). Remove it as that user or as an "
                      "administrator, and start Zodi vi 2 again.")
                       .arg(path, Owner(file), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    qWarning().noquote() << "Took over a lock file that no running process holds:" << path;
    return _lock.tryLock(0);
#else
    // A lock file is written as it is made; one that names nobody a moment later is what a power cut
    // or a full disk left. A live holder keeps its file locked, so that it is never removed.
    const auto namesSomeone = [&] { return _lock.getLockInfo(&pid, &host, &application); };
    if (named)
        return false;
    QThread::msleep(kRetryMs);
    if (namesSomeone() || !_lock.removeStaleLockFile())
        return false;
    qWarning().noquote() << "Took over a lock file that named no process:" << _lock.fileName();
    return _lock.tryLock(0);
#endif
}

bool SingleInstance::AskToRaise() {
    QLocalSocket socket;
    socket.connectToServer(ServerName(_dataDir));
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    socket.write(kRaise);
    socket.flush();
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(kAnswerMs))
        answer += socket.readAll();
    return answer == kRaised;
}

QString SingleInstance::Message(Claim claim) const {
    if (claim == Claim::Refused && !_problem.isEmpty())
        return _problem;
    switch (claim) {
    case Claim::First: return {};
    case Claim::HandedOver:
        return tr("Zodi vi 2 is already running on %1; its window is brought to the front.").arg(_dataDir);
    case Claim::Refused: break;
    }
    if (!_otherHost.isEmpty())
        return tr("Zodi vi 2 on the computer %1 is using the data folder %2 (its lock file is %3). Close it there first.")
            .arg(_otherHost, _dataDir, _lock.fileName());
    return tr("Another Zodi vi 2 is using the data folder %1 (its lock file is zodi.lock). Close it first.").arg(_dataDir);
}

void SingleInstance::Answer() {
    while (QLocalSocket* socket = _server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->readAll().contains(kRaise.trimmed()))
                return;
            if (_raise)
                _raise();
            socket->write(kRaised);
            socket->flush();
        });
    }
}

} // namespace zodi
