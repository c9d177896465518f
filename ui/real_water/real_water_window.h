#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "ui/commands/water_commands.h"
#include "ui/file_saving/save_progress.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvex {

class CcppPanel;
class ChartPlot;
class SweepChart;
class RealWaterRowsModel;
class RealWaterTable;

// What the main window hands over: its boxes' texts as typed. The totals and
// the pH range fill the sweep's boxes; the Ksp draws the default model's
// curve, and follows the main window's box (SetKsp).
struct RealWaterPrefill {
  QString ksp;
  QString totalCarbonate;
  QString totalCalcium;
  QString phMin;
  QString phMax;
  QString phStep;
};

// A tool window for real water, beside the main window and independent of it
// but for the Ksp of the default model's curve: its own temperature and
// background salt, a table of the sweep above a chart of the precipitate
// against the pH for each of the last sweeps, beside the default model's
// with the main window's Ksp, a CCPP panel with the Langelier and Ryznar
// indices, and the sweep saved as CSV or .xlsx with the water it was
// computed for. The main window's list and printed report never see it.
class RealWaterWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit RealWaterWindow(const RealWaterPrefill& prefill, QWidget* parent = nullptr);
  ~RealWaterWindow() override;

  // The sweep of the boxes' water; a problem is shown in the window.
  void Calculate();
  void CalculateCcpp();
  // The main window's Ksp as now typed: the default model's curve is drawn
  // again with it.
  void SetKsp(const QString& ksp);
  // Writes the table's rows as CSV, whole or not at all, telling progress
  // (a BackgroundFileExport); why it failed, in Japanese, or nothing.
  std::optional<QString> WriteCsv(SaveProgress& progress, const QString& path) const;
  // The same as an Excel workbook, its numbers kept as numbers.
  std::optional<QString> WriteXlsx(SaveProgress& progress, const QString& path) const;

 private:
  // Each box with the input it holds.
  std::array<std::pair<WaterInput, QLineEdit*>, kWaterInputCount> Boxes() const;
  void NameBoxes();
  void OrderTabs();
  WaterInputTexts Texts() const;
  double BackgroundSodiumChloride() const;
  void ShowBackground();
  void ShowProblem(const QString& problem);
  void DrawDefaultModel();
  void SaveCsv();
  void SaveXlsx();

  QString ksp_;
  QLineEdit* totalCarbonate_;
  QLineEdit* totalCalcium_;
  QLineEdit* phMin_;
  QLineEdit* phMax_;
  QLineEdit* phStep_;
  QLineEdit* temperature_;
  QComboBox* backgroundMeasure_;
  QLineEdit* backgroundValue_;
  QLabel* backgroundSodiumChloride_;
  QPushButton* calculate_;
  RealWaterRowsModel* rows_;
  RealWaterTable* table_;
  ChartPlot* chart_;
  std::unique_ptr<SweepChart> sweepChart_;
  // Why the default model's curve is missing, as the problem line says it.
  QString defaultModelNote_;
  CcppPanel* ccpp_;
  QLabel* problem_;
  QPushButton* saveCsv_;
  QPushButton* saveXlsx_;
};

}  // namespace dorvex
