#include "ui/main_window/main_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "ui/commands/commands.h"
#include "ui/file_saving/file_saving.h"
#include "ui/result_list/list_csv.h"
#if DORVEX_WITH_REAL_WATER
#include "ui/real_water/real_water_window.h"
#endif
#if DORVEX_WITH_CHART
#include "ui/chart/result_chart_window.h"
#endif
#include "ui/file_saving/whole_file.h"
#include "ui/result_list/result_list_model.h"
#include "ui/result_list_view/result_list_view.h"
#if DORVEX_WITH_WORKBOOK
#include "workbook/result_workbook.h"
#endif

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
#if DORVEX_WITH_WORKBOOK
  connect(&controls_.resultList->SaveXlsxAction(), &QAction::triggered, this,
          &MainWindow::SaveXlsx);
#else
  controls_.resultList->SaveXlsxAction().setVisible(false);
#endif
#if DORVEX_WITH_CHART
  connect(&controls_.resultList->ChartAction(), &QAction::triggered, this, &MainWindow::OpenChart);
#else
  controls_.resultList->ChartAction().setVisible(false);
#endif
  QAction& realWater = controls_.resultList->RealWaterAction();
#if DORVEX_WITH_REAL_WATER
  realWater.setShortcutContext(Qt::WindowShortcut);
  addAction(&realWater);
  connect(&realWater, &QAction::triggered, this, &MainWindow::OpenRealWater);
#else
  realWater.setVisible(false);
#endif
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
  const QString path = ChooseSavePath(*this, QStringLiteral("CSVで保存"),
                                      QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
  if (path.isEmpty()) return;
  if (const auto failure = WriteCsvFile(results_, path)) ShowSaveFailure(*this, path, *failure);
}

#if DORVEX_WITH_WORKBOOK
namespace {

constexpr int kProgressSteps = 100;
constexpr int kProgressDelayMs = 500;

}  // namespace

void MainWindow::SaveXlsx() {
  const QString path = ChooseSavePath(*this, QStringLiteral("Excelで保存"),
                                      QStringLiteral("Excel (*.xlsx)"), QStringLiteral("xlsx"));
  if (path.isEmpty()) return;
  std::vector<WorkbookRun> runs;
  for (std::size_t run = 0; run < results_.RunCount(); ++run) {
    const std::size_t begin = results_.RunBegin(run);
    runs.push_back(
        {results_.Conditions(run), results_.RunEnd(run) - begin,
         [this, begin](std::size_t row) -> const SweepRow& { return results_.Row(begin + row); }});
  }
  // A million rows take seconds; the window shows how far it got, and takes
  // no input that could change the list meanwhile.
  QProgressDialog progress(QStringLiteral("Excelファイルを書いています…"), QString(), 0,
                           kProgressSteps, this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressDelayMs);
  const auto failure = SaveWholeFileMadeAt(path, [&](const QString& scratch) {
    const auto made = MakeResultWorkbook(
        scratch.toStdU16String(), runs, [&](std::size_t written, std::size_t rowCount) {
          progress.setValue(rowCount == 0 ? kProgressSteps
                                          : static_cast<int>(written * kProgressSteps / rowCount));
        });
    return made ? std::optional<QString>(QStringLiteral("Excel ファイルを作れませんでした（%1）。")
                                             .arg(QString::fromStdString(*made)))
                : std::nullopt;
  });
  progress.reset();
  if (failure) ShowSaveFailure(*this, path, *failure);
}
#endif

#if DORVEX_WITH_CHART
// A chart never needs more points than a screen has pixel columns.
void MainWindow::OpenChart() {
  int columns = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    columns =
        std::max(columns, static_cast<int>(screen->size().width() * screen->devicePixelRatio()));
  }
  std::vector<ChartRun> runs;
  for (const std::size_t run : controls_.resultList->RunsToChart()) {
    ChartRun& chartRun = runs.emplace_back();
    chartRun.conditions = results_.Conditions(run);
    chartRun.rows.reserve(results_.RunEnd(run) - results_.RunBegin(run));
    for (std::size_t row = results_.RunBegin(run); row < results_.RunEnd(run); ++row) {
      chartRun.rows.push_back(results_.Row(row));
    }
  }
  auto* chart = new ResultChartWindow(runs, columns, this);
  chart->show();
}
#endif

#if DORVEX_WITH_REAL_WATER
// Prefilled from the boxes as typed, so that the window reads them in the
// same number settings.
void MainWindow::OpenRealWater() {
  const auto text = [this](BoxName box) { return QString::fromStdString(view_.BoxText(box)); };
  auto* window = new RealWaterWindow({.ksp = text(BoxName::Text1),
                                      .totalCarbonate = text(BoxName::Text2),
                                      .totalCalcium = text(BoxName::Text3),
                                      .phMin = text(BoxName::Text4),
                                      .phMax = text(BoxName::Text5),
                                      .phStep = text(BoxName::Text6)},
                                     this);
  window->show();
}
#endif

}  // namespace dorvex
