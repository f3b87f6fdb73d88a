#pragma once
// One running instance per data folder: a lock file in the folder, and a local socket named after the
// folder through which a second start asks the running instance to bring its window to the front.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace zodi {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        First,      // this process holds the folder
        HandedOver, // another instance holds it and has raised its window
        Refused,    // another instance holds it and did not answer
    };

    explicit SingleInstance(const QString& dataDir);
    ~SingleInstance() override;

    // Takes the folder, or, when another instance of this computer has it and handOver is set, asks
    // that one to raise its window (for a few seconds, while it may still be starting). A lock file
    // that names no process is taken over; one of a dead process of this computer too.
    Claim Take(bool handOver);
    // What to tell the user when the folder is not taken.
    [[nodiscard]] QString Message(Claim claim) const;
    // Runs when a later start asks this instance to show itself.
    void OnRaise(std::function<void()> raise) { _raise = std::move(raise); }

    [[nodiscard]] static QString ServerName(const QString& dataDir);

private:
    // First, or empty when another instance holds the lock.
    std::optional<Claim> TryLock();
    bool TakeOverNamelessLock();
    bool AskToRaise();
    void Answer();

    QString _dataDir;
    QString _otherHost; // the computer whose instance holds the lock, when not this one
    QLockFile _lock;
    QLocalServer _server;
    std::function<void()> _raise;
};

} // namespace zodi
