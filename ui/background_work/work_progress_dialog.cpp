#include "ui/background_work/work_progress_dialog.h"

#include <QCloseEvent>
#include <QPushButton>

#include <algorithm>

#include "ui/app_setup/window_caption.h"

namespace dorvex {
namespace {

// Wide enough for the longest step's text, so the dialog does not jump.
constexpr int kLabelCharacters = 48;

}  // namespace

WorkProgressDialog::WorkProgressDialog(QWidget& parent, const BackgroundWork& work)
    : QProgressDialog(&parent), work_(work) {
  setWindowTitle(
      QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())));
  setWindowModality(Qt::WindowModal);
  setCancelButtonText(QStringLiteral("キャンセル"));
  // The dialog is shown by RunInBackground after its own delay, and ends
  // with the work, never by itself.
  setMinimumDuration(0);
  setAutoReset(false);
  setAutoClose(false);
  setMinimumWidth(fontMetrics().averageCharWidth() * kLabelCharacters);
  disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
  connect(this, &QProgressDialog::canceled, this, &WorkProgressDialog::AskToStop);
  ShowProgress();
}

void WorkProgressDialog::ShowProgress() {
  if (stopAsked_) return;
  const ShownProgress shown = work_.progress();
  setLabelText(shown.text);
  setRange(0, shown.total);  // 0 to 0: busy
  setValue(shown.done);
}

void WorkProgressDialog::ShowDone() {
  setRange(0, std::max(maximum(), 1));
  setValue(maximum());
}

void WorkProgressDialog::reject() { AskToStop(); }

void WorkProgressDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  AskToStop();
}

void WorkProgressDialog::AskToStop() {
  if (stopAsked_) return;
  stopAsked_ = true;
  work_.requestStop();
  if (QPushButton* cancel = findChild<QPushButton*>()) cancel->setEnabled(false);
  setLabelText(work_.stopping);
  setRange(0, 0);
}

}  // namespace dorvex
