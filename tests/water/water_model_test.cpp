#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/raised.h"
#include "water/background_salt.h"
#include "water/ccpp.h"
#include "water/given_water.h"
#include "water/held_ph.h"
#include "water/ln10.h"
#include "water/scaling_indices.h"
#include "water/water_constants.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const HeldPhWater kExample{.totalCarbonate = 1e-3, .totalCalcium = 1e-3, .sodiumChloride = 0};

// Runs `call`, which must raise a WaterError, and returns it.
template <class Call>
WaterError ErrorOf(Call&& call) {
  return Raised(std::forward<Call>(call), WaterError({}, "none"));
}

TEST(RealWater, RefusesATemperatureOutsideItsRangeNamingTheRange) {
  for (const double celsius : {-0.5, 100.5, kNaN}) {
    SCOPED_TRACE(celsius);
    const WaterError error = ErrorOf([&] { ConstantsAt(celsius); });
    EXPECT_EQ(error.Reason().code, WaterReasonCode::TemperatureOutOfRange);
    const std::optional<double> given = error.Reason().value;
    ASSERT_TRUE(given);
    EXPECT_TRUE(*given == celsius || (std::isnan(*given) && std::isnan(celsius)));
    EXPECT_TRUE(error.IsRefusal());
    EXPECT_NE(std::string(error.what()).find("0 to 100 °C"), std::string::npos) << error.what();
  }
  EXPECT_NO_THROW(ConstantsAt(0));
  EXPECT_NO_THROW(ConstantsAt(100));
}

TEST(RealWater, RefusesTotalsNotAboveZeroNamingThem) {
  struct Case {
    HeldPhWater water;
    const char* named;
    WaterReasonCode code;
    std::optional<AmountInput> amount;
  };
  const auto positive = WaterReasonCode::AmountNotPositive;
  const auto background = WaterReasonCode::BackgroundOutOfRange;
  const std::vector<Case> cases = {
      {{.totalCarbonate = 0, .totalCalcium = 1e-3},
       "total carbonate",
       positive,
       AmountInput::TotalCarbonate},
      {{.totalCarbonate = 1e-3, .totalCalcium = -1e-3},
       "total calcium",
       positive,
       AmountInput::TotalCalcium},
      {{.totalCarbonate = kNaN, .totalCalcium = 1e-3},
       "total carbonate",
       positive,
       AmountInput::TotalCarbonate},
      {{.totalCarbonate = 1e-3, .totalCalcium = 1e-3, .sodiumChloride = -0.01},
       "NaCl",
       background,
       std::nullopt},
      {{.totalCarbonate = 1e-3, .totalCalcium = 1e-3, .sodiumChloride = 1.5},
       "NaCl",
       background,
       std::nullopt},
  };
  const WaterConstants constants = ConstantsAt(25);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const WaterError error = ErrorOf([&] { PrecipitateAtHeldPh(constants, c.water, 9); });
    EXPECT_EQ(error.Reason().code, c.code);
    EXPECT_EQ(error.Reason().amount, c.amount);
    EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
  }
  const WaterError calcium =
      ErrorOf([&] { ComputeCcpp(constants, {.ph = 8, .calcium = 0, .alkalinity = 3e-3}); });
  EXPECT_NE(std::string(calcium.what()).find("calcium"), std::string::npos);
  const WaterError alkalinity =
      ErrorOf([&] { ComputeCcpp(constants, {.ph = 8, .calcium = 2e-3, .alkalinity = -1e-3}); });
  EXPECT_NE(std::string(alkalinity.what()).find("alkalinity"), std::string::npos);
}

TEST(RealWater, RefusesAnIonicStrengthAboveTheLimitNamingItAndThePh) {
  const WaterError error = ErrorOf([&] { PrecipitateAtHeldPh(ConstantsAt(100), kExample, 13); });
  EXPECT_EQ(error.Reason().code, WaterReasonCode::IonicStrengthAboveLimit);
  EXPECT_EQ(error.Reason().limit, kMaxIonicStrength);
  EXPECT_GT(error.Reason().reached.value_or(0), kMaxIonicStrength);
  EXPECT_TRUE(error.IsRefusal());
  EXPECT_EQ(error.Ph(), 13);
  const std::string message = error.what();
  EXPECT_NE(message.find("pH 13"), std::string::npos) << message;
  EXPECT_NE(message.find("1.2 mol/kgw"), std::string::npos) << message;
}

TEST(RealWater, ASolveThatFailsIsAnErrorNamingThePhNeverANumber) {
  const WaterError error = ErrorOf([&] { PrecipitateAtHeldPh(ConstantsAt(25), kExample, kNaN); });
  EXPECT_EQ(error.Reason().code, WaterReasonCode::NotConverged);
  EXPECT_FALSE(error.IsRefusal());
  EXPECT_NE(std::string(error.what()).find("did not converge"), std::string::npos);
}

// A pH refused has no row, and the sweep goes on past it: from either end,
// the pHs inside the model are computed.
TEST(RealWater, ARefusedPhIsHandedOverInItsPlaceAndTheSweepGoesOn) {
  struct Case {
    const char* name;
    WaterSweepInputs inputs;
    std::vector<double> rows;
    std::vector<double> refused;
  };
  const std::vector<Case> cases = {
      {"upward, refused at the end",
       {.water = kExample, .phMin = 13, .phMax = 11, .phStep = -0.5, .celsius = 100},
       {11, 11.5, 12},
       {12.5, 13}},
      {"downward, refused at the start",
       {.water = kExample, .phMin = 11, .phMax = 13, .phStep = 0.5, .celsius = 100},
       {12, 11.5, 11},
       {13, 12.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> rows;
    std::vector<double> refused;
    RunWaterSweep(
        c.inputs, [&](const HeldPhRow& row) { rows.push_back(row.ph); },
        [&](const WaterError& error) {
          EXPECT_EQ(error.Reason().code, WaterReasonCode::IonicStrengthAboveLimit);
          refused.push_back(error.Ph().value_or(-1));
        });
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(refused, c.refused);
  }
}

// A water refused whatever its pH is refused once, before any row.
TEST(RealWater, AWaterRefusedAtEveryPhIsRefusedBeforeTheSweep) {
  int handedOver = 0;
  const WaterError error = ErrorOf([&] {
    RunWaterSweep(
        {.water = {.totalCarbonate = 1e-3, .totalCalcium = 0},
         .phMin = 6,
         .phMax = 12,
         .phStep = 1},
        [&](const HeldPhRow&) { ++handedOver; }, [&](const WaterError&) { ++handedOver; });
  });
  EXPECT_EQ(error.Reason().code, WaterReasonCode::AmountNotPositive);
  EXPECT_EQ(handedOver, 0);
}

TEST(RealWater, AnUndersaturatedWaterKeepsEverything) {
  const HeldPhRow row = PrecipitateAtHeldPh(ConstantsAt(25), kExample, 7);
  EXPECT_LT(row.saturationIndex, 0);
  EXPECT_EQ(row.precipitated, 0);
  EXPECT_NEAR(row.calcium, kExample.totalCalcium, 1e-15);
}

TEST(RealWater, HotWaterPrecipitatesMore) {
  const double cold = PrecipitateAtHeldPh(ConstantsAt(10), kExample, 8.5).precipitated;
  const double hot = PrecipitateAtHeldPh(ConstantsAt(90), kExample, 8.5).precipitated;
  EXPECT_GT(hot, cold);
}

TEST(RealWater, TheCcppDissolvesWhereTheWaterIsUndersaturated) {
  const CcppResult result =
      ComputeCcpp(ConstantsAt(25), {.ph = 7, .calcium = 1e-3, .alkalinity = 1e-3});
  EXPECT_LT(result.saturationIndex, 0);
  EXPECT_LT(result.ccpp, 0);
  EXPECT_GT(result.phAtEquilibrium, 7);
}

// Below the alkalinity of its own hydroxide a water has no carbonate: it
// cannot exist, and is refused as such rather than failing to converge.
TEST(RealWater, RefusesAnAlkalinityItsHydroxideAloneExceeds) {
  const WaterError error = ErrorOf(
      [&] { ComputeCcpp(ConstantsAt(47), {.ph = 10.5, .calcium = 2.6e-5, .alkalinity = 2.3e-5}); });
  EXPECT_EQ(error.Reason().code, WaterReasonCode::AlkalinityLeavesNoCarbonate);
  EXPECT_EQ(error.Reason().value, 2.3e-5);
  EXPECT_GE(error.Reason().limit.value_or(0), 2.3e-5);
  EXPECT_NE(std::string(error.what()).find("no carbonate"), std::string::npos) << error.what();
  EXPECT_EQ(error.Ph(), 10.5);
}

// At pH 3 an alkalinity of 3e-3 needs some 300 atm of CO2: no such water
// stands at the model's 1 atm, and the CCPP refuses it rather than give one.
TEST(RealWater, RefusesAWaterThatWouldHoldCarbonDioxideAboveOneAtmosphere) {
  const WaterError error = ErrorOf(
      [&] { ComputeCcpp(ConstantsAt(25), {.ph = 3, .calcium = 2e-3, .alkalinity = 3e-3}); });
  EXPECT_EQ(error.Reason().code, WaterReasonCode::CarbonDioxideAtPh);
  EXPECT_GT(error.Reason().reached.value_or(0), kMaxLogCarbonDioxidePressure);
  EXPECT_NE(std::string(error.what()).find("1 atm"), std::string::npos) << error.what();
  EXPECT_EQ(error.Ph(), 3);
  EXPECT_NO_THROW(ComputeCcpp(ConstantsAt(25), {.ph = 6, .calcium = 2e-3, .alkalinity = 3e-3}));
}

// At pH 2 and below the H+ alone takes more alkalinity than any water of
// carbonate at 1 atm gives back: no alkalinity above zero can be, and the
// refusal names the most the pH allows (about −[H+]), never a solve that
// did not converge.
TEST(RealWater, RefusesAnAlkalinityNoWaterOfItsPhCanHoldNamingItsLimit) {
  for (const double ph : {0.0, 1.0, 2.0}) {
    SCOPED_TRACE(ph);
    const WaterError error = ErrorOf(
        [&] { ComputeCcpp(ConstantsAt(25), {.ph = ph, .calcium = 2e-3, .alkalinity = 3e-3}); });
    EXPECT_EQ(error.Reason().code, WaterReasonCode::AlkalinityAboveOneAtmosphere);
    EXPECT_EQ(error.Ph(), ph);
    const std::string message = error.what();
    EXPECT_NE(message.find("above the 1 atm of real water"), std::string::npos) << message;
    const std::string named = "the alkalinity can be at most ";
    const auto at = message.find(named);
    ASSERT_NE(at, std::string::npos) << message;
    EXPECT_NE(message.find("eq/kgw, not 0.003"), std::string::npos) << message;
    const double most = std::stod(message.substr(at + named.size()));
    EXPECT_NEAR(error.Reason().limit.value_or(0), most, 1e-5 * std::abs(most));
    EXPECT_EQ(error.Reason().value, 3e-3);
    const double hydrogen = std::pow(10.0, -ph);
    EXPECT_LT(most, -hydrogen);
    EXPECT_GT(most, -1.5 * hydrogen);
  }
}

// The limit of the ionic strength is the water's the row reports: calcite
// leaving a water supersaturated beyond 1.2 mol/kgw brings it back within.
TEST(RealWater, HoldsTheIonicStrengthLimitToTheWaterAfterCalcitePrecipitates) {
  const HeldPhWater water{.totalCarbonate = 0.05, .totalCalcium = 0.05, .sodiumChloride = 1.1};
  const WaterConstants constants = ConstantsAt(25);
  for (const double ph : {8.0, 9.0}) {
    SCOPED_TRACE(ph);
    const GivenWater given{.lnHydrogen = -ph * kLn10,
                           .calcium = water.totalCalcium,
                           .carbonate = water.totalCarbonate,
                           .sodiumChloride = water.sodiumChloride};
    SolvedWater before;
    ASSERT_TRUE(SolveGivenWater(constants, given, ColdStart(constants, given), before));
    EXPECT_GT(before.sums.ionicStrength.value, kMaxIonicStrength);
    const HeldPhRow row = PrecipitateAtHeldPh(constants, water, ph);
    EXPECT_GT(row.precipitated, 0.04);
    EXPECT_LE(row.ionicStrength, kMaxIonicStrength);
  }
}

// Numbers in messages read as the user typed them: the pH a walk reaches
// without its drift, a typed value as typed, a computed one short.
TEST(RealWater, WritesNumbersInMessagesAsTyped) {
  struct Case {
    std::string (*text)(double);
    double value;
    const char* written;
  };
  const std::vector<Case> cases = {
      {PhText, 15.000000000000002, "15"},
      {PhText, 14 - 155 * 0.001 + 1e-13, "13.845"},
      {PhText, 2.3e-12, "0"},
      {PhText, -2.3e-12, "0"},
      {PhText, 7.125, "7.125"},
      {PhText, 1e300, "1e+300"},
      {NumberText, 0.1 + 0.2, "0.3"},
      {NumberText, 1e-3, "0.001"},
      {NumberText, 101.5, "101.5"},
      {NumberText, 1.2345678901234, "1.2345678901234"},
      {ComputedText, 1.7672540820229965, "1.76725"},
      {ComputedText, 314.87738794529076, "314.877"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(c.text(c.value), c.written);
  }
}

// The water after a CCPP, per its own kilogram of water.
CcppWater WaterAfter(const CcppWater& before, const CcppResult& result) {
  const double mass = result.massOfWater;
  return {.ph = result.phAtEquilibrium,
          .calcium = (before.calcium - result.ccpp) / mass,
          .alkalinity = (before.alkalinity - 2 * result.ccpp) / mass,
          .sodiumChloride = before.sodiumChloride / mass};
}

// Seven units undersaturated, an acid water with a little calcium reaches
// calcite by walking its saturation index down; what it dissolves leaves
// exactly a saturated water.
TEST(RealWater, AWaterFarFromSaturationReachesIt) {
  const WaterConstants constants = ConstantsAt(9.9);
  const CcppWater water{
      .ph = 5.17, .calcium = 2.6e-5, .alkalinity = 1.26e-5, .sodiumChloride = 0.62};
  const CcppResult result = ComputeCcpp(constants, water);
  EXPECT_LT(result.saturationIndex, -6);
  EXPECT_LT(result.ccpp, 0);
  EXPECT_LT(result.massOfWater, 1);  // dissolving calcite takes water
  // Its bicarbonate could saturate it only at a pH where its hydroxide alone
  // would exceed its alkalinity: it has no pHs, and no indices.
  EXPECT_FALSE(result.scaling.has_value());
  const CcppResult after = ComputeCcpp(constants, WaterAfter(water, result));
  EXPECT_NEAR(after.saturationIndex, 0, 1e-9);
}

// A TDS or a conductivity stands for the NaCl of the same ionic strength.
TEST(RealWater, BackgroundMeasuresBecomeTheNaClOfTheirIonicStrength) {
  EXPECT_EQ(SodiumChlorideOf(BackgroundMeasure::SodiumChloride, 0.02), 0.02);
  EXPECT_DOUBLE_EQ(SodiumChlorideOf(BackgroundMeasure::TotalDissolvedSolids, 1000), 0.025);
  EXPECT_DOUBLE_EQ(SodiumChlorideOf(BackgroundMeasure::Conductivity, 1000), 0.016);
}

// The CCPP's water at equilibrium has the indices of a saturated water.
TEST(RealWater, TheLangelierIndexOfASaturatedWaterIsZero) {
  const WaterConstants constants = ConstantsAt(60);
  const CcppWater water{.ph = 8, .calcium = 2e-3, .alkalinity = 3e-3};
  const CcppResult before = ComputeCcpp(constants, water);
  ASSERT_TRUE(before.scaling.has_value());
  EXPECT_GT(before.scaling->langelier, 0);
  EXPECT_GT(before.massOfWater, 1);  // precipitating calcite from bicarbonate makes water
  const CcppResult after = ComputeCcpp(constants, WaterAfter(water, before));
  ASSERT_TRUE(after.scaling.has_value());
  EXPECT_NEAR(after.scaling->langelier, 0, 1e-6);
  EXPECT_NEAR(after.scaling->ryznar, before.phAtEquilibrium, 1e-6);
  EXPECT_NEAR(after.ccpp, 0, 1e-12);
}

// pHs holds the calcium and the alkalinity: the same water brought to its
// pHs is saturated, whatever its temperature, salt or distance from it.
TEST(RealWater, TheWaterAtItsSaturationPhIsSaturated) {
  struct Case {
    double celsius;
    CcppWater water;
  };
  const Case cases[] = {
      {25, {.ph = 7.2, .calcium = 1e-3, .alkalinity = 2e-3}},
      {60, {.ph = 8, .calcium = 2e-3, .alkalinity = 3e-3, .sodiumChloride = 0.1}},
      {90, {.ph = 9, .calcium = 5e-4, .alkalinity = 4e-3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.celsius);
    const WaterConstants constants = ConstantsAt(c.celsius);
    const std::optional<ScalingIndices> given = ComputeCcpp(constants, c.water).scaling;
    ASSERT_TRUE(given.has_value());
    EXPECT_DOUBLE_EQ(given->langelier, c.water.ph - given->saturationPh);
    EXPECT_DOUBLE_EQ(given->ryznar, 2 * given->saturationPh - c.water.ph);
    CcppWater atSaturation = c.water;
    atSaturation.ph = given->saturationPh;
    EXPECT_NEAR(ComputeCcpp(constants, atSaturation).saturationIndex, 0, 1e-6);
  }
}

// In a hot alkaline water the alkalinity is mostly carbonate and hydroxide:
// its pHs lies where the same alkalinity is bicarbonate, far below pH − SI.
// 120 mg/L calcium and 200 mg/L alkalinity as CaCO3.
TEST(RealWater, LangelierAndRyznarOfAHotAlkalineWaterHoldItsAlkalinity) {
  const CcppWater water{.ph = 10.5, .calcium = 120 / 40078.0, .alkalinity = 200 / 50043.5};
  const CcppResult result = ComputeCcpp(ConstantsAt(60), water);
  ASSERT_TRUE(result.scaling.has_value());
  EXPECT_NEAR(result.scaling->langelier, 4.0, 0.05);
  EXPECT_NEAR(result.scaling->ryznar, 2.5, 0.1);
  EXPECT_GT(result.scaling->langelier, result.saturationIndex + 2);
}

}  // namespace
}  // namespace dorvex::water
