/*
 * Reduces sweep rows to the points that a plot of limited width needs, one list for each quantity.
 * When there are few rows, or a curve shows few of them, every shown row becomes a point and the
 * points are sorted by pH. Otherwise the pH range of all rows is cut into equal columns and the
 * rows are read once; for each curve, a Column in each slot records the row with the lowest value
 * and the row with the highest value that it saw. ColumnPoints then writes those extremes in
 * column order, so pH still increases along the curve.
 */
#include "report/chart_curve.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace dorvex {
namespace {

// With positiveOnly, a zero, negative or NaN concentration fails the test and the row is left out
// of that curve.
bool Shown(const SweepRow& row, CurveQuantity quantity) {
  return !quantity.positiveOnly || row.*quantity.concentration > 0;
}

CurvePoint PointOf(const SweepRow& row, CurveQuantity quantity) {
  return {row.ph, row.*quantity.concentration};
}

std::vector<CurvePoint> EveryPoint(std::span<const SweepRow> rows, CurveQuantity quantity) {
  std::vector<CurvePoint> points;
  for (const SweepRow& row : rows) {
    if (Shown(row, quantity)) points.push_back(PointOf(row, quantity));
  }
  // Rows of equal pH keep their input order, because the sort is stable.
  std::stable_sort(points.begin(), points.end(),
                   [](const CurvePoint& a, const CurvePoint& b) { return a.ph < b.ph; });
  return points;
}

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// The lowest and highest point a curve has in one column.
struct Column {
  std::size_t lowestRow = kNone;
  std::size_t highestRow = kNone;
  double lowestValue = 0;
  double highestValue = 0;

  // The first value taken sets both ends. Later values move only the end they pass, and a tie
  // keeps the earlier row: values 3, 1, 5, 5 give lowest 1 and highest 5, taken from the third
  // row.
  void Take(std::size_t row, double value) {
    if (lowestRow == kNone) {
      *this = {row, row, value, value};
    } else if (value < lowestValue) {
      lowestRow = row;
      lowestValue = value;
    } else if (value > highestValue) {
      highestRow = row;
      highestValue = value;
    }
  }
};

std::vector<CurvePoint> ColumnPoints(std::span<const SweepRow> rows, CurveQuantity quantity,
                                     const std::vector<Column>& columns) {
  std::vector<CurvePoint> points;
  points.reserve(2 * columns.size());
  for (const Column& column : columns) {
    // A column that no shown row fell into adds no point.
    if (column.lowestRow == kNone) continue;
    CurvePoint first = PointOf(rows[column.lowestRow], quantity);
    CurvePoint second = PointOf(rows[column.highestRow], quantity);
    // Within a column, the two extremes are written in pH order, so the whole list stays ordered
    // by pH.
    if (second.ph < first.ph) std::swap(first, second);
    points.push_back(first);
    // When a column holds one row, or all its values are equal, lowestRow equals highestRow and
    // the column adds one point.
    if (column.lowestRow != column.highestRow) points.push_back(second);
  }
  return points;
}

}  // namespace

std::vector<std::vector<CurvePoint>> CurvePoints(std::span<const SweepRow> rows,
                                                 std::span<const CurveQuantity> quantities,
                                                 int columns) {
  // A columns value below 1 is treated as one column.
  const auto columnCount = static_cast<std::size_t>(std::max(columns, 1));
  std::vector<std::vector<CurvePoint>> curves(quantities.size());
  // With at most two rows per column, reducing cannot save any points.
  if (rows.size() <= 2 * columnCount) {
    for (std::size_t curve = 0; curve < quantities.size(); ++curve) {
      curves[curve] = EveryPoint(rows, quantities[curve]);
    }
    return curves;
  }

  const auto [lowest, highest] = std::minmax_element(
      rows.begin(), rows.end(), [](const SweepRow& a, const SweepRow& b) { return a.ph < b.ph; });
  const double low = lowest->ph;
  const double width = highest->ph - low;
  // If every row has the same pH, width is 0 and so is columnsPerPh. Every row then lands in
  // column 0, and nothing is divided by zero.
  const double columnsPerPh = width > 0 ? static_cast<double>(columnCount) / width : 0;
  std::vector<std::vector<Column>> columnsOf(quantities.size(), std::vector<Column>(columnCount));
  std::vector<std::size_t> shownCounts(quantities.size(), 0);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // Example: for pH from 6 to 10 with 4 columns, pH 7.5 gives index 1. The highest pH, 10, gives
    // index 4, which is clamped to the last column, 3.
    const auto index = static_cast<std::size_t>((rows[row].ph - low) * columnsPerPh);
    const std::size_t column = std::min(columnCount - 1, index);
    for (std::size_t curve = 0; curve < quantities.size(); ++curve) {
      if (!Shown(rows[row], quantities[curve])) continue;
      ++shownCounts[curve];
      columnsOf[curve][column].Take(row, rows[row].*quantities[curve].concentration);
    }
  }
  // Each curve is decided on its own. A curve with few shown rows reads the rows again for every
  // point instead of using its column extremes.
  for (std::size_t curve = 0; curve < quantities.size(); ++curve) {
    curves[curve] = shownCounts[curve] <= 2 * columnCount
                        ? EveryPoint(rows, quantities[curve])
                        : ColumnPoints(rows, quantities[curve], columnsOf[curve]);
  }
  return curves;
}

}  // namespace dorvex
