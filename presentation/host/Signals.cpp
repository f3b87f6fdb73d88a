/*
 * Ends the event loop in good order when a quit signal arrives. The handler may do very little, so
 * it writes the signal number as one byte to a socket pair; a notifier on the other end reads it
 * inside the event loop and calls quit. Outside Unix the function does nothing.
 */
#include "presentation/host/Signals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace zodi {

#if defined(Q_OS_UNIX)
namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t received = 0;

// Only what is safe inside a handler: the second signal gets the default action, the first goes to
// the event loop through the pipe.
void OnSignal(int number) {
    if (received) {
        // A signal is blocked while its own handler runs, so the raised one arrives, with the
        // default action, once this handler returns.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    received = number;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void HandleSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        if (::read(signalPipe[0], &byte, 1) != 1)
            return;
        qDebug().noquote() << "Quitting on signal" << int(byte);
        QCoreApplication::quit();
    });
    // Installed last, so that the handler finds the socket pair open.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kQuitSignals)
        ::sigaction(number, &action, nullptr);
}
#else
void HandleSignals() {}
#endif

} // namespace zodi
