// A water as the laboratory reports it, against the forty waters PHREEQC
// 3.8.9 analysed with phreeqc.dat: the molalities it stands for, its
// speciation, saturation indices and the CCPP closed and open to the air.
// The worst deviation of each quantity is printed, so that a change that
// creeps towards a tolerance shows before it crosses it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/raised.h"
#include "tests/water/reference_table.h"
#include "water/aqueous_species.h"
#include "water/reaction_network.h"
#include "water/water_analysis.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

using testing::ReadReferenceTable;
using testing::ReferenceCell;
using testing::Relative;
using testing::Worst;

constexpr double kRelative = 1e-4;
constexpr double kLogTolerance = 1e-4;      // saturation indices, log pCO2
constexpr double kPercentTolerance = 1e-3;  // charge-balance error, %
constexpr double kCcppAbsolute = 1e-8;      // mol/kgw
// Above 50 °C PHREEQC reduces a little nitrate to N2 in its reaction steps,
// which this model leaves out: up to 4.9e-8 mol/kgw in the closed CCPP.
constexpr double kHotCcppAbsolute = 5e-8;

WaterAnalysis AnalysisOf(const ReferenceCell& cell) {
  return {.temperatureC = cell.at("tc"),
          .ph = cell.at("pH"),
          .calcium = cell.at("Ca"),
          .magnesium = cell.at("Mg"),
          .sodium = cell.at("Na"),
          .potassium = cell.at("K"),
          .chloride = cell.at("Cl"),
          .sulphate = cell.at("SO4"),
          .nitrate = cell.at("NO3"),
          .alkalinity = cell.at("Alk_CaCO3")};
}

std::string Describe(const ReferenceCell& cell, std::size_t row) {
  char text[96];
  std::snprintf(text, sizeof text, "V%02zu: %g °C, pH %g", row + 1, cell.at("tc"), cell.at("pH"));
  return text;
}

struct Tables {
  std::vector<ReferenceCell> waters = ReadReferenceTable("analysis_reference.csv");
  std::vector<ReferenceCell> species = ReadReferenceTable("analysis_species.csv");
};

const Tables& ReferenceTables() {
  static const Tables tables;
  return tables;
}

TEST(AnalysisReference, MolalitiesAreThoseOfPhreeqc) {
  const std::vector<ReferenceCell>& waters = ReferenceTables().waters;
  ASSERT_EQ(waters.size(), 40u);
  Worst worst("molality from mg/L (relative)");
  for (std::size_t w = 0; w < waters.size(); ++w) {
    const ReferenceCell& cell = waters[w];
    SCOPED_TRACE(Describe(cell, w));
    const AnalysedMolalities m = MolalitiesOf(AnalysisOf(cell));
    const std::vector<std::pair<double, const char*>> pairs = {
        {m.calcium, "m_Ca"},  {m.magnesium, "m_Mg"}, {m.sodium, "m_Na"},   {m.potassium, "m_K"},
        {m.chloride, "m_Cl"}, {m.sulphate, "m_SO4"}, {m.nitrate, "m_NO3"}, {m.alkalinity, "alk_eq"},
    };
    for (const auto& [actual, column] : pairs) {
      SCOPED_TRACE(column);
      const double expected = cell.at(column);
      if (expected == 0) {
        EXPECT_EQ(actual, 0);
        continue;
      }
      EXPECT_NEAR(actual, expected, 1e-10 * expected);
      worst.Note(Relative(actual, expected), Describe(cell, w));
    }
  }
}

TEST(AnalysisReference, EveryWaterAgreesWithPhreeqc) {
  const std::vector<ReferenceCell>& waters = ReferenceTables().waters;
  ASSERT_EQ(waters.size(), 40u);
  Worst carbon("total carbon (relative)");
  Worst ionicStrength("ionic strength (relative)");
  Worst chargePercent("charge-balance error (% absolute)");
  Worst saturationIndex("saturation index (absolute)");
  Worst pressure("log pCO2 (absolute)");
  Worst closedCcpp("closed CCPP (relative)");
  Worst openCcpp("open CCPP (relative)");
  Worst closedCcppAbsolute("closed CCPP (mol/kgw)");
  Worst openCcppAbsolute("open CCPP (mol/kgw)");
  Worst ph("pH at equilibrium (relative)");
  Worst mass("mass of water after (kg)");
  for (std::size_t w = 0; w < waters.size(); ++w) {
    const ReferenceCell& cell = waters[w];
    const std::string where = Describe(cell, w);
    SCOPED_TRACE(where);
    const AnalysisResult r = AnalyseWater(AnalysisOf(cell));
    EXPECT_NEAR(r.totalCarbon, cell.at("C4_T"), kRelative * cell.at("C4_T"));
    EXPECT_NEAR(r.ionicStrength, cell.at("mu"), kRelative * cell.at("mu"));
    EXPECT_NEAR(r.waterActivity, cell.at("a_H2O"), 1e-8);
    EXPECT_NEAR(r.chargeImbalance, cell.at("cb_eq"), 1e-10);
    EXPECT_NEAR(r.chargeImbalancePercent, cell.at("pct_err"), kPercentTolerance);
    for (const auto& [phase, column] :
         std::vector<std::pair<std::size_t, const char*>>{{PhaseIndex("Calcite"), "SI_calcite"},
                                                          {PhaseIndex("Aragonite"), "SI_aragonite"},
                                                          {PhaseIndex("Dolomite"), "SI_dolomite"},
                                                          {PhaseIndex("Gypsum"), "SI_gypsum"}}) {
      SCOPED_TRACE(column);
      const double actual = r.saturationIndices[phase];
      EXPECT_NEAR(actual, cell.at(column), kLogTolerance);
      saturationIndex.Note(std::abs(actual - cell.at(column)), where);
    }
    EXPECT_NEAR(r.saturationIndices[kCarbonDioxideGas], cell.at("log_pCO2"), kLogTolerance);

    const double absolute = cell.at("tc") > 50 ? kHotCcppAbsolute : kCcppAbsolute;
    struct Ccpp {
      const CcppOutcome& outcome;
      const char* suffix;
      Worst& relative;
      Worst& absolute;
    };
    for (const Ccpp& c : {Ccpp{r.closedCcpp, "closed", closedCcpp, closedCcppAbsolute},
                          Ccpp{r.openCcpp, "open", openCcpp, openCcppAbsolute}}) {
      const std::string suffix = c.suffix;
      SCOPED_TRACE(suffix);
      const double expected = cell.at("ccpp_" + suffix + "_mol");
      EXPECT_NEAR(c.outcome.mol, expected, kRelative * std::abs(expected) + absolute);
      EXPECT_NEAR(c.outcome.milligramsPerLitreAsCalciumCarbonate,
                  cell.at("ccpp_" + suffix + "_mgL"),
                  (kRelative * std::abs(expected) + absolute) * 100087);
      EXPECT_NEAR(c.outcome.phAtEquilibrium, cell.at("pH_eq_" + suffix),
                  kRelative * cell.at("pH_eq_" + suffix));
      EXPECT_NEAR(c.outcome.ionicStrength, cell.at("mu_eq_" + suffix),
                  kRelative * cell.at("mu_eq_" + suffix));
      EXPECT_NEAR(c.outcome.massOfWater, cell.at("mass_w_" + suffix), 1e-8);
      c.relative.Note(Relative(c.outcome.mol, expected), where);
      c.absolute.Note(std::abs(c.outcome.mol - expected), where);
      ph.Note(Relative(c.outcome.phAtEquilibrium, cell.at("pH_eq_" + suffix)), where);
      mass.Note(std::abs(c.outcome.massOfWater - cell.at("mass_w_" + suffix)), where);
    }
    EXPECT_NEAR(r.openCcpp.carbonDioxideLost, cell.at("co2_degassed_mol"),
                kRelative * std::abs(cell.at("co2_degassed_mol")) + absolute);
    carbon.Note(Relative(r.totalCarbon, cell.at("C4_T")), where);
    ionicStrength.Note(Relative(r.ionicStrength, cell.at("mu")), where);
    chargePercent.Note(std::abs(r.chargeImbalancePercent - cell.at("pct_err")), where);
    pressure.Note(std::abs(r.saturationIndices[kCarbonDioxideGas] - cell.at("log_pCO2")), where);
  }
}

// Every species of every water: its molality and its activity coefficient.
TEST(AnalysisReference, SpeciesAreThoseOfPhreeqc) {
  const Tables& tables = ReferenceTables();
  ASSERT_EQ(tables.species.size(), tables.waters.size());
  Worst molality("species molality (relative)");
  for (std::size_t w = 0; w < tables.waters.size(); ++w) {
    const std::string where = Describe(tables.waters[w], w);
    SCOPED_TRACE(where);
    const AnalysisResult r = AnalyseWater(AnalysisOf(tables.waters[w]));
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
      const std::string formula(kSpecies[i].formula);
      SCOPED_TRACE(formula);
      const double expected = tables.species[w].at("m_" + formula);
      EXPECT_NEAR(r.species.molality[i], expected, 1e-6 * expected);
      EXPECT_NEAR(r.species.logGamma[i], tables.species[w].at("lg_" + formula), 1e-9);
      molality.Note(Relative(r.species.molality[i], expected), where + " " + formula);
    }
  }
}

const WaterAnalysis kHardWater{.temperatureC = 25,
                               .ph = 7.6,
                               .calcium = 120,
                               .magnesium = 18,
                               .sodium = 30,
                               .potassium = 4,
                               .chloride = 60,
                               .sulphate = 90,
                               .nitrate = 12,
                               .alkalinity = 220};

// Langelier's pHs holds the alkalinity, which at pH 10.5 and 60 °C is mostly
// carbonate and hydroxide: the water is saturated near pH 6.5, where the
// same alkalinity is bicarbonate, not just below its own pH (pH − SI).
TEST(WaterAnalysis, LangelierAndRyznarOfAHotAlkalineWater) {
  const AnalysisResult r =
      AnalyseWater({.temperatureC = 60, .ph = 10.5, .calcium = 120, .alkalinity = 200});
  EXPECT_NEAR(r.scaling.langelier, 4.0, 0.05);
  EXPECT_NEAR(r.scaling.ryznar, 2.5, 0.1);
  EXPECT_NEAR(r.scaling.langelier, r.ph - r.scaling.saturationPh, 1e-12);
  EXPECT_NEAR(r.scaling.ryznar, 2 * r.scaling.saturationPh - r.ph, 1e-12);
  EXPECT_GT(r.scaling.langelier, r.saturationIndices[kCalcite] + 2);
}

// The same water analysed at its pHs is saturated with calcite: pHs is what
// it says, whatever the water holds besides.
TEST(WaterAnalysis, TheWaterAtItsSaturationPhIsSaturated) {
  for (const double celsius : {5.0, 25.0, 80.0}) {
    SCOPED_TRACE(celsius);
    WaterAnalysis analysis = kHardWater;
    analysis.temperatureC = celsius;
    const AnalysisResult r = AnalyseWater(analysis);
    analysis.ph = r.scaling.saturationPh;
    const AnalysisResult atSaturation = AnalyseWater(analysis);
    EXPECT_NEAR(atSaturation.saturationIndices[kCalcite], 0, 1e-6);
    EXPECT_NEAR(atSaturation.scaling.langelier, 0, 1e-6);
  }
}

// A pH measured at another temperature: the water is taken there, then
// brought to its own temperature with its totals kept. Measured at the
// water's own temperature it is the water as given, and carried there and
// back it is the water it was.
TEST(WaterAnalysis, APhMeasuredAtAnotherTemperatureIsCarriedToTheWaters) {
  WaterAnalysis measuredCold = kHardWater;
  measuredCold.temperatureC = 70;
  measuredCold.phTemperatureC = 20;
  const AnalysisResult hot = AnalyseWater(measuredCold);
  EXPECT_LT(hot.ph, measuredCold.ph);  // a bicarbonate water's pH falls as it warms

  WaterAnalysis measuredHot = measuredCold;
  measuredHot.ph = hot.ph;
  measuredHot.phTemperatureC = 70;
  const AnalysisResult same = AnalyseWater(measuredHot);
  // The mg/L convert with the pH entered, so the totals differ by its
  // H+ and OH- (below 1e-9 relative); the rest follows them.
  EXPECT_NEAR(same.totalCarbon, hot.totalCarbon, 1e-8 * hot.totalCarbon);
  EXPECT_NEAR(same.saturationIndices[kCalcite], hot.saturationIndices[kCalcite], 1e-8);
  EXPECT_NEAR(same.closedCcpp.mol, hot.closedCcpp.mol, 1e-11);

  WaterAnalysis back = measuredHot;
  back.temperatureC = 20;
  EXPECT_NEAR(AnalyseWater(back).ph, measuredCold.ph, 1e-8);
}

// Runs `call`, which must raise a WaterError, and returns it.
template <class Call>
WaterError ErrorOf(Call&& call) {
  return Raised(std::forward<Call>(call), WaterError({}, "none"));
}

// An alkalinity in mmol/L (meq/L) is the same water as in mg/L as CaCO3,
// 50.04555 mg a millimole.
TEST(WaterAnalysis, AlkalinityInMillimolesIsTheSameWater) {
  WaterAnalysis inMillimoles = kHardWater;
  inMillimoles.alkalinity = kHardWater.alkalinity / 50.04555;
  inMillimoles.alkalinityUnit = AlkalinityUnit::MillimolesPerLitre;
  const AnalysisResult a = AnalyseWater(kHardWater);
  const AnalysisResult b = AnalyseWater(inMillimoles);
  EXPECT_NEAR(b.molalities.alkalinity, a.molalities.alkalinity, 1e-15);
  EXPECT_NEAR(b.molalities.waterFraction, a.molalities.waterFraction, 1e-15);
  EXPECT_NEAR(b.closedCcpp.mol, a.closedCcpp.mol, 1e-13);
}

// Reported, never adjusted, unless asked: then sodium or chloride takes the
// imbalance, and the rest of the water is what the balanced water is.
TEST(WaterAnalysis, ChargeIsBalancedOnlyWhenAsked) {
  const AnalysisResult asReported = AnalyseWater(kHardWater);
  ASSERT_GT(std::abs(asReported.chargeImbalancePercent), 1);
  for (const ChargeBalanceOn on : {ChargeBalanceOn::Sodium, ChargeBalanceOn::Chloride}) {
    WaterAnalysis analysis = kHardWater;
    analysis.balanceOn = on;
    const AnalysisResult balanced = AnalyseWater(analysis);
    EXPECT_NEAR(balanced.chargeImbalance, 0, 1e-15);
    EXPECT_NEAR(balanced.chargeImbalancePercent, 0, 1e-10);
    const double sodium = balanced.species.molality[SpeciesIndex("Na+")];
    const double chloride = balanced.species.molality[SpeciesIndex("Cl-")];
    const double sodiumAsReported = asReported.species.molality[SpeciesIndex("Na+")];
    const double chlorideAsReported = asReported.species.molality[SpeciesIndex("Cl-")];
    if (on == ChargeBalanceOn::Sodium) {
      EXPECT_LT(sodium, sodiumAsReported - 0.5 * asReported.chargeImbalance);
      EXPECT_NEAR(chloride, chlorideAsReported, 1e-6 * chlorideAsReported);
    } else {
      EXPECT_GT(chloride, chlorideAsReported + 0.5 * asReported.chargeImbalance);
    }
  }
  WaterAnalysis tooLittleSodium = kHardWater;
  tooLittleSodium.sodium = 1;
  tooLittleSodium.calcium = 200;  // 4 meq/L more than the anions balance
  tooLittleSodium.balanceOn = ChargeBalanceOn::Sodium;
  const WaterError error = ErrorOf([&] { AnalyseWater(tooLittleSodium); });
  EXPECT_EQ(error.Reason().code, WaterReasonCode::AmountNegative);
  EXPECT_EQ(error.Reason().amount, AmountInput::BalancingSodium);
  EXPECT_NE(std::string(error.what()).find("sodium"), std::string::npos) << error.what();
}

// What a chemist would refuse, with the quantity and the limit named, never
// a number and never "did not converge".
TEST(WaterAnalysis, RefusesWaterThatCannotBeNamingTheQuantity) {
  const double nan = std::nan("");
  struct Case {
    const char* what;
    WaterAnalysis analysis;
    WaterReasonCode code;
    const char* named;
  };
  const auto with = [](auto change) {
    WaterAnalysis analysis = kHardWater;
    change(analysis);
    return analysis;
  };
  const std::vector<Case> cases = {
      {"negative magnesium", with([](auto& a) { a.magnesium = -1; }),
       WaterReasonCode::AmountNegative, "magnesium"},
      {"sulphate not a number", with([&](auto& a) { a.sulphate = nan; }),
       WaterReasonCode::AmountNegative, "sulphate"},
      {"no calcium", with([](auto& a) { a.calcium = 0; }), WaterReasonCode::AmountNotPositive,
       "calcium"},
      {"no alkalinity", with([](auto& a) { a.alkalinity = 0; }), WaterReasonCode::AmountNotPositive,
       "alkalinity"},
      {"pH 15", with([](auto& a) { a.ph = 15; }), WaterReasonCode::PhOutOfRange, "0 to 14"},
      {"hot", with([](auto& a) { a.temperatureC = 120; }), WaterReasonCode::TemperatureOutOfRange,
       "0 to 100"},
      {"pH measured hot", with([](auto& a) { a.phTemperatureC = 105; }),
       WaterReasonCode::TemperatureOutOfRange, "0 to 100"},
      // pH 3 with 150 mg/L alkalinity holds CO2 at some 270 atm.
      {"pH 3", with([](auto& a) { a.ph = 3; }), WaterReasonCode::AlkalinityAboveOneAtmosphere,
       "atm"},
      // Near 1 atm the solved water decides: about 2 atm at pH 5.
      {"pH 5", with([](auto& a) { a.ph = 5; }), WaterReasonCode::CarbonDioxideAtPh, "atm"},
      {"hydroxide alone", with([](auto& a) {
         a.ph = 12.5;
         a.alkalinity = 50;
       }),
       WaterReasonCode::AlkalinityLeavesNoCarbonate, "without carbonate"},
      {"brine", with([](auto& a) {
         a.sodium = 40000;
         a.chloride = 62000;
       }),
       WaterReasonCode::IonicStrengthAboveLimit, "ionic strength"},
      {"air above 1 atm", with([](auto& a) { a.openLogCarbonDioxidePressure = 0.5; }),
       WaterReasonCode::AirCarbonDioxideAboveLimit, "log pCO2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WaterError error = ErrorOf([&] { AnalyseWater(c.analysis); });
    EXPECT_EQ(error.Reason().code, c.code) << error.what();
    EXPECT_TRUE(error.IsRefusal());
    EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
  }
}

// A water without magnesium or sulphate has none of their species, and the
// minerals that need them are infinitely undersaturated.
TEST(WaterAnalysis, AWaterWithoutMagnesiumOrSulphateHasNoneOfTheirSpecies) {
  WaterAnalysis analysis = kHardWater;
  analysis.magnesium = 0;
  analysis.sulphate = 0;
  const AnalysisResult r = AnalyseWater(analysis);
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    SCOPED_TRACE(std::string(kSpecies[i].formula));
    const Composition& composition = kFormedSpecies[i].composition;
    const bool magnesiumOrSulphate =
        composition[ComponentIndex("Mg+2")] != 0 || composition[ComponentIndex("SO4-2")] != 0;
    if (magnesiumOrSulphate) {
      EXPECT_EQ(r.species.molality[i], 0);
    } else {
      EXPECT_GT(r.species.molality[i], 0);
    }
  }
  EXPECT_EQ(r.saturationIndices[PhaseIndex("Dolomite")], -std::numeric_limits<double>::infinity());
  EXPECT_EQ(r.saturationIndices[PhaseIndex("Gypsum")], -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isfinite(r.saturationIndices[kCalcite]));
  EXPECT_TRUE(std::isfinite(r.closedCcpp.mol));
}

}  // namespace
}  // namespace dorvex::water
