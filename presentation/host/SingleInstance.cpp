#include "presentation/host/SingleInstance.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

namespace zodi {

namespace {

// How long a start keeps trying to reach the running instance, which may be just starting itself.
constexpr int kHandOverMs = 3000;
constexpr int kAnswerMs = 3000;
constexpr int kRetryMs = 100;
const QByteArray kRaise = "raise\n";
const QByteArray kRaised = "raised\n";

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
    if (!_lock.tryLock(0)) {
        if (_lock.error() != QLockFile::LockFailedError) {
            // No lock file can be made (a folder that cannot be written): nothing to share the folder with.
            qWarning().noquote() << "Cannot make the lock file in" << _dataDir;
            return Claim::First;
        }
        if (!TakeOverNamelessLock())
            return std::nullopt;
    }
    const QString name = ServerName(_dataDir);
    QLocalServer::removeServer(name); // left behind by an instance that crashed
    if (!_server.listen(name))
        qWarning().noquote() << "Cannot listen for later starts on" << name << "-" << _server.errorString();
    return Claim::First;
}

bool SingleInstance::TakeOverNamelessLock() {
    qint64 pid = 0;
    QString host, application;
    const auto namesSomeone = [&] { return _lock.getLockInfo(&pid, &host, &application); };
    if (namesSomeone()) {
        _otherHost = host.isEmpty() || host == QSysInfo::machineHostName() ? QString() : host;
        return false;
    }
    // A lock file is written as it is made; one that names nobody a moment later is what a power cut
    // or a full disk left. A live holder keeps its file locked, so that it is never removed.
    QThread::msleep(kRetryMs);
    if (namesSomeone() || !_lock.removeStaleLockFile())
        return false;
    qWarning().noquote() << "Took over a lock file that named no process:" << _lock.fileName();
    return _lock.tryLock(0);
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
    switch (claim) {
    case Claim::First: return {};
    case Claim::HandedOver:
        return "Zodi vi 2 is already running on " + _dataDir + "; its window is brought to the front.";
    case Claim::Refused: break;
    }
    if (!_otherHost.isEmpty())
        return "Zodi vi 2 on the computer " + _otherHost + " is using the data folder " + _dataDir +
               " (its lock file is " + _lock.fileName() + "). Close it there first.";
    return "Another Zodi vi 2 is using the data folder " + _dataDir + " (its lock file is zodi.lock). Close it first.";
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
