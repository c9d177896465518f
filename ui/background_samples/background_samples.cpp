#include "ui/background_samples/background_samples.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cfenv>
#include <memory>

#include "ui/app_setup/window_caption.h"

namespace dorvex {
namespace {

// A computation shorter than this comes and goes without a dialog.
constexpr int kDialogDelayMs = 500;
// How often the dialog reads the count: the bar moves smoothly and the
// computing thread is never held up by it.
constexpr int kLookIntervalMs = 50;
// How the event loop that waits for the thread ends when it is time to show
// the dialog; the thread's end and a quitting program end it with 0.
constexpr int kTimeForTheDialog = 1;

}  // namespace

bool ComputeSamplesInBackground(QWidget& parent, const QString& label, std::size_t count,
                                const std::function<void(std::size_t)>& computeOne) {
  std::atomic<int> done{0};
  std::atomic<bool> stop{false};
  std::atomic<bool> finished{false};
  // A thread does not inherit the floating-point settings of the one that
  // starts it: on Windows a new thread's x87 unit rounds to double precision,
  // where the program's main thread, and so dorvex-table, computes with the
  // extended precision MinGW's start-up sets, which some of the C library's
  // functions use. Computed in the same settings, a sample gives the same
  // digits here as in dorvex-table.
  std::fenv_t mainThreadSettings;
  std::fegetenv(&mainThreadSettings);
  const std::unique_ptr<QThread> thread(QThread::create([&] {
    std::fesetenv(&mainThreadSettings);
    for (std::size_t i = 0; i < count; ++i) {
      if (stop.load(std::memory_order_relaxed)) break;
      computeOne(i);
      done.store(static_cast<int>(i + 1), std::memory_order_relaxed);
    }
    finished.store(true);
  }));
  QEventLoop waiting;
  QObject::connect(thread.get(), &QThread::finished, &waiting, &QEventLoop::quit);
  thread->start();

  QTimer::singleShot(kDialogDelayMs, &waiting, [&waiting] { waiting.exit(kTimeForTheDialog); });
  if (waiting.exec(QEventLoop::ExcludeUserInputEvents) == kTimeForTheDialog && !finished.load()) {
    QProgressDialog dialog(label, QStringLiteral("キャンセル"), 0, static_cast<int>(count),
                           &parent);
    dialog.setWindowTitle(
        QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { stop.store(true); });
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &dialog, [&] { dialog.setValue(done.load()); });
    look.start(kLookIntervalMs);
    dialog.show();
    waiting.exec();
  }
  if (!finished.load()) stop.store(true);
  thread->wait();
  return !stop.load();
}

}  // namespace dorvex
