#pragma once
// The signals a desktop sends a program: SIGTERM (logout, shutdown, kill), SIGINT (Ctrl+C) and SIGHUP
// (its terminal closed) end the event loop as quitting does, so that everything the end of a run
// writes is written (kept writes, settings, the lock file let go). A second one while the first is
// handled ends the program at once, as it would have without this. SIGXFSZ, sent when a write goes
// past the file size limit (ulimit -f), is ignored: the write then fails and says why like a full disk.
//
//   QGuiApplication app(argc, argv);
//   zodi::HandleSignals();
//   app.exec(); // returns on SIGTERM

namespace zodi {

// Needs the application object; call once.
void HandleSignals();

} // namespace zodi
