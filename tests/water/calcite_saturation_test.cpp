#include "water/calcite_saturation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "water/ln10.h"
#include "water/saturation_index.h"

namespace dorvex::water {
namespace {

// The carbonate saturation fixes for a saturation index is the carbonate of
// a water of that index: the two formulas say the same thing.
TEST(CalciteSaturation, CarbonateFixedByAnIndexHasThatIndex) {
  for (const double celsius : {0.0, 25.0, 100.0}) {
    const WaterConstants constants = ConstantsAt(celsius);
    for (const double saturationIndex : {-3.5, 0.0, 1.25}) {
      SCOPED_TRACE(std::to_string(celsius) + " °C, SI " + std::to_string(saturationIndex));
      MasterState state{.lnCalcium = std::log(2e-3)};
      state.lnCarbonate = CarbonateAtSaturation(constants, saturationIndex, state.lnCalcium);
      EXPECT_NEAR(SaturationIndex(kCalcite, constants, LnActivities(state, constants)),
                  saturationIndex, 1e-12);
    }
  }
}

// One call of the solve, as ReachSaturation made it.
struct Call {
  double saturationIndex;
  MasterValues start;
};

struct RecordingSolve {
  // Which calls, counted from 0, fail.
  std::vector<bool> fails;
  std::vector<Call> calls{};

  bool operator()(double saturationIndex, MasterValues& unknowns) {
    calls.push_back({saturationIndex, unknowns});
    // A solve that converges leaves its own solution: here the start moved
    // by the index, so that the next start shows where it came from.
    unknowns[kMasterLnCarbonate] += 1;
    return !(calls.size() <= fails.size() && fails[calls.size() - 1]);
  }
};

MasterValues AsGiven() {
  MasterValues unknowns{};
  unknowns[kMasterLnCalcium] = -7;
  unknowns[kMasterLnCarbonate] = 0.5;
  return unknowns;
}

// Calcium and carbonate share the move to saturation as their amounts: of a
// water with three times the carbonate, calcium takes three quarters.
TEST(CalciteSaturation, GoesStraightToSaturationWhereThatConverges) {
  RecordingSolve solve;
  MasterValues solution;
  ASSERT_TRUE(ReachSaturation(AsGiven(), 1e-3, 3e-3, 2, std::ref(solve), solution));
  ASSERT_EQ(solve.calls.size(), 1u);
  EXPECT_EQ(solve.calls[0].saturationIndex, 0);
  EXPECT_DOUBLE_EQ(solve.calls[0].start[kMasterLnCalcium], -7 - 0.75 * 2 * kLn10);
  EXPECT_EQ(solution[kMasterLnCarbonate], 1.5);
}

// Where the straight start fails, the index walks from the water's own to
// zero in steps of at most one, from the water as given, each solve starting
// from the one before.
TEST(CalciteSaturation, WalksTheIndexDownWhereTheStraightStartFails) {
  RecordingSolve solve{{true}};
  MasterValues solution;
  ASSERT_TRUE(ReachSaturation(AsGiven(), 1e-3, 1e-3, -2.5, std::ref(solve), solution));
  ASSERT_EQ(solve.calls.size(), 4u);
  const std::vector<double> walked = {solve.calls[1].saturationIndex,
                                      solve.calls[2].saturationIndex,
                                      solve.calls[3].saturationIndex};
  EXPECT_DOUBLE_EQ(walked[0], -2.5 * 2 / 3);
  EXPECT_DOUBLE_EQ(walked[1], -2.5 / 3);
  EXPECT_EQ(walked[2], 0);
  EXPECT_EQ(solve.calls[1].start, AsGiven());
  EXPECT_EQ(solve.calls[2].start[kMasterLnCarbonate], 1.5);
  EXPECT_EQ(solve.calls[3].start[kMasterLnCarbonate], 2.5);
  EXPECT_EQ(solution[kMasterLnCarbonate], 3.5);
}

TEST(CalciteSaturation, FailsWhenAStepOfTheWalkFails) {
  RecordingSolve solve{{true, false, true}};
  MasterValues solution;
  EXPECT_FALSE(ReachSaturation(AsGiven(), 1e-3, 1e-3, 4.2, std::ref(solve), solution));
  EXPECT_EQ(solve.calls.size(), 3u);
}

}  // namespace
}  // namespace dorvex::water
