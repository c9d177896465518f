#include "ui/main_window/main_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "ui/commands/commands.h"
#include "ui/file_saving/file_saving.h"
#include "ui/main_window/linked_features.h"
#include "ui/result_list/list_csv.h"
#include "ui/result_list/result_list_model.h"
#include "ui/result_list_view/result_list_view.h"
#include "ui/window_feature/window_feature.h"

namespace dorvex {

MainWindow::MainWindow(PrintSink& printSink, QWidget* parent)
    : QWidget(parent),
      printSink_(printSink),
      results_(*new ResultListModel(this)),
      controls_(BuildWindow(*this)),
      view_(controls_.boxes, *controls_.printCheck, results_, *controls_.resultList, *this) {
  controls_.resultList->setModel(&results_);
  connect(controls_.calculateButton, &QPushButton::clicked, this, &MainWindow::Calculate);
  connect(controls_.clearButton, &QPushButton::clicked, this, [this] { ClearCommand(view_); });

  QAction& saveCsv = controls_.resultList->SaveCsvAction();
  saveCsv.setShortcutContext(Qt::WindowShortcut);
  addAction(&saveCsv);
  connect(&saveCsv, &QAction::triggered, this, &MainWindow::SaveCsv);
  InstallLinkedFeatures({*this, *controls_.resultList, results_, view_, controls_.boxes});
}

void MainWindow::Start() {
  CentreOnScreen();
  show();
  controls_.boxes[BoxIndex(BoxName::Text1)]->setFocus();
  view_.SetBoxEnabled(BoxName::Text7, false);
  view_.SetBoxEnabled(BoxName::Text8, false);
}

// Centred by the outer size, frame included. The native window is created
// first because only then can the window system tell the frame it will add;
// one that frames a window only when it is first shown (X11) reports no frame
// yet, and the window lands off centre by half the frame.
void MainWindow::CentreOnScreen() {
  create();
  const QMargins frame = windowHandle()->frameMargins();
  const QSize outerSize = size().grownBy(frame);
  const QRect screenArea = screen()->geometry();
  const QPoint centred(screenArea.x() + (screenArea.width() - outerSize.width()) / 2,
                       screenArea.y() + (screenArea.height() - outerSize.height()) / 2);
  move(KeptOnScreen(centred, outerSize, screen()->availableGeometry()));
}

// Inside the area free of panels when the window fits it; otherwise with its
// top left corner, and so its title bar, on it.
QPoint MainWindow::KeptOnScreen(QPoint topLeft, QSize outerSize, const QRect& available) {
  const auto keep = [](int position, int size, int start, int length) {
    if (size <= length) position = std::min(position, start + length - size);
    return std::max(position, start);
  };
  return {keep(topLeft.x(), outerSize.width(), available.x(), available.width()),
          keep(topLeft.y(), outerSize.height(), available.y(), available.height())};
}

void MainWindow::Calculate() {
  // Read at every click: the user may change the number settings while the
  // program runs.
  const std::string decimalSeparator = QLocale::system().decimalPoint().toStdString();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  CalculateCommand(view_, printSink_, decimalSeparator);
  view_.ShowAppendedLines();
  QGuiApplication::restoreOverrideCursor();
}

void MainWindow::SaveCsv() {
  SaveChosenFile(*this, kCsvFile, [this](SaveProgress& progress, const QString& path) {
    return WriteListCsv(results_, progress, path);
  });
}

}  // namespace dorvex
