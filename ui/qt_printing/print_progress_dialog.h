#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "ui/qt_printing/print_progress.h"

namespace dorvex {

// The pages of a report painted so far, in a dialog over the window with a
// button to stop the job; a report of a few pages comes out before anyone
// could read it, and shows none.
class PrintProgressDialog final : public PrintProgress {
 public:
  explicit PrintProgressDialog(QWidget& window) : window_(&window) {}

  bool PagesPainted(int pagesDone, int pageCount) override;
  void Finished() override;

 private:
  QPointer<QWidget> window_;
  QPointer<QProgressDialog> dialog_;
};

}  // namespace dorvex
