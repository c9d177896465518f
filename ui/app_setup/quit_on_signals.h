#pragma once

#include <memory>

class QSocketNotifier;

namespace dorvex {

// While this object lives, SIGTERM, SIGINT and SIGHUP end the application as
// closing its window does: every event loop ends, each object is destroyed
// in turn and whatever the program made (the folder of NoKeptSettings, a
// save under way) is cleaned up, where the system's default action would
// end the process at once. The program then exits with 128 plus the
// signal's number, as a shell reports a process the signal ended. A signal
// handler may do next to nothing, so it only writes the signal's number into
// a pipe that the event loop watches. Needs a QCoreApplication. Windows
// sends a window program no such signals: there it does nothing.
class QuitOnSignals {
 public:
  QuitOnSignals();
  ~QuitOnSignals();
  QuitOnSignals(const QuitOnSignals&) = delete;
  QuitOnSignals& operator=(const QuitOnSignals&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace dorvex
