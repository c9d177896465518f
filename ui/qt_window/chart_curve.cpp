/*
 * Reduces sweep rows to the points of one chart curve, leaving out rows whose concentration is not
 * positive when the spec asks for positive values only. Few rows come back whole, sorted by pH;
 * many are cut down to each pixel column's lowest and highest value, so the drawn line keeps every
 * peak and trough.
 */
#include "ui/qt_window/chart_curve.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace dorvex {
namespace {

bool Shown(const SweepRow& row, CurveSpec spec) {
  return !spec.positiveOnly || row.*spec.concentration > 0;
}

CurvePoint PointOf(const SweepRow& row, CurveSpec spec) {
  return {row.ph, row.*spec.concentration};
}

std::vector<CurvePoint> EveryPoint(std::span<const SweepRow> rows, CurveSpec spec) {
  std::vector<CurvePoint> points;
  for (const SweepRow& row : rows) {
    if (Shown(row, spec)) points.push_back(PointOf(row, spec));
  }
  // Stable, so rows of equal pH keep their order.
  std::stable_sort(points.begin(), points.end(),
                   [](const CurvePoint& a, const CurvePoint& b) { return a.ph < b.ph; });
  return points;
}

}  // namespace

std::vector<CurvePoint> CurvePoints(std::span<const SweepRow> rows, CurveSpec spec, int columns) {
  const auto columnCount = static_cast<std::size_t>(std::max(columns, 1));
  const auto shownCount = static_cast<std::size_t>(
      std::count_if(rows.begin(), rows.end(), [&](const SweepRow& row) { return Shown(row, spec); }));
  // Reduction keeps up to two points per column, so below that count it would save nothing.
  if (shownCount <= 2 * columnCount) return EveryPoint(rows, spec);

  // The pH range spans every row, shown or not.
  const auto [lowest, highest] = std::minmax_element(
      rows.begin(), rows.end(), [](const SweepRow& a, const SweepRow& b) { return a.ph < b.ph; });
  const double low = lowest->ph;
  const double width = highest->ph - low;
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  struct Column {
    std::size_t lowestRow = kNone;
    std::size_t highestRow = kNone;
  };
  std::vector<Column> columnsSeen(columnCount);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!Shown(rows[i], spec)) continue;
    const double position = width > 0 ? (rows[i].ph - low) / width : 0;
    // With pH 0 to 14 and 100 columns, pH 7 gives 0.5 × 100, column 50; pH 14 gives 100, clamped
    // to 99.
    Column& column = columnsSeen[std::min(
        columnCount - 1, static_cast<std::size_t>(position * static_cast<double>(columnCount)))];
    const double value = rows[i].*spec.concentration;
    if (column.lowestRow == kNone || value < rows[column.lowestRow].*spec.concentration) {
      column.lowestRow = i;
    }
    if (column.highestRow == kNone || value > rows[column.highestRow].*spec.concentration) {
      column.highestRow = i;
    }
  }

  std::vector<CurvePoint> points;
  points.reserve(2 * columnCount);
  for (const Column& column : columnsSeen) {
    if (column.lowestRow == kNone) continue;
    CurvePoint first = PointOf(rows[column.lowestRow], spec);
    CurvePoint second = PointOf(rows[column.highestRow], spec);
    // Left to right within the column, so the line does not double back.
    if (second.ph < first.ph) std::swap(first, second);
    points.push_back(first);
    if (column.lowestRow != column.highestRow) points.push_back(second);
  }
  return points;
}

}  // namespace dorvex
