#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/sweep.h"
#include "ui/commands/water_commands.h"
#include "water/held_ph.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace dorvex {

class ChartPlot;
class RealWaterRowsModel;

// What the main window hands over: its boxes' texts as typed. The totals and
// the pH range fill the sweep's boxes; the Ksp draws the default model's curve.
struct RealWaterPrefill {
  QString ksp;
  QString totalCarbonate;
  QString totalCalcium;
  QString phMin;
  QString phMax;
  QString phStep;
};

// A tool window for real water, beside the main window and independent of it:
// its own temperature and background salt, a table of the sweep, a chart of
// the precipitate against the pH for each temperature computed beside the
// default model's with the main window's Ksp, a CCPP panel with the Langelier
// and Ryznar indices, and the sweep saved as CSV or .xlsx. The main window's
// list and printed report never see it.
class RealWaterWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit RealWaterWindow(const RealWaterPrefill& prefill, QWidget* parent = nullptr);

  // The sweep of the boxes' water; a problem is shown in the window.
  void Calculate();
  void CalculateCcpp();
  // Writes the table's rows as CSV, whole or not at all; why it failed, in
  // Japanese, or nothing.
  std::optional<QString> WriteCsv(const QString& path) const;
  // The same as an Excel workbook, its numbers kept as numbers.
  std::optional<QString> WriteXlsx(const QString& path) const;

 private:
  WaterInputTexts Texts() const;
  double BackgroundSodiumChloride() const;
  void ShowBackground();
  void ShowProblem(const QString& problem);
  void AddCurves(const std::vector<water::HeldPhRow>& rows, double celsius,
                 const SweepInputs& range);
  void ShowWholeChart();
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
  RealWaterRowsModel* rows_;
  ChartPlot* chart_;
  int waterCurvesDrawn_ = 0;
  QLineEdit* ccppPh_;
  QLineEdit* ccppCalcium_;
  QLineEdit* ccppAlkalinity_;
  QLabel* ccppResult_;
  QLabel* problem_;
};

}  // namespace dorvex
