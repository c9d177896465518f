#pragma once

#include <QProgressDialog>

#include "ui/background_work/background_work.h"

namespace dorvex {

// The dialog of work on its own thread: its text, its bar and キャンセル.
// Unlike a plain QProgressDialog it stays up once cancelled, saying that
// the work is stopping, until the work has ended: till then the work may
// still read the data the dialog keeps the user from changing.
class WorkProgressDialog final : public QProgressDialog {
 public:
  WorkProgressDialog(QWidget& parent, const BackgroundWork& work);

  // Shows the work's progress now, unless it is stopping.
  void ShowProgress();
  // The whole bar, once the work ran to its end.
  void ShowDone();
  bool StopAsked() const { return stopAsked_; }

 protected:
  // Escape, the title bar's close button and キャンセル all ask the work to
  // stop, and leave the dialog up until it has.
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AskToStop();

  const BackgroundWork& work_;
  bool stopAsked_ = false;
};

}  // namespace dorvex
