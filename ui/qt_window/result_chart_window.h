#pragma once

#include <QString>
#include <QWidget>

#include <vector>

#include "core/equilibrium.h"
#include "report/chart_curve.h"

class QChart;
class QChartView;
class QCheckBox;

namespace dorvex {

// A window of its own with a chart of the four concentrations of the given
// rows against the pH, on a linear or a logarithmic concentration axis, that
// can be saved as PNG and as PDF. It keeps only the points it can draw, never
// the rows, so a chart of a million rows costs little and the list it came
// from may change or be cleared meanwhile.
class ResultChartWindow final : public QWidget {
  Q_OBJECT

 public:
  // columns: the most pixels a curve may ever span, such as the screen's width.
  ResultChartWindow(const std::vector<SweepRow>& rows, int columns, QWidget* parent = nullptr);

  void SetLogarithmic(bool logarithmic);

  // Save the chart as shown; each returns why it failed, or an empty text.
  QString SavePng(const QString& path) const;
  QString SavePdf(const QString& path) const;

 private:
  using Curves = std::vector<std::vector<CurvePoint>>;  // one for each concentration
  void ShowChart(bool logarithmic);
  QChart* BuildChart(bool logarithmic) const;
  void SaveAs(const QString& title, const QString& nameFilter, const QString& suffix,
              QString (ResultChartWindow::*save)(const QString&) const);

  Curves linearCurves_;
  Curves logarithmicCurves_;
  double lowestPh_ = 0;
  double highestPh_ = 0;
  QChartView* view_;
  QCheckBox* logarithmicCheck_;
};

}  // namespace dorvex
