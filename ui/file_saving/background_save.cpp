#include "ui/file_saving/background_save.h"

#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>
#include <memory>

#include "ui/app_setup/window_caption.h"

namespace dorvex {
namespace {

// A save shorter than this comes and goes without a dialog.
constexpr int kDialogDelayMs = 500;
// How often the dialog reads the progress: often enough for the bar to move
// smoothly, seldom enough to cost the writing thread nothing.
constexpr int kLookIntervalMs = 50;
constexpr int kBarSteps = 1000;
// How the event loop that waits for the thread ends when it is time to show
// the dialog; the thread's end and a quitting program end it with 0.
constexpr int kTimeForTheDialog = 1;

class SaveProgressDialog final : public QDialog {
 public:
  SaveProgressDialog(QWidget& parent, SaveProgress& progress)
      : QDialog(&parent), progress_(progress) {
    setWindowTitle(
        QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())));
    setWindowModality(Qt::WindowModal);
    label_ = new QLabel(this);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, kBarSteps);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    connect(cancel_, &QPushButton::clicked, this, &SaveProgressDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    label_->setMinimumWidth(label_->fontMetrics().averageCharWidth() * 48);
  }

  void Show(const SaveProgress::Shown& shown) {
    if (progress_.StopRequested()) return;
    label_->setText(shown.text);
    if (!shown.done) {
      bar_->setRange(0, 0);  // busy
      return;
    }
    bar_->setRange(0, kBarSteps);
    bar_->setValue(static_cast<int>(std::floor(*shown.done * kBarSteps)));
  }

  void ShowDone() {
    bar_->setRange(0, kBarSteps);
    bar_->setValue(kBarSteps);
  }

 protected:
  // Escape, the title bar's close button and キャンセル all stop the save.
  // The dialog stays until the thread has stopped: till then the thread may
  // still read the data the dialog keeps the user from changing.
  void reject() override {
    progress_.RequestStop();
    cancel_->setEnabled(false);
    label_->setText(QStringLiteral("保存を取り消しています…"));
    bar_->setRange(0, 0);
  }

 private:
  SaveProgress& progress_;
  QLabel* label_;
  QProgressBar* bar_;
  QPushButton* cancel_;
};

}  // namespace

std::optional<QString> SaveInBackground(QWidget& parent, const QString& path,
                                        const BackgroundFileExport& write) {
  SaveProgress progress;
  std::optional<QString> failure;
  std::atomic<bool> written{false};
  const std::unique_ptr<QThread> thread(QThread::create([&] {
    failure = write(progress, path);
    written.store(true);
  }));
  QEventLoop waiting;
  QObject::connect(thread.get(), &QThread::finished, &waiting, &QEventLoop::quit);
  thread->start();

  // Until the dialog is up, input waits: a click would otherwise reach a
  // window whose data the thread reads. It comes once the save is over, or
  // meets the dialog, which keeps it from the windows.
  QTimer::singleShot(kDialogDelayMs, &waiting, [&waiting] { waiting.exit(kTimeForTheDialog); });
  if (waiting.exec(QEventLoop::ExcludeUserInputEvents) == kTimeForTheDialog && !written.load()) {
    SaveProgressDialog dialog(parent, progress);
    dialog.Show(progress.Now());
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &dialog, [&] { dialog.Show(progress.Now()); });
    look.start(kLookIntervalMs);
    dialog.show();
    waiting.exec();
    if (written.load() && !progress.StopRequested()) dialog.ShowDone();
  }
  // The program is quitting, which ends every event loop: the save stops as
  // if the user had stopped it, and its file is thrown away.
  if (!written.load()) progress.RequestStop();
  thread->wait();
  if (progress.StopRequested()) return std::nullopt;
  return failure;
}

}  // namespace dorvex
