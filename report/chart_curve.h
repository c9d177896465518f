#pragma once

#include <span>
#include <vector>

#include "core/equilibrium.h"

namespace dorvex {

struct CurvePoint {
  double ph = 0;
  double value = 0;

  bool operator==(const CurvePoint&) const = default;
};

// Which of the rows' concentrations a curve shows, and on which scale: a
// logarithmic axis has no place for zero (nor anything below), so such
// points are left out of it.
struct CurveQuantity {
  double SweepRow::*concentration = &SweepRow::solubilityMg;
  bool positiveOnly = false;
};

// The points of curves of the same rows, one curve for each quantity, in
// increasing pH, as a plot at most `columns` pixels wide can show them. While
// a curve has no more than two points a column, that is every point. Beyond
// that each column keeps its lowest and highest point: a line through them
// draws the same pixels as one through all of them, and a million rows then
// cost a few thousand points. The columns divide the pH range of all the
// rows, and the rows are read in one pass for all the curves, since a
// million rows take longer to read than to reduce.
std::vector<std::vector<CurvePoint>> CurvePoints(std::span<const SweepRow> rows,
                                                 std::span<const CurveQuantity> quantities,
                                                 int columns);

}  // namespace dorvex
