#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "core/equilibrium.h"
#include "report/chart_curve.h"
#include "run/run_conditions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace dorvex {

class ChartPlot;

// A run to chart: its conditions and its rows, in list order.
struct ChartRun {
  RunConditions conditions;
  std::vector<SweepRow> rows;
};

// A window of its own with a chart of the concentrations of whole runs
// against the pH, on a linear or a logarithmic concentration axis. Each run
// is its own set of curves: one colour per quantity, one dash per run; the
// title gives the conditions the runs share, and the legend, below the plot
// and never cut short, names each curve by its quantity and the conditions
// that set its run apart. All four quantities are drawn together only while
// their curves stay few enough to tell apart (two runs); the user picks one
// quantity at a time otherwise, and may at any time. The plot zooms, pans
// and copies itself as a picture (ChartPlot), and the window saves it as PNG
// at a resolution the user picks, as PDF and, where Qt Svg is, as SVG. It
// keeps only the points it can draw, never the rows, so a chart of a million
// rows costs little and the list it came from may change or be cleared
// meanwhile.
class ResultChartWindow final : public QWidget {
  Q_OBJECT

 public:
  // columns: the most pixels a curve may ever span, such as the screen's width.
  ResultChartWindow(const std::vector<ChartRun>& runs, int columns, QWidget* parent = nullptr);

  void SetLogarithmic(bool logarithmic);
  // The PNG's resolution for a picture as wide as an A4 page (210 mm).
  void SetPngResolution(int dotsPerInch);

  // Write the chart as shown to path, whole or not at all; each returns why
  // it failed, in Japanese, or nothing when the file is written.
  std::optional<QString> WritePng(const QString& path) const;
  std::optional<QString> WritePdf(const QString& path) const;
#if DORVEX_CHART_SAVES_SVG
  std::optional<QString> WriteSvg(const QString& path) const;
#endif

 private:
  using Curves = std::vector<std::vector<CurvePoint>>;  // one for each concentration
  struct RunCurves {
    QString label;  // what sets the run apart from the others charted
    Curves linear;
    Curves logarithmic;
  };
  void ShowCurves();
  void ShowWhole();

  std::vector<RunCurves> runs_;
  double lowestPh_ = 0;
  double highestPh_ = 0;
  // Of the curves shown.
  double lowestValue_ = 0;
  double highestValue_ = 0;
  ChartPlot* plot_;
  QComboBox* quantity_;
  QCheckBox* logarithmicCheck_;
  QSpinBox* pngResolution_;
  QLabel* valueUnderPointer_;
};

}  // namespace dorvex
