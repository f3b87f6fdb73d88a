#pragma once
// One running instance per data folder: a lock file in the folder, and a local socket named after the
// folder through which a second start asks the running instance to bring its window to the front.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>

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

    // Takes the folder, or, when another instance has it and handOver is set, asks that one to raise
    // its window.
    Claim Take(bool handOver);
    // What to tell the user when the folder is not taken.
    [[nodiscard]] QString Message(Claim claim) const;
    // Runs when a later start asks this instance to show itself.
    void OnRaise(std::function<void()> raise) { _raise = std::move(raise); }

    [[nodiscard]] static QString ServerName(const QString& dataDir);

private:
    void Answer();

    QString _dataDir;
    QLockFile _lock;
    QLocalServer _server;
    std::function<void()> _raise;
};

} // namespace zodi
