#pragma once

#include <deque>
#include <vector>

#include "ui/commands/dosing_commands.h"

class QCPAbstractItem;
class QCPGraph;

namespace dorvex {

class ChartPlot;

// The dosing window's chart: a sample's titration curves (pH and SI on the
// left, the CCPP on the right, against the dose), the target's value at the
// dose found marked and the dose drawn as a line, the last few
// calculations kept to compare chemicals.
class TitrationChart {
 public:
  // Lays out chart, which lives as long as this does.
  explicit TitrationChart(ChartPlot& chart);

  // The curves of row, dosed by order, beside the calculations kept.
  void Draw(const DosingRow& row, const DosingOrder& order);

 private:
  // What one calculation drew.
  struct DrawnCurves {
    std::vector<QCPGraph*> graphs;
    QCPAbstractItem* doseLine;
  };

  void ShowWhole();

  ChartPlot& chart_;
  // The kept calculations, the oldest first.
  std::deque<DrawnCurves> drawn_;
};

}  // namespace dorvex
