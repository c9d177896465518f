#pragma once

#include <QWidget>

#include "report/print_sink.h"
#include "ui/main_window/qt_window_view.h"
#include "ui/main_window/window_controls.h"

namespace dorvex {

class ResultListModel;

// The program's main window (Form1): the input boxes, the display boxes, the
// result list, the print check box and the two command buttons. Calculate
// runs the sweep with printSink as its printer; closing the window ends the
// program. The list's lines leave it as CSV (Ctrl+S anywhere in the window,
// or the list's menu). The features the build links (ui/window_feature) add
// the rest: an Excel workbook, charts in a window of their own, and real
// water (Ctrl+Shift+W, or the list's menu) in a window of its own too.
class MainWindow final : public QWidget {
 public:
  explicit MainWindow(PrintSink& printSink, QWidget* parent = nullptr);

  // Centres the window on its screen, shows it, puts the keyboard focus into
  // the Ksp box and disables the display boxes, in that order.
  void Start();

 private:
  void CentreOnScreen();
  static QPoint KeptOnScreen(QPoint topLeft, QSize outerSize, const QRect& available);
  void Calculate();
  void SaveCsv();

  PrintSink& printSink_;
  ResultListModel& results_;
  WindowControls controls_;
  QtWindowView view_;
};

}  // namespace dorvex
