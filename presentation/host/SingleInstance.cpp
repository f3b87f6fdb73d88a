#include "presentation/host/SingleInstance.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

namespace zodi {

namespace {

constexpr int kAnswerMs = 3000;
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
    if (_lock.tryLock(0)) {
        const QString name = ServerName(_dataDir);
        QLocalServer::removeServer(name); // left behind by an instance that crashed
        if (!_server.listen(name))
            qWarning().noquote() << "Cannot listen for later starts on" << name << "-" << _server.errorString();
        return Claim::First;
    }
    if (_lock.error() != QLockFile::LockFailedError) {
        // No lock file can be made (a folder that cannot be written): nothing to share the folder with.
        qWarning().noquote() << "Cannot make the lock file in" << _dataDir;
        return Claim::First;
    }
    if (!handOver)
        return Claim::Refused;
    QLocalSocket socket;
    socket.connectToServer(ServerName(_dataDir));
    if (!socket.waitForConnected(kAnswerMs))
        return Claim::Refused;
    socket.write(kRaise);
    socket.flush();
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(kAnswerMs))
        answer += socket.readAll();
    return answer == kRaised ? Claim::HandedOver : Claim::Refused;
}

QString SingleInstance::Message(Claim claim) const {
    switch (claim) {
    case Claim::First: return {};
    case Claim::HandedOver:
        return "Zodi vi 2 is already running on " + _dataDir + "; its window is brought to the front.";
    case Claim::Refused: break;
    }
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
