#include "ui/qt_printing/print_progress_dialog.h"

#include <QLocale>

namespace dorvex {
namespace {

constexpr int kPagesWithoutProgress = 3;

}  // namespace

// Window-modal, the dialog keeps the window's own input away while the job
// is painted, and setValue hands the window its paint and this dialog its
// button.
bool PrintProgressDialog::PagesPainted(int pagesDone, int pageCount) {
  if (pageCount <= kPagesWithoutProgress || !window_) return true;
  if (!dialog_) {
    dialog_ = new QProgressDialog(window_);
    dialog_->setWindowTitle(QStringLiteral("Dorvex"));
    dialog_->setCancelButtonText(QStringLiteral("キャンセル"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setRange(0, pageCount);
    // Shown at once: the dialog's own timer would wait for an event loop
    // that painting does not run.
    dialog_->show();
  }
  const QLocale japanese(QLocale::Japanese);
  dialog_->setLabelText(QStringLiteral("印刷しています: %1 / %2 ページ")
                            .arg(japanese.toString(pagesDone), japanese.toString(pageCount)));
  dialog_->setValue(pagesDone);
  return !dialog_->wasCanceled();
}

void PrintProgressDialog::Finished() { delete dialog_; }

}  // namespace dorvex
