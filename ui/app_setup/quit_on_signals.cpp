/*
 * Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the Qt event loop: the handler only
 * writes the signal's number into a pipe, and a QSocketNotifier on the read end, run by the event
 * loop, reads it and calls QCoreApplication::exit with 128 plus that number. On Windows both
 * members are empty.
 */
#include "ui/app_setup/quit_on_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace dorvex {

#if defined(Q_OS_WIN)

QuitOnSignals::QuitOnSignals() = default;
QuitOnSignals::~QuitOnSignals() = default;

#else

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalStatusBase = 128;

// The pipe's two ends; the handler sees only the one it writes to.
int pipeEnds[2] = {-1, -1};

extern "C" void ForwardSignal(int signal) {
  // write can change errno, which the interrupted code may be reading.
  const int savedErrno = errno;
  const auto number = static_cast<unsigned char>(signal);
  // A full pipe already holds a signal that ends the program.
  [[maybe_unused]] const auto written = write(pipeEnds[1], &number, 1);
  errno = savedErrno;
}

}  // namespace

QuitOnSignals::QuitOnSignals() {
  if (pipe(pipeEnds) != 0) return;
  for (const int end : pipeEnds) fcntl(end, F_SETFD, FD_CLOEXEC);
  // Only the write end is non-blocking, so on a full pipe the handler's write fails instead of
  // hanging.
  fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [] {
    unsigned char number = 0;
    if (read(pipeEnds[0], &number, 1) != 1) return;
    QCoreApplication::exit(kSignalStatusBase + number);
  });
  struct sigaction action = {};
  action.sa_handler = ForwardSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

QuitOnSignals::~QuitOnSignals() {
  if (!notifier_) return;
  // Default handling comes back before the pipe closes, so a late signal cannot write to a closed
  // descriptor.
  for (const int signal : kSignals) std::signal(signal, SIG_DFL);
  notifier_.reset();
  for (int& end : pipeEnds) {
    close(end);
    end = -1;
  }
}

#endif

}  // namespace dorvex
