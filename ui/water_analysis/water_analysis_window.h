#pragma once

#include <QString>
#include <QWidget>

#include <chrono>
#include <optional>

#include "ui/file_saving/save_progress.h"

class QTableView;

namespace dorvex {

class AnalysisSamplesModel;
class ChartPlot;
class RowProblemsLabel;

// A tool window for waters as a laboratory reports them: a table of samples,
// typed, pasted from a spreadsheet or opened from a CSV file; 計算 analyses
// each (AnalyseSample) off the window's thread, its results beside its
// inputs, a sample that cannot be analysed named by its row while the others
// keep theirs, a charge balance far off marked; a chart of the calcite
// saturation and the CCPPs per sample; the table saved as CSV or as a
// workbook, as dorvex-table --analysis writes them; 薬品注入… doses the
// samples in a window of its own (DosingWindow).
class WaterAnalysisWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit WaterAnalysisWindow(QWidget* parent = nullptr);

  // Reads an analysis file into the table in place of its rows; a file that
  // cannot be read leaves the table and says why.
  void Open(const QString& path);
  void Calculate();
  // Inputs and results, whole or not at all, telling progress (a
  // BackgroundFileExport); why it failed, in Japanese, or nothing.
  std::optional<QString> WriteCsv(SaveProgress& progress, const QString& path) const;
  std::optional<QString> WriteXlsx(SaveProgress& progress, const QString& path) const;

 protected:
  // Ctrl+C and Ctrl+V on the table copy and paste blocks of cells, as a
  // spreadsheet does, not the one current cell.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseAndOpen();
  void AddRow();
  void RemoveRows();
  void Paste();
  void Copy();
  void OpenDosing();
  void ShowResults();
  void DrawChart();
  void ShowWholeChart();
  void SaveCsv();
  void SaveXlsx();

  AnalysisSamplesModel* samples_;
  QTableView* table_;
  ChartPlot* chart_;
  RowProblemsLabel* problems_;
  // The file the samples came from, named in the workbook.
  QString openedFile_;
  std::chrono::system_clock::time_point computedAt_;
};

}  // namespace dorvex
