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
    // that no running process holds is taken over: one that names no process, or a process of this
    // computer that has ended, also when it belongs to another user (a shared folder, a run with
    // sudo) and cannot be written. In place of the lock file a link, a pipe or an empty folder
    // is removed (no running instance makes one); a folder with files refuses the start.
    Claim Take(bool handOver);
    // What to tell the user when the folder is not taken.
    [[nodiscard]] QString Message(Claim claim) const;
    // Runs when a later start asks this instance to show itself.
    void OnRaise(std::function<void()> raise) { _raise = std::move(raise); }

    [[nodiscard]] static QString ServerName(const QString& dataDir);

private:
    // First, or empty when another instance holds the lock.
    std::optional<Claim> TryLock();
    // Removes what stands at the lock file's place and is no regular file; false (with _problem) when
    // it cannot be removed.
    bool ClearNonFile();
    bool TakeOverStaleLock();
    bool AskToRaise();
    void Answer();

    QString _dataDir;
    QString _otherHost; // the computer whose instance holds the lock, when not this one
    QString _problem;   // why the lock can be neither taken nor handed over
    QLockFile _lock;
    QLocalServer _server;
    std::function<void()> _raise;
};

} // namespace zodi
