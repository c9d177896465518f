#pragma once

#include <QString>
#include <QWidget>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "report/dosing_columns.h"
#include "ui/commands/dosing_commands.h"
#include "ui/file_saving/save_progress.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace dorvex {

class ChartPlot;
class RowProblemsLabel;
class TitrationChart;

// A tool window that doses the water-analysis window's samples: a chemical
// brought to a target (pH, the calcite saturation index or the closed CCPP),
// softening with a pH target, a flow and the product's strength for kg/h;
// 計算 gives each sample its dose, or the problem that leaves it without
// one (an acid asked to raise the pH) while the others keep theirs. The
// chosen sample's titration curves are drawn with the target and the dose
// found marked, the last few calculations kept on the chart to compare
// chemicals. The results are saved as CSV or as a workbook, as
// dorvex-table --dose writes them.
class DosingWindow final : public QWidget {
  Q_OBJECT

 public:
  // samples: as the analysis window has them; chosenSample: the row whose
  // curves are drawn until another result row is chosen; file: the analysis
  // file as the user named it, for the workbook.
  DosingWindow(std::vector<AnalysisSample> samples, std::size_t chosenSample, QString file,
               QWidget* parent = nullptr);
  ~DosingWindow() override;

  void Calculate();
  // The results, whole or not at all, telling progress; why it failed, in
  // Japanese, or nothing.
  std::optional<QString> WriteCsv(SaveProgress& progress, const QString& path) const;
  std::optional<QString> WriteXlsx(SaveProgress& progress, const QString& path) const;

 private:
  // The order the boxes give, or nothing with the reason shown.
  std::optional<DosingOrder> ReadOrder();
  void ShowResults();
  void SaveCsv();
  void SaveXlsx();

  std::vector<AnalysisSample> samples_;
  QString file_;
  QComboBox* chemical_;
  QComboBox* goal_;
  QLineEdit* targetValue_;
  QCheckBox* softening_;
  QLineEdit* flow_;
  QLineEdit* strength_;
  QTableWidget* results_;
  ChartPlot* chart_;
  std::unique_ptr<TitrationChart> titrationChart_;
  RowProblemsLabel* problems_;

  DosingOrder order_;
  std::vector<DosingRow> rows_;
  std::chrono::system_clock::time_point computedAt_;
};

}  // namespace dorvex
