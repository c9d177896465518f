// Dosing a chemical into a water, against the 44 cases PHREEQC 3.8.9 dosed
// with phreeqc.dat: to a pH with calcite kept in solution, to a pH with
// calcite precipitating (softening), and to saturation with calcite; then
// the closed CCPP of the dosed water. The worst deviation of each quantity
// is printed, so that a change that creeps towards a tolerance shows
// before it crosses it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/raised.h"
#include "tests/water/reference_table.h"
#include "water/dosing.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

using testing::ReadReferenceTable;
using testing::ReadReferenceTexts;
using testing::ReferenceCell;
using testing::Worst;

constexpr double kRelative = 1e-4;
constexpr double kAmountAbsolute = 1e-8;  // mol/kgw
constexpr const char* kTable = "dosing_reference.csv";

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

struct DosingCase {
  std::string id;
  ReferenceCell cell;
  DosingRequest request;
};

std::vector<DosingCase> ReferenceCases() {
  const std::vector<ReferenceCell> cells = ReadReferenceTable(kTable);
  const std::vector<std::string> ids = ReadReferenceTexts(kTable, "case");
  const std::vector<std::string> chemicals = ReadReferenceTexts(kTable, "chemical");
  const std::vector<std::string> modes = ReadReferenceTexts(kTable, "mode");
  std::vector<DosingCase> cases;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::optional<DosingChemical> chemical = ChemicalNamed(chemicals[i]);
    if (!chemical) throw std::runtime_error("unknown chemical " + chemicals[i]);
    DosingRequest request{.analysis = AnalysisOf(cells[i]), .chemical = *chemical};
    request.target = {modes[i] == "SI0" ? DosingGoal::CalciteSaturationIndex : DosingGoal::Ph,
                      cells[i].at("target")};
    request.softening = modes[i] == "pH_prec";
    cases.push_back({ids[i], cells[i], request});
  }
  return cases;
}

// Within kRelative of PHREEQC's, and kAmountAbsolute besides for an amount
// that may be zero (a CCPP left at saturation is PHREEQC's rounding, 1e-15).
bool Agrees(double actual, double expected, double absolute) {
  return std::abs(actual - expected) <= absolute + kRelative * std::abs(expected);
}

TEST(DosingReference, EveryCaseIsPhreeqcs) {
  const std::vector<DosingCase> cases = ReferenceCases();
  ASSERT_EQ(cases.size(), 44u);
  Worst dose("dose (relative)");
  Worst ph("pH after dosing (relative)");
  Worst ccpp("closed CCPP of the dosed water (mol/kgw)");
  Worst precipitated("calcite precipitated (mol/kgw)");
  Worst mass("mass of water (kg)");
  for (const DosingCase& c : cases) {
    SCOPED_TRACE(c.id);
    const ReferenceCell& cell = c.cell;
    const DosingResult result = DoseWater(c.request);
    const double ccppMol = result.water.analysis.closedCcpp.mol;
    const std::vector<std::tuple<const char*, double, double, Worst*>> figures = {
        {"dose_mol", result.dose, kAmountAbsolute, &dose},
        {"pH_dosed", result.water.analysis.ph, 0, &ph},
        {"calcite_prec_mol", result.calcitePrecipitated, kAmountAbsolute, &precipitated},
        {"ccpp_closed_mol", ccppMol, kAmountAbsolute, &ccpp},
        {"mass_w_dosed", result.water.massOfWater, 0, &mass},
    };
    for (const auto& [column, actual, absolute, worst] : figures) {
      const double expected = cell.at(column);
      worst->Note(std::abs(actual - expected) / (absolute + std::abs(expected)), c.id);
      EXPECT_TRUE(Agrees(actual, expected, absolute))
          << column << ": " << actual << ", PHREEQC " << expected;
    }
    EXPECT_NEAR(result.doseMilligramsPerLitre, cell.at("dose_mg_per_L"),
                kRelative * cell.at("dose_mg_per_L"));
    EXPECT_NEAR(result.water.analysis.saturationIndices[kCalcite], cell.at("SI_dosed"), 1e-4);
    EXPECT_TRUE(Agrees(result.water.totals.calcium, cell.at("Ca_dosed"), 0));
    EXPECT_TRUE(Agrees(result.water.alkalinity, cell.at("alk_dosed_eq"), 0));
    EXPECT_TRUE(Agrees(result.water.totals.carbon, cell.at("C4_dosed"), 0));
    EXPECT_TRUE(Agrees(result.water.analysis.ionicStrength, cell.at("mu_dosed"), 0));
    EXPECT_NEAR(result.water.analysis.closedCcpp.phAtEquilibrium, cell.at("pH_eq_closed"),
                kRelative * cell.at("pH_eq_closed"));
  }
}

// Every chemical into every one of PHREEQC's forty analysed waters, to a
// pH either way, to saturation and to a CCPP: each request gives a dose
// that meets its target or a refusal that says why, never a solve that
// fails.
TEST(Dosing, EveryWaterEveryChemicalAnswers) {
  const std::vector<ReferenceCell> waters = ReadReferenceTable("analysis_reference.csv");
  ASSERT_EQ(waters.size(), 40u);
  const std::vector<DosingTarget> targets = {{DosingGoal::Ph, 5.5},
                                             {DosingGoal::Ph, 9.5},
                                             {DosingGoal::CalciteSaturationIndex, 0},
                                             {DosingGoal::ClosedCcpp, 5}};
  int doses = 0;
  for (std::size_t w = 0; w < waters.size(); ++w) {
    for (const ChemicalFormula& formula : kChemicals) {
      for (const DosingTarget& target : targets) {
        for (const bool softening : {false, true}) {
          if (softening && target.goal != DosingGoal::Ph) continue;
          SCOPED_TRACE("V" + std::to_string(w + 1) + " " + std::string(formula.name) + " to " +
                       std::to_string(target.value) + (softening ? ", softening" : ""));
          const DosingRequest request{.analysis = AnalysisOf(waters[w]),
                                      .chemical = formula.chemical,
                                      .target = target,
                                      .softening = softening};
          try {
            const DosingResult result = DoseWater(request);
            ++doses;
            EXPECT_GE(result.dose, 0);
            const AnalysisResult& after = result.water.analysis;
            const double reached = target.goal == DosingGoal::Ph ? after.ph
                                   : target.goal == DosingGoal::ClosedCcpp
                                       ? after.closedCcpp.milligramsPerLitreAsCalciumCarbonate
                                       : after.saturationIndices[kCalcite];
            EXPECT_NEAR(reached, target.value, 1e-6 * std::abs(target.value) + 1e-9);
          } catch (const WaterError& error) {
            EXPECT_TRUE(error.IsRefusal()) << error.what();
          }
        }
      }
    }
  }
  // Most requests have a dose: the refusals are the exceptions.
  EXPECT_GT(doses, 500);
}

// A soft, aggressive water: caustic soda to a CCPP of 3 mg/L as CaCO3, as a
// utility conditions such water against corrosion. The water the dose makes,
// described as any water is, has that CCPP.
const WaterAnalysis kSoftWater{
    .temperatureC = 15, .ph = 6.8, .calcium = 8, .magnesium = 2, .alkalinity = 15};

TEST(Dosing, CausticSodaToAClosedCcppOfThreeMilligrams) {
  const DosingResult result = DoseWater({.analysis = kSoftWater,
                                         .chemical = DosingChemical::SodiumHydroxide,
                                         .target = {DosingGoal::ClosedCcpp, 3}});
  EXPECT_GT(result.dose, 0);
  EXPECT_NEAR(result.water.analysis.closedCcpp.milligramsPerLitreAsCalciumCarbonate, 3, 1e-6);
  EXPECT_GT(result.water.analysis.ph, kSoftWater.ph);
  // The dosed water reported as a laboratory would report it, and analysed
  // afresh: the same CCPP (per kg of that water, so times its mass).
  const DosedWater& dosed = result.water;
  const WaterAnalysis reported =
      AnalysisOf(dosed.totals, dosed.alkalinity, dosed.analysis.ph, kSoftWater.temperatureC);
  const AnalysisResult analysed = AnalyseWater(reported);
  EXPECT_NEAR(analysed.closedCcpp.milligramsPerLitreAsCalciumCarbonate * dosed.massOfWater, 3,
              1e-6);
}

// AnalysisOf is MolalitiesOf's inverse: a water's totals, reported in mg/L
// and read back, are those totals again, the water fraction included.
TEST(Dosing, AWaterReportedInMilligramsReadsBackAsItsTotals) {
  const WaterAnalysis brackish{.temperatureC = 25,
                               .ph = 8.1,
                               .calcium = 400,
                               .magnesium = 1200,
                               .sodium = 2000,
                               .potassium = 100,
                               .chloride = 3500,
                               .sulphate = 900,
                               .nitrate = 5,
                               .alkalinity = 150};
  for (const WaterAnalysis& analysis : {kSoftWater, brackish}) {
    const AnalysedMolalities m = MolalitiesOf(analysis);
    const WaterTotals totals{.calcium = m.calcium,
                             .magnesium = m.magnesium,
                             .sodium = m.sodium,
                             .potassium = m.potassium,
                             .chloride = m.chloride,
                             .sulphate = m.sulphate,
                             .nitrate = m.nitrate};
    const WaterAnalysis again =
        AnalysisOf(totals, m.alkalinity, analysis.ph, analysis.temperatureC);
    for (const auto& [actual, expected] : {std::pair{again.calcium, analysis.calcium},
                                           {again.magnesium, analysis.magnesium},
                                           {again.sodium, analysis.sodium},
                                           {again.potassium, analysis.potassium},
                                           {again.chloride, analysis.chloride},
                                           {again.sulphate, analysis.sulphate},
                                           {again.nitrate, analysis.nitrate},
                                           {again.alkalinity, analysis.alkalinity}}) {
      EXPECT_NEAR(actual, expected, 1e-12 * expected);
    }
  }
}

// Runs `call`, which must raise a WaterError, and returns it.
template <class Call>
WaterError RefusalOf(Call&& call) {
  return Raised(std::forward<Call>(call), WaterError({}, "none"));
}

// The dosed water is written on the basis its analysis was typed in: a dose
// of nothing (a pH target the water already has) gives back the calcium,
// magnesium and alkalinity typed, and the hardness they make, however much
// salt the water holds.
TEST(Dosing, ADoseOfNothingGivesBackTheFiguresTyped) {
  const WaterAnalysis brackish{.temperatureC = 25,
                               .ph = 7.8,
                               .calcium = 180,
                               .magnesium = 60,
                               .sodium = 9000,
                               .chloride = 14000,
                               .sulphate = 1500,
                               .alkalinity = 260};
  WaterAnalysis measuredCold = kSoftWater;
  measuredCold.temperatureC = 45;
  measuredCold.phTemperatureC = 10;
  for (const WaterAnalysis& analysis : {kSoftWater, brackish, measuredCold}) {
    SCOPED_TRACE(std::to_string(analysis.calcium) + " mg/L Ca at " +
                 std::to_string(analysis.temperatureC) + " °C");
    const double ph = AnalyseWater(analysis).ph;
    const DosingResult result = DoseWater({.analysis = analysis,
                                           .chemical = DosingChemical::SodiumHydroxide,
                                           .target = {DosingGoal::Ph, ph}});
    ASSERT_EQ(result.dose, 0);
    const WaterAnalysis& after = result.water.reported;
    for (const auto& [actual, typed] :
         {std::pair{after.calcium, analysis.calcium},
          {after.magnesium, analysis.magnesium},
          {after.alkalinity, analysis.alkalinity},
          {HardnessAsCalciumCarbonate(after), HardnessAsCalciumCarbonate(analysis)}}) {
      EXPECT_NEAR(actual, typed, 1e-9 * typed);
    }
  }
}

// Which way a chemical moves the water is the solve's to find: sodium
// bicarbonate raises the pH of an acid water and lowers that of an
// alkaline one, and is refused only where its own pH lies the other way.
TEST(Dosing, SodiumBicarbonateMovesThePhEitherWay) {
  WaterAnalysis alkaline = kSoftWater;
  alkaline.ph = 9.8;
  for (const auto& [analysis, target] : {std::pair{kSoftWater, 7.5}, {alkaline, 9.2}}) {
    SCOPED_TRACE("from pH " + std::to_string(analysis.ph));
    const DosingResult result = DoseWater({.analysis = analysis,
                                           .chemical = DosingChemical::SodiumBicarbonate,
                                           .target = {DosingGoal::Ph, target}});
    EXPECT_GT(result.dose, 0);
    EXPECT_NEAR(result.water.analysis.ph, target, 1e-6 * target);
  }
  const WaterError refusal = RefusalOf([&] {
    DoseWater({.analysis = alkaline,
               .chemical = DosingChemical::SodiumBicarbonate,
               .target = {DosingGoal::Ph, 10.5}});
  });
  EXPECT_EQ(refusal.Reason().code, WaterReasonCode::ChemicalMovesAway);
  EXPECT_NE(std::string(refusal.what()).find("NaHCO3 lowers the pH"), std::string::npos)
      << refusal.what();
}

// CO2 into a warm water whose little alkalinity is largely hydroxide turns
// that hydroxide into carbonate before it acidifies the water: its
// saturation index rises to zero on the way down in pH, a dose the search
// finds though CO2 lowers the pH.
TEST(Dosing, CarbonDioxideFirstRaisesAHydroxideWatersSaturation) {
  const WaterAnalysis hydroxide{.temperatureC = 56,
                                .ph = 9.04,
                                .calcium = 50.8,
                                .magnesium = 13.5,
                                .sodium = 43.1,
                                .potassium = 1.3,
                                .chloride = 14.9,
                                .sulphate = 21.2,
                                .nitrate = 43.1,
                                .alkalinity = 7.2};
  ASSERT_LT(AnalyseWater(hydroxide).saturationIndices[kCalcite], 0);
  const DosingResult result = DoseWater({.analysis = hydroxide,
                                         .chemical = DosingChemical::CarbonDioxide,
                                         .target = {DosingGoal::CalciteSaturationIndex, 0}});
  EXPECT_GT(result.dose, 0);
  EXPECT_NEAR(result.water.analysis.saturationIndices[kCalcite], 0, 1e-9);
  EXPECT_LT(result.water.analysis.ph, hydroxide.ph);
}

// A chemical may bring any component of the model: magnesium hydroxide its
// magnesium, every mole of it kept in the water dosed.
TEST(Dosing, MagnesiumHydroxideBringsItsMagnesium) {
  const DosingResult result = DoseWater({.analysis = kSoftWater,
                                         .chemical = DosingChemical::MagnesiumHydroxide,
                                         .target = {DosingGoal::Ph, 8.5}});
  ASSERT_GT(result.dose, 0);
  const double before = MolalitiesOf(kSoftWater).magnesium;
  EXPECT_NEAR(result.water.totals.magnesium * result.water.massOfWater, before + result.dose,
              1e-12 * (before + result.dose));
  EXPECT_GT(result.water.reported.magnesium, kSoftWater.magnesium);
  // The calcium is the water's as before, but for the litre the dose's own
  // mass takes.
  EXPECT_NEAR(result.water.reported.calcium, kSoftWater.calcium, 1e-4 * kSoftWater.calcium);
}

// What no dose reaches is refused, the message naming the chemical, the
// target and what the chemical can reach.
TEST(Dosing, RefusesWhatNoDoseReaches) {
  struct Case {
    const char* what;
    DosingChemical chemical;
    DosingTarget target;
    WaterReasonCode code;
    std::vector<const char*> said;
  };
  const std::vector<Case> cases = {
      {"an acid to raise the pH",
       DosingChemical::HydrochloricAcid,
       {DosingGoal::Ph, 8.3},
       WaterReasonCode::ChemicalMovesAway,
       {"HCl lowers the pH", "from 6.8 up to 8.3"}},
      {"a base to lower the pH",
       DosingChemical::SodiumHydroxide,
       {DosingGoal::Ph, 6},
       WaterReasonCode::ChemicalMovesAway,
       {"NaOH raises the pH", "down to 6"}},
      {"CO2 to a pH only an acid gives",
       DosingChemical::CarbonDioxide,
       {DosingGoal::Ph, 3.5},
       WaterReasonCode::TargetBeyondOneAtmosphere,
       {"CO2 cannot bring the pH to 3.5", "1 atm"}},
      {"soda ash to a pH only a strong base gives",
       DosingChemical::SodiumCarbonate,
       {DosingGoal::Ph, 12.5},
       WaterReasonCode::TargetBeyondIonicStrength,
       {"Na2CO3 cannot bring the pH to 12.5", "ionic strength"}},
      // The CCPP rises with NaOH until the water's calcium runs short, and
      // falls again towards the limit of ionic strength.
      {"a CCPP above what the water's calcium allows",
       DosingChemical::SodiumHydroxide,
       {DosingGoal::ClosedCcpp, 50},
       WaterReasonCode::TargetOutOfReach,
       {"NaOH cannot bring the closed CCPP to 50 mg/L as CaCO3", "it comes nearest at",
        "where it reaches"}},
      {"an aggressive water's saturation lowered further",
       DosingChemical::CarbonDioxide,
       {DosingGoal::CalciteSaturationIndex, 0},
       WaterReasonCode::ChemicalMovesAway,
       {"CO2 lowers the saturation index of calcite"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WaterError refusal = RefusalOf(
        [&] { DoseWater({.analysis = kSoftWater, .chemical = c.chemical, .target = c.target}); });
    const WaterReason& reason = refusal.Reason();
    EXPECT_EQ(reason.code, c.code);
    EXPECT_TRUE(refusal.IsRefusal());
    EXPECT_EQ(reason.chemical, c.chemical);
    EXPECT_EQ(reason.goal, c.target.goal);
    EXPECT_EQ(reason.value, c.target.value);
    EXPECT_TRUE(reason.reached.has_value());
    EXPECT_EQ(reason.mostDose.has_value(), c.code != WaterReasonCode::ChemicalMovesAway);
    for (const char* said : c.said) {
      EXPECT_NE(std::string(refusal.what()).find(said), std::string::npos) << refusal.what();
    }
  }
}

// The product as delivered: a 50 % caustic soda takes twice the pure
// chemical's mass; lime softening leaves its calcite as sludge.
TEST(Dosing, DeliveredProductAndSludge) {
  const WaterAnalysis hard{.temperatureC = 12,
                           .ph = 7.2,
                           .calcium = 150,
                           .magnesium = 40,
                           .sodium = 20,
                           .potassium = 4,
                           .chloride = 93.1,
                           .sulphate = 150,
                           .nitrate = 15,
                           .alkalinity = 300};
  const DosingResult result =
      DoseWater({.analysis = hard,
                 .chemical = DosingChemical::CalciumHydroxide,
                 .target = {DosingGoal::Ph, 10.3},
                 .softening = true,
                 .delivery = DosingDelivery{.flowCubicMetresPerHour = 100, .strengthPercent = 50}});
  ASSERT_TRUE(result.delivery);
  // mg/L is g/m³: 100 m³/h of it is 0.1 kg/h per mg/L of pure lime.
  EXPECT_NEAR(result.delivery->productKilogramsPerHour, result.doseMilligramsPerLitre * 0.2, 1e-9);
  EXPECT_NEAR(result.delivery->productKilogramsPerDay,
              24 * result.delivery->productKilogramsPerHour, 1e-9);
  EXPECT_NEAR(result.delivery->sludgeKilogramsPerDay,
              CalciteMilligramsPerLitre(result.calcitePrecipitated) * 0.1 * 24, 1e-9);
  EXPECT_GT(result.delivery->sludgeKilogramsPerDay, 100);
}

TEST(Dosing, SofteningHoldsAPhTarget) {
  const WaterError refusal = RefusalOf([] {
    DoseWater({.analysis = kSoftWater,
               .chemical = DosingChemical::CalciumHydroxide,
               .target = {DosingGoal::CalciteSaturationIndex, 0},
               .softening = true});
  });
  EXPECT_EQ(refusal.Reason().code, WaterReasonCode::SofteningWithoutPhTarget);
  EXPECT_EQ(refusal.Reason().goal, DosingGoal::CalciteSaturationIndex);
}

// The curve runs from the water as it is through the target and beyond:
// its first point is the undosed water, the pH rises with every dose of a
// base, and where it crosses the target the dose is the one DoseWater finds.
TEST(Dosing, TitrationCurvePassesThroughTheDose) {
  const DosingRequest request{.analysis = kSoftWater,
                              .chemical = DosingChemical::SodiumHydroxide,
                              .target = {DosingGoal::Ph, 8.5}};
  const DosingResult result = DoseWater(request);
  const std::vector<TitrationPoint> curve = TitrationCurve(request, 2 * result.dose, 201);
  ASSERT_EQ(curve.size(), 201u);
  EXPECT_EQ(curve.front().dose, 0);
  EXPECT_NEAR(curve.front().ph, kSoftWater.ph, 1e-9);
  EXPECT_NEAR(curve.back().dose, 2 * result.dose, 1e-18);
  for (std::size_t i = 1; i < curve.size(); ++i) EXPECT_GT(curve[i].ph, curve[i - 1].ph);
  EXPECT_NEAR(curve[100].ph, 8.5, 1e-9);
  EXPECT_NEAR(curve[100].ccppClosed,
              result.water.analysis.closedCcpp.milligramsPerLitreAsCalciumCarbonate, 1e-9);
}

}  // namespace
}  // namespace dorvex::water
