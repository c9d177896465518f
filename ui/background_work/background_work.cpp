#include "ui/background_work/background_work.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cfenv>
#include <memory>

#include "ui/background_work/work_progress_dialog.h"

namespace dorvex {
namespace {

// Work shorter than this comes and goes without a dialog.
constexpr int kDialogDelayMs = 500;
// How often the dialog reads the progress: often enough for the bar to move
// smoothly, seldom enough to cost the working thread nothing.
constexpr int kLookIntervalMs = 50;
// How the event loop that waits for the thread ends when it is time to show
// the dialog; the thread's end and a quitting program end it with 0.
constexpr int kTimeForTheDialog = 1;

}  // namespace

bool RunInBackground(QWidget& parent, const BackgroundWork& work) {
  std::atomic<bool> ended{false};
  // A thread does not inherit the floating-point settings of the one that
  // starts it: on Windows a new thread's x87 unit rounds to double precision,
  // where the program's main thread, and so dorvex-table, computes with the
  // extended precision MinGW's start-up sets, which some of the C library's
  // functions use. Worked in the same settings, a result has the same digits
  // here as in dorvex-table.
  std::fenv_t windowThreadSettings;
  std::fegetenv(&windowThreadSettings);
  const std::unique_ptr<QThread> thread(QThread::create([&] {
    std::fesetenv(&windowThreadSettings);
    work.run();
    ended.store(true);
  }));
  QEventLoop waiting;
  QObject::connect(thread.get(), &QThread::finished, &waiting, &QEventLoop::quit);
  thread->start();

  // Until the dialog is up, input waits: a click would otherwise reach a
  // window whose data the thread reads. It comes once the work is over, or
  // meets the dialog, which keeps it from the windows.
  bool stopAsked = false;
  QTimer::singleShot(kDialogDelayMs, &waiting, [&waiting] { waiting.exit(kTimeForTheDialog); });
  if (waiting.exec(QEventLoop::ExcludeUserInputEvents) == kTimeForTheDialog && !ended.load()) {
    WorkProgressDialog dialog(parent, work);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &dialog, [&dialog] { dialog.ShowProgress(); });
    look.start(kLookIntervalMs);
    dialog.show();
    waiting.exec();
    stopAsked = dialog.StopAsked();
    if (ended.load() && !stopAsked) dialog.ShowDone();
  }
  if (!ended.load() && !stopAsked) {
    work.requestStop();
    stopAsked = true;
  }
  thread->wait();
  return !stopAsked;
}

}  // namespace dorvex
