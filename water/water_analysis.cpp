/*
 * Converts a laboratory analysis in mg/L into molalities, solves the water, and describes it.
 * SolveAnalysis first checks the inputs and converts them with MolalitiesOf. It then solves at the
 * measured pH using the constants of the pH-measurement temperature, checks ionic strength, CO2
 * pressure and the balancing ion, and re-solves closed at the analysis temperature when the two
 * temperatures differ. DescribeWater adds saturation indices, the species distribution, scaling
 * indices and the calcite precipitation potential both closed and open to air, and throws
 * WaterError where a result leaves the model. AnalysisOf runs MolalitiesOf's conversion the other
 * way, and kReportedIons is the single table every conversion loops over.
 */
#include "water/water_analysis.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "water/activity_model.h"
#include "water/ccpp.h"
#include "water/ln10.h"
#include "water/reaction_network.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

// An ion as a laboratory reports it, in mg/L of the form it names, and
// where each of a water's descriptions keeps it: one record per ion, read by
// every conversion between mg/L and mol/kgw.
struct ReportedIon {
  // phreeqc.dat's gram-formula weight of the form reported, g/mol (not
  // IUPAC's: the molalities are to be those PHREEQC works with).
  double gramsPerMol = 0;
  // Member pointers let one loop reach the same ion in the analysis, the molalities and the
  // totals; input names that ion when a check refuses it.
  double WaterAnalysis::*milligramsPerLitre = nullptr;
  double AnalysedMolalities::*molality = nullptr;
  double WaterTotals::*total = nullptr;
  AmountInput input = AmountInput::Calcium;
};

// In the order every sum over them runs. Sulphate as SO4, nitrate as NO3 (O 16).
constexpr std::array<ReportedIon, 7> kReportedIons = {{
    {40.08, &WaterAnalysis::calcium, &AnalysedMolalities::calcium, &WaterTotals::calcium,
     AmountInput::Calcium},
    {24.312, &WaterAnalysis::magnesium, &AnalysedMolalities::magnesium, &WaterTotals::magnesium,
     AmountInput::Magnesium},
    {22.9898, &WaterAnalysis::sodium, &AnalysedMolalities::sodium, &WaterTotals::sodium,
     AmountInput::Sodium},
    {39.102, &WaterAnalysis::potassium, &AnalysedMolalities::potassium, &WaterTotals::potassium,
     AmountInput::Potassium},
    {35.453, &WaterAnalysis::chloride, &AnalysedMolalities::chloride, &WaterTotals::chloride,
     AmountInput::Chloride},
    {32.064 + 4 * 16, &WaterAnalysis::sulphate, &AnalysedMolalities::sulphate,
     &WaterTotals::sulphate, AmountInput::Sulphate},
    {14.0067 + 3 * 16, &WaterAnalysis::nitrate, &AnalysedMolalities::nitrate, &WaterTotals::nitrate,
     AmountInput::Nitrate},
}};

// Picked out by place in kReportedIons, so reordering the table changes which ions these two name.
constexpr const ReportedIon& kCalcium = kReportedIons[0];
constexpr const ReportedIon& kMagnesium = kReportedIons[1];
// Alkalinity as CaCO3: half of phreeqc.dat's CaCO3, g per equivalent.
constexpr double kAlkalinityGramsPerEquivalent = (40.08 + 12.0111 + 3 * 16) / 2;
// The solute mass PHREEQC counts for the H+ and OH- of the pH entered, with
// pKw 14 at every temperature.
constexpr double kHydrogenGrams = 1.008;
// The OH- term uses 10^(pH−14): at pH 8 the solutes count 10⁻⁸·1.008 g for H+ and 10⁻⁶·17.008 ≈
// 1.7·10⁻⁵ g for OH-.
constexpr double kHydroxideGrams = 17.008;
constexpr double kWaterIonProductPk = 14;

// Multiplies by about 50.05 g per equivalent: an entry of 2 becomes 100.09 mg/L as CaCO3.
double AlkalinityMgAsCalciumCarbonate(const WaterAnalysis& analysis) {
  return analysis.alkalinityUnit == AlkalinityUnit::MillimolesPerLitre
             ? analysis.alkalinity * kAlkalinityGramsPerEquivalent
             : analysis.alkalinity;
}

void RequireAnalysis(const WaterAnalysis& analysis) {
  RequirePh(analysis.ph);
  for (const ReportedIon& ion : kReportedIons) {
    // Calcium is skipped here because the stricter positive check below covers it.
    if (&ion != &kCalcium) RequireNotNegative(ion.input, analysis.*ion.milligramsPerLitre);
  }
  // Without either there is no calcite to be saturated with.
  RequirePositive(AmountInput::Calcium, analysis.calcium);
  RequirePositive(AmountInput::Alkalinity, analysis.alkalinity);
  // Written as a negated ≤ so that a NaN pressure is refused as well.
  if (!(analysis.openLogCarbonDioxidePressure <= kMaxLogCarbonDioxidePressure)) {
    throw WaterError({.code = WaterReasonCode::AirCarbonDioxideAboveLimit,
                      .value = analysis.openLogCarbonDioxidePressure,
                      .limit = kMaxLogCarbonDioxidePressure},
                     "the log pCO2 of the air must be at most " +
                         NumberText(kMaxLogCarbonDioxidePressure) + " (1 atm), not " +
                         NumberText(analysis.openLogCarbonDioxidePressure));
  }
}

// Only the ions of the table are copied; members of WaterTotals that it does not name keep their
// initial values.
WaterTotals TotalsOf(const AnalysedMolalities& m) {
  WaterTotals totals{};
  for (const ReportedIon& ion : kReportedIons) totals.*ion.total = m.*ion.molality;
  return totals;
}

// The refusal of a water whose solve failed, where it lies outside the model.
[[noreturn]] void RefuseUnsolved(const WaterTotals& t, double ph) {
  // The ionic strength of the totals is checked first, so a water outside the model is refused as
  // such; only if that check passes is the failure reported as non-convergence.
  RequireIonicStrength(IonicStrengthOfTotals(t), ph);
  ThrowNotConverged(ph);
}

// 100·Σzm / Σ|z|m: cations of 0.010 eq and anions of 0.009 eq give 100·0.001/0.019 ≈ 5.3 %.
double ChargeImbalancePercent(const SpeciesDistribution& species) {
  double signedSum = 0;
  double absoluteSum = 0;
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    signedSum += kSpecies[i].charge * species.molality[i];
    absoluteSum += std::abs(kSpecies[i].charge) * species.molality[i];
  }
  return 100 * signedSum / absoluteSum;
}

// The reaction of a water of `massOfWater` kg, as amounts in the system that
// started with 1 kg.
CcppOutcome OutcomeOf(const ReactedWater& reacted, double massOfWater) {
  // Amounts and the mass of water scale with massOfWater; pH and ionic strength are intensive and
  // pass through unscaled.
  const double mol = massOfWater * reacted.calcitePrecipitated;
  return {.mol = mol,
          .milligramsPerLitreAsCalciumCarbonate = mol * kCalciumCarbonateMgPerMol,
          .phAtEquilibrium = reacted.water.ph,
          .ionicStrength = reacted.water.sums.ionicStrength.value,
          .massOfWater = massOfWater * reacted.massOfWater,
          .carbonDioxideLost = massOfWater * reacted.carbonDioxideLost};
}

}  // namespace

AnalysedMolalities MolalitiesOf(const WaterAnalysis& analysis) {
  const double alkalinity = AlkalinityMgAsCalciumCarbonate(analysis);
  // g of solute per kg of solution, every number entered in mg/L counting,
  // the alkalinity as CaCO3 among them, as PHREEQC counts it.
  double milligrams = 0;
  for (const ReportedIon& ion : kReportedIons) milligrams += analysis.*ion.milligramsPerLitre;
  // One litre is counted as one kilogram of solution, so solutes is in g per kg of solution and W
  // = 1 − 10⁻³·solutes is the kg of water in it.
  const double solutes = (milligrams + alkalinity) / 1000 +
                         std::pow(10.0, -analysis.ph) * kHydrogenGrams +
                         std::pow(10.0, analysis.ph - kWaterIonProductPk) * kHydroxideGrams;
  const double water = 1 - 1e-3 * solutes;
  const auto molal = [&](double milligramsPerLitre, double grams) {
    // mg/L → g → mol per kg of solution → mol per kg of water: 40.08 mg/L of Ca with W = 0.999
    // gives 1/0.999 ≈ 1.001 mmol/kgw.
    return milligramsPerLitre / 1000 / grams / water;
  };
  AnalysedMolalities molalities{.alkalinity = molal(alkalinity, kAlkalinityGramsPerEquivalent),
                                .waterFraction = water};
  for (const ReportedIon& ion : kReportedIons) {
    molalities.*ion.molality = molal(analysis.*ion.milligramsPerLitre, ion.gramsPerMol);
  }
  return molalities;
}

WaterAnalysis AnalysisOf(const WaterTotals& totals, double alkalinity, double ph,
                         double temperatureC) {
  // The mg/L are m·g·1000·W, and W = 1 − 10⁻³·S counts them: W·(1 + 10⁻³·A)
  // = 1 − 10⁻³·B, A the g of solute per kg of water, B the H+ and OH- terms.
  double grams = 0;
  for (const ReportedIon& ion : kReportedIons) grams += totals.*ion.total * ion.gramsPerMol;
  grams += alkalinity * kAlkalinityGramsPerEquivalent;
  const double hydrogenTerms = std::pow(10.0, -ph) * kHydrogenGrams +
                               std::pow(10.0, ph - kWaterIonProductPk) * kHydroxideGrams;
  // With this W, feeding the result back to MolalitiesOf, with the alkalinity read as mg/L as
  // CaCO3, recomputes the same W and so returns these totals and this alkalinity.
  const double water = (1 - 1e-3 * hydrogenTerms) / (1 + 1e-3 * grams);
  const auto milligrams = [&](double molality, double grams) {
    return molality * grams * 1000 * water;
  };
  WaterAnalysis analysis{.temperatureC = temperatureC,
                         .ph = ph,
                         .alkalinity = milligrams(alkalinity, kAlkalinityGramsPerEquivalent)};
  for (const ReportedIon& ion : kReportedIons) {
    analysis.*ion.milligramsPerLitre = milligrams(totals.*ion.total, ion.gramsPerMol);
  }
  return analysis;
}

double HardnessAsCalciumCarbonate(const WaterAnalysis& analysis) {
  // mmol/L of Ca and Mg, times 2 equivalents per mole, times 50.05 g per equivalent: 40.08 mg/L of
  // calcium alone gives 100.09 mg/L as CaCO3.
  return (analysis.calcium / kCalcium.gramsPerMol + analysis.magnesium / kMagnesium.gramsPerMol) *
         2 * kAlkalinityGramsPerEquivalent;
}

AnalysisResult DescribeWater(const WaterConstants& constants, const SolvedWater& water,
                             double massOfWater, double openLogCarbonDioxidePressure,
                             WithoutSaturationPh withoutSaturationPh) {
  AnalysisResult result{.ph = water.ph,
                        .totalCarbon = water.totals.carbon,
                        .ionicStrength = water.sums.ionicStrength.value,
                        .waterActivity = water.sums.water.value,
                        .chargeImbalance = water.totals.chargeImbalance,
                        .saturationIndices = SaturationIndicesOf(constants, water.state),
                        .species = DistributeAnalysed(water.state, constants)};
  // Taken from the distribution of every species rather than from water.totals.chargeImbalance, as
  // a percentage of all the charge present.
  result.chargeImbalancePercent = ChargeImbalancePercent(result.species);

  if (const std::optional<ScalingIndices> scaling = ScalingIndicesOf(constants, water)) {
    result.scaling = *scaling;
  } else if (withoutSaturationPh == WithoutSaturationPh::Refuse) {
    throw WaterError({.code = WaterReasonCode::NoSaturationPh, .ph = water.ph},
                     "no pH saturates the water with calcite while its calcium and alkalinity "
                     "stay as they are");
  } else {
    constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
    result.scaling = {kUndefined, kUndefined, kUndefined};
  }

  ReactedWater closed;
  // Closed to gas: calcite alone is brought to equilibrium, and the CO2 pressure that results must
  // still be within the model's limit.
  if (!EquilibrateWithCalcite(constants, water, closed)) ThrowNotConverged(water.ph);
  RequireCarbonDioxidePressure(
      LogCarbonDioxidePressure(constants, closed.water), "at equilibrium with calcite the water",
      {.code = WaterReasonCode::CarbonDioxideAtCalciteEquilibrium, .ph = closed.water.ph});
  RequireIonicStrength(closed.water.sums.ionicStrength.value, closed.water.ph);
  result.closedCcpp = OutcomeOf(closed, massOfWater);

  ReactedWater open;
  // Open to air at the given log pCO2, which RequireAnalysis has already capped at 1 atm.
  if (!EquilibrateWithCalciteAndGas(constants, water, openLogCarbonDioxidePressure, open)) {
    ThrowNotConverged(water.ph);
  }
  RequireIonicStrength(open.water.sums.ionicStrength.value, open.water.ph);
  result.openCcpp = OutcomeOf(open, massOfWater);
  return result;
}

SolvedAnalysis SolveAnalysis(const WaterAnalysis& analysis) {
  RequireAnalysis(analysis);
  const WaterConstants constants = ConstantsAt(analysis.temperatureC);
  // pH is measured at phTemperatureC when one is given, so the solve at that pH must use constants
  // at that temperature and not at the analysis temperature.
  const WaterConstants measuredAt =
      ConstantsAt(analysis.phTemperatureC.value_or(analysis.temperatureC));
  const AnalysedMolalities molalities = MolalitiesOf(analysis);
  const WaterTotals totals = TotalsOf(molalities);
  const double ph = analysis.ph;
  // Refuses an alkalinity these totals cannot carry at this pH before any solve is attempted.
  RefuseImpossibleAlkalinity(measuredAt, totals, ph, molalities.alkalinity);

  SolvedWater measured;
  if (!SolveAnalysedAtPh(measuredAt, totals, ph, molalities.alkalinity, analysis.balanceOn,
                         measured)) {
    RefuseUnsolved(totals, ph);
  }
  RequireIonicStrength(measured.sums.ionicStrength.value, ph);
  RequireCarbonDioxidePressure(LogCarbonDioxidePressure(measuredAt, measured),
                               "at pH " + PhText(ph) + " the water",
                               {.code = WaterReasonCode::CarbonDioxideAtPh, .ph = ph});
  // The solve adjusts the balancing ion to close the charge balance, which can drive it below
  // zero; such a water is refused.
  if (analysis.balanceOn == ChargeBalanceOn::Sodium) {
    RequireNotNegative(AmountInput::BalancingSodium, measured.totals.sodium);
  } else if (analysis.balanceOn == ChargeBalanceOn::Chloride) {
    RequireNotNegative(AmountInput::BalancingChloride, measured.totals.chloride);
  }

  SolvedWater water = measured;
  // The totals and masters solved at the measurement temperature are carried to the analysis
  // temperature with the water kept closed, so its pH shifts. When the temperatures match, the
  // measured water is used as it stands.
  if (analysis.phTemperatureC && *analysis.phTemperatureC != analysis.temperatureC &&
      !SolveAnalysedClosed(constants, measured.totals, measured.masters, water)) {
    ThrowNotConverged(ph);
  }
  RequireIonicStrength(water.sums.ionicStrength.value, water.ph);

  RequireCarbonDioxidePressure(LogCarbonDioxidePressure(constants, water),
                               "at " + NumberText(analysis.temperatureC) + " °C the water",
                               {.code = WaterReasonCode::CarbonDioxideAtTemperature,
                                .value = analysis.temperatureC,
                                .ph = water.ph});
  // The constants are those of the analysis temperature, which is what DescribeWater must use.
  return {.constants = constants, .molalities = molalities, .water = water};
}

AnalysisResult AnalyseWater(const WaterAnalysis& analysis) {
  const SolvedAnalysis solved = SolveAnalysis(analysis);
  // A mass of 1 kg makes the CCPP amounts those of one kilogram of water.
  AnalysisResult result =
      DescribeWater(solved.constants, solved.water, 1, analysis.openLogCarbonDioxidePressure,
                    WithoutSaturationPh::Refuse);
  result.molalities = solved.molalities;
  return result;
}

}  // namespace dorvex::water
