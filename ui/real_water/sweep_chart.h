#pragma once

#include <QString>

#include <vector>

#include "water/held_ph.h"

class QCPGraph;

namespace dorvex {

class ChartPlot;

// The chart of the real-water window: the precipitate against the pH of
// each of the last few sweeps, each in a colour of its own and named by
// what sets it apart, beside the default model's curve over the last
// sweep's water with the main window's Ksp.
class SweepChart {
 public:
  // Lays out chart, which lives as long as this does.
  explicit SweepChart(ChartPlot& chart);

  // A sweep's curve; the oldest is dropped beyond a few.
  void AddWaterCurve(const std::vector<water::HeldPhRow>& rows,
                     const water::WaterSweepInputs& conditions);
  bool HasWaterCurves() const { return !waterCurves_.empty(); }
  // The default model's curve with ksp as typed over last's water and pH
  // range, replacing the one drawn before; false, and no curve, when the
  // Ksp does not convert. The chart then shows every curve whole.
  bool DrawDefaultModel(const QString& ksp, const water::WaterSweepInputs& last);

 private:
  // A real-water curve on the chart and the water it was drawn for.
  struct WaterCurve {
    QCPGraph* graph;
    water::WaterSweepInputs conditions;
  };

  void NameCurves(const QString& ksp, const water::WaterSweepInputs& last);
  void ShowWhole();

  ChartPlot& chart_;
  std::vector<WaterCurve> waterCurves_;
  QCPGraph* defaultModelCurve_ = nullptr;
  int waterCurvesDrawn_ = 0;
};

}  // namespace dorvex
