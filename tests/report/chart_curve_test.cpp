#include "report/chart_curve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dorvex {
namespace {

SweepRow RowAt(double ph, double solubility) {
  SweepRow row;
  row.ph = ph;
  row.solubilityMg = solubility;
  return row;
}

std::vector<CurvePoint> Curve(const std::vector<SweepRow>& rows, CurveQuantity quantity,
                              int columns) {
  const std::vector<std::vector<CurvePoint>> curves = CurvePoints(rows, {&quantity, 1}, columns);
  return curves.at(0);
}

// A sweep from pH 12 down, with a curve that wiggles within every column.
std::vector<SweepRow> WigglingSweep(int rows) {
  std::vector<SweepRow> sweep;
  for (int i = 0; i < rows; ++i) {
    const double ph = 12 - i * 0.001;
    sweep.push_back(RowAt(ph, std::sin(i * 0.7) * 50 + ph * 10));
  }
  return sweep;
}

TEST(CurvePoints, FewRowsGiveEveryPointInIncreasingPh) {
  const std::vector<SweepRow> rows = {RowAt(12, 3), RowAt(11, 0), RowAt(10, -0.0), RowAt(9, 1e-9)};
  EXPECT_THAT(Curve(rows, {&SweepRow::solubilityMg, false}, 800),
              testing::ElementsAre(CurvePoint{9, 1e-9}, CurvePoint{10, 0}, CurvePoint{11, 0},
                                   CurvePoint{12, 3}));
  // Zero (of either sign) has no place on a logarithmic axis.
  EXPECT_THAT(Curve(rows, {&SweepRow::solubilityMg, true}, 800),
              testing::ElementsAre(CurvePoint{9, 1e-9}, CurvePoint{12, 3}));
  EXPECT_TRUE(Curve({}, {&SweepRow::solubilityMg, false}, 800).empty());
}

// Many rows a column: each column keeps exactly its lowest and highest point,
// so the curve spans the same pixels; the points still run left to right.
TEST(CurvePoints, ManyRowsKeepEachColumnsLowestAndHighest) {
  constexpr int kColumns = 100;
  const std::vector<SweepRow> rows = WigglingSweep(100'000);
  const std::vector<CurvePoint> points = Curve(rows, {&SweepRow::solubilityMg, false}, kColumns);
  EXPECT_LE(points.size(), 2u * kColumns);
  EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                             [](const CurvePoint& a, const CurvePoint& b) { return a.ph < b.ph; }));

  const double low = rows.back().ph;
  const double width = rows.front().ph - low;
  std::vector<std::vector<CurvePoint>> columns(kColumns);
  for (const SweepRow& row : rows) {
    const auto column = std::min(kColumns - 1, static_cast<int>((row.ph - low) / width * kColumns));
    columns[static_cast<std::size_t>(column)].push_back({row.ph, row.solubilityMg});
  }
  std::vector<CurvePoint> expected;
  for (std::vector<CurvePoint>& column : columns) {
    const auto byValue = [](const CurvePoint& a, const CurvePoint& b) { return a.value < b.value; };
    std::vector<CurvePoint> kept = {*std::min_element(column.begin(), column.end(), byValue),
                                    *std::max_element(column.begin(), column.end(), byValue)};
    if (kept[1].ph < kept[0].ph) std::swap(kept[0], kept[1]);
    expected.insert(expected.end(), kept.begin(), kept.end());
  }
  EXPECT_EQ(points, expected);
}

// Several curves made together are each the curve made alone; zeros are left
// out before the columns are filled, and a curve left with few points keeps
// them all.
TEST(CurvePoints, CurvesMadeTogetherAreTheCurvesMadeAlone) {
  std::vector<SweepRow> rows = WigglingSweep(10'000);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].solubilityMg = i % 2 == 0 ? 0 : rows[i].solubilityMg;
    rows[i].precipitateMg = i % 1000 == 0 ? 1 : 0;
  }
  const std::vector<CurveQuantity> quantities = {{&SweepRow::solubilityMg, false},
                                                 {&SweepRow::solubilityMg, true},
                                                 {&SweepRow::precipitateMg, true}};
  const std::vector<std::vector<CurvePoint>> curves = CurvePoints(rows, quantities, 50);
  ASSERT_EQ(curves.size(), 3u);
  for (std::size_t i = 0; i < quantities.size(); ++i)
    EXPECT_EQ(curves[i], Curve(rows, quantities[i], 50));
  EXPECT_LE(curves[1].size(), 100u);
  EXPECT_TRUE(std::none_of(curves[1].begin(), curves[1].end(),
                           [](const CurvePoint& point) { return point.value <= 0; }));
  EXPECT_EQ(curves[2].size(), 10u);
}

}  // namespace
}  // namespace dorvex
