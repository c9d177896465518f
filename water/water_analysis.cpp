#include "water/water_analysis.h"

#include <cmath>
#include <string>

#include "water/activity_model.h"
#include "water/ccpp.h"
#include "water/ln10.h"
#include "water/reaction_network.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

// phreeqc.dat's gram-formula weights, g/mol (not IUPAC's: the molalities are
// to be those PHREEQC works with). Sulphate as SO4, nitrate as NO3 (O 16).
constexpr double kCalciumGrams = 40.08;
constexpr double kMagnesiumGrams = 24.312;
constexpr double kSodiumGrams = 22.9898;
constexpr double kPotassiumGrams = 39.102;
constexpr double kChlorideGrams = 35.453;
constexpr double kSulphateGrams = 32.064 + 4 * 16;
constexpr double kNitrateGrams = 14.0067 + 3 * 16;
// Alkalinity as CaCO3: half of phreeqc.dat's CaCO3, g per equivalent.
constexpr double kAlkalinityGramsPerEquivalent = (40.08 + 12.0111 + 3 * 16) / 2;
// The solute mass PHREEQC counts for the H+ and OH- of the pH entered, with
// pKw 14 at every temperature.
constexpr double kHydrogenGrams = 1.008;
constexpr double kHydroxideGrams = 17.008;
constexpr double kWaterIonProductPk = 14;

double AlkalinityMgAsCalciumCarbonate(const WaterAnalysis& analysis) {
  return analysis.alkalinityUnit == AlkalinityUnit::MillimolesPerLitre
             ? analysis.alkalinity * kAlkalinityGramsPerEquivalent
             : analysis.alkalinity;
}

void RequireAnalysis(const WaterAnalysis& analysis) {
  RequirePh(analysis.ph);
  RequireNotNegative("the magnesium (mg/L)", analysis.magnesium);
  RequireNotNegative("the sodium (mg/L)", analysis.sodium);
  RequireNotNegative("the potassium (mg/L)", analysis.potassium);
  RequireNotNegative("the chloride (mg/L)", analysis.chloride);
  RequireNotNegative("the sulphate (mg/L)", analysis.sulphate);
  RequireNotNegative("the nitrate (mg/L)", analysis.nitrate);
  // Without either there is no calcite to be saturated with.
  RequirePositive("the calcium (mg/L)", analysis.calcium);
  RequirePositive("the alkalinity", analysis.alkalinity);
  if (!(analysis.openLogCarbonDioxidePressure <= kMaxLogCarbonDioxidePressure)) {
    throw WaterError(WaterLimit::CarbonDioxidePressure,
                     "the log pCO2 of the air must be at most " +
                         NumberText(kMaxLogCarbonDioxidePressure) + " (1 atm), not " +
                         NumberText(analysis.openLogCarbonDioxidePressure));
  }
}

WaterTotals TotalsOf(const AnalysedMolalities& m) {
  return {.calcium = m.calcium,
          .magnesium = m.magnesium,
          .sodium = m.sodium,
          .potassium = m.potassium,
          .chloride = m.chloride,
          .sulphate = m.sulphate,
          .nitrate = m.nitrate};
}

// The alkalinity the water has without carbonate: its hydroxide and
// hydroxo pairs less its H+ and protonated anions, at the ionic strength of
// its totals. An alkalinity not above it leaves carbonate nothing.
double AlkalinityWithoutCarbonate(const WaterConstants& constants, const WaterTotals& t,
                                  double ph) {
  const double ionicStrength = 0.5 * (4 * (t.calcium + t.magnesium + t.sulphate) + t.sodium +
                                      t.potassium + t.chloride + t.nitrate);
  const ActivityModel activity(constants.debyeHuckel, ionicStrength);
  const double lnDivalentGamma = activity.Davies(2).value;
  const MasterState state{.lnCalcium = std::log(t.calcium) + lnDivalentGamma,
                          .lnCarbonate = -std::numeric_limits<double>::infinity(),
                          .lnHydrogen = -ph * kLn10,
                          .sodium = t.sodium,
                          .chloride = t.chloride,
                          .magnesium = t.magnesium,
                          .potassium = t.potassium,
                          .lnSulphate = t.sulphate > 0 ? std::log(t.sulphate) + lnDivalentGamma
                                                       : -std::numeric_limits<double>::infinity(),
                          .nitrate = t.nitrate,
                          .lnIonicStrength = std::log(std::max(ionicStrength, 1e-9)),
                          .lnWater = 0};
  return SpeciateAnalysed(state, constants).alkalinity.value;
}

// log10 pCO2 the alkalinity needs at the pH, ideally: its carbonate
// alkalinity as bicarbonate and carbonate, the CO2 in equilibrium with them.
double EstimatedLogCarbonDioxidePressure(const WaterConstants& constants,
                                         double carbonateAlkalinity, double ph) {
  const auto& k = constants.logK.species;
  const double bicarbonatePerCarbonate = std::pow(10.0, k[SpeciesIndex("HCO3-")] - ph);
  const double bicarbonate =
      carbonateAlkalinity * bicarbonatePerCarbonate / (2 + bicarbonatePerCarbonate);
  const double logCarbonDioxide =
      std::log10(bicarbonate) + k[SpeciesIndex("CO2")] - k[SpeciesIndex("HCO3-")] - ph;
  return logCarbonDioxide - constants.logK.carbonDioxideGas;
}

// The refusals that need no solve: a water that cannot be.
void RefuseImpossibleAnalysis(const WaterConstants& constants, const WaterTotals& totals, double ph,
                              double alkalinity) {
  const double withoutCarbonate = AlkalinityWithoutCarbonate(constants, totals, ph);
  if (withoutCarbonate >= alkalinity) {
    throw WaterError(WaterLimit::Total,
                     "at pH " + NumberText(ph) + " the alkalinity " + NumberText(alkalinity) +
                         " eq/kgw is not above the " + NumberText(withoutCarbonate) +
                         " eq/kgw the water has without carbonate, which leaves no carbonate",
                     ph);
  }
  // Far beyond 1 atm the solve itself goes astray; near it, the solved
  // water decides.
  constexpr double kClearlyBeyond = 0.5;
  const double estimated =
      EstimatedLogCarbonDioxidePressure(constants, alkalinity - withoutCarbonate, ph);
  if (estimated > kMaxLogCarbonDioxidePressure + kClearlyBeyond) {
    RequireCarbonDioxidePressure(estimated, "at pH " + NumberText(ph) + " the water", ph);
  }
}

// The refusal of a water whose solve failed, where it lies outside the model.
[[noreturn]] void RefuseUnsolved(const WaterTotals& t, double ph) {
  RequireIonicStrength(0.5 * (4 * (t.calcium + t.magnesium + t.sulphate) + t.sodium + t.potassium +
                              t.chloride + t.nitrate),
                       ph);
  ThrowNotConverged(ph);
}

SaturationIndices SaturationIndicesOf(const WaterConstants& constants,
                                      const SolvedAnalysedWater& water) {
  const MasterState& s = water.state;
  const double lnCalcite = s.lnCalcium.value + s.lnCarbonate.value;
  const SpeciesDistribution species = DistributeAnalysed(s, constants);
  constexpr std::size_t kMagnesium = SpeciesIndex("Mg+2");
  const double lnMagnesium =
      std::log(species.molality[kMagnesium]) + kLn10 * species.logGamma[kMagnesium];
  return {
      .calcite = lnCalcite / kLn10 - constants.logK.calcite,
      .aragonite = lnCalcite / kLn10 - constants.logK.aragonite,
      .dolomite = (lnCalcite + lnMagnesium + s.lnCarbonate.value) / kLn10 - constants.logK.dolomite,
      .gypsum = (s.lnCalcium.value + s.lnSulphate.value + 2 * s.lnWater.value) / kLn10 -
                constants.logK.gypsum,
  };
}

double ChargeImbalancePercent(const SpeciesDistribution& species) {
  double signedSum = 0;
  double absoluteSum = 0;
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    signedSum += kSpecies[i].charge * species.molality[i];
    absoluteSum += std::abs(kSpecies[i].charge) * species.molality[i];
  }
  return 100 * signedSum / absoluteSum;
}

CcppOutcome OutcomeOf(const ReactedWater& reacted) {
  return {.mol = reacted.calcitePrecipitated,
          .milligramsPerLitreAsCalciumCarbonate =
              reacted.calcitePrecipitated * kCalciumCarbonateMgPerMol,
          .phAtEquilibrium = reacted.water.ph,
          .ionicStrength = reacted.water.sums.ionicStrength.value,
          .massOfWater = reacted.massOfWater,
          .carbonDioxideLost = reacted.carbonDioxideLost};
}

}  // namespace

AnalysedMolalities MolalitiesOf(const WaterAnalysis& analysis) {
  const double alkalinity = AlkalinityMgAsCalciumCarbonate(analysis);
  // g of solute per kg of solution, every number entered in mg/L counting,
  // the alkalinity as CaCO3 among them, as PHREEQC counts it.
  const double solutes =
      (analysis.calcium + analysis.magnesium + analysis.sodium + analysis.potassium +
       analysis.chloride + analysis.sulphate + analysis.nitrate + alkalinity) /
          1000 +
      std::pow(10.0, -analysis.ph) * kHydrogenGrams +
      std::pow(10.0, analysis.ph - kWaterIonProductPk) * kHydroxideGrams;
  const double water = 1 - 1e-3 * solutes;
  const auto molal = [&](double milligrams, double grams) {
    return milligrams / 1000 / grams / water;
  };
  return {.calcium = molal(analysis.calcium, kCalciumGrams),
          .magnesium = molal(analysis.magnesium, kMagnesiumGrams),
          .sodium = molal(analysis.sodium, kSodiumGrams),
          .potassium = molal(analysis.potassium, kPotassiumGrams),
          .chloride = molal(analysis.chloride, kChlorideGrams),
          .sulphate = molal(analysis.sulphate, kSulphateGrams),
          .nitrate = molal(analysis.nitrate, kNitrateGrams),
          .alkalinity = molal(alkalinity, kAlkalinityGramsPerEquivalent),
          .waterFraction = water};
}

AnalysisResult AnalyseWater(const WaterAnalysis& analysis) {
  RequireAnalysis(analysis);
  const WaterConstants constants = ConstantsAt(analysis.temperatureC);
  const WaterConstants measuredAt =
      ConstantsAt(analysis.phTemperatureC.value_or(analysis.temperatureC));
  const AnalysedMolalities molalities = MolalitiesOf(analysis);
  const WaterTotals totals = TotalsOf(molalities);
  const double ph = analysis.ph;
  RefuseImpossibleAnalysis(measuredAt, totals, ph, molalities.alkalinity);

  SolvedAnalysedWater measured;
  if (!SolveAnalysedAtPh(measuredAt, totals, ph, molalities.alkalinity, analysis.balanceOn,
                         measured)) {
    RefuseUnsolved(totals, ph);
  }
  RequireIonicStrength(measured.sums.ionicStrength.value, ph);
  RequireCarbonDioxidePressure(LogCarbonDioxidePressure(measuredAt, measured),
                               "at pH " + NumberText(ph) + " the water", ph);
  if (analysis.balanceOn == ChargeBalanceOn::Sodium) {
    RequireNotNegative("the sodium that balances the charge (mol/kgw)", measured.totals.sodium);
  } else if (analysis.balanceOn == ChargeBalanceOn::Chloride) {
    RequireNotNegative("the chloride that balances the charge (mol/kgw)", measured.totals.chloride);
  }

  SolvedAnalysedWater water = measured;
  if (analysis.phTemperatureC && *analysis.phTemperatureC != analysis.temperatureC &&
      !SolveAnalysedClosed(constants, measured.totals, measured.masters, water)) {
    ThrowNotConverged(ph);
  }
  RequireIonicStrength(water.sums.ionicStrength.value, water.ph);

  AnalysisResult result{.molalities = molalities,
                        .ph = water.ph,
                        .totalCarbon = water.totals.carbon,
                        .ionicStrength = water.sums.ionicStrength.value,
                        .waterActivity = water.sums.water.value,
                        .chargeImbalance = water.totals.chargeImbalance,
                        .saturationIndices = SaturationIndicesOf(constants, water),
                        .logCarbonDioxidePressure = LogCarbonDioxidePressure(constants, water),
                        .species = DistributeAnalysed(water.state, constants)};
  result.chargeImbalancePercent = ChargeImbalancePercent(result.species);
  RequireCarbonDioxidePressure(result.logCarbonDioxidePressure,
                               "at " + NumberText(analysis.temperatureC) + " °C the water",
                               water.ph);

  const std::optional<ScalingIndices> scaling = ScalingIndicesOf(constants, water);
  if (!scaling) {
    throw WaterError(WaterLimit::Total,
                     "no pH saturates the water with calcite while its calcium and alkalinity "
                     "stay as they are",
                     water.ph);
  }
  result.scaling = *scaling;

  ReactedWater closed;
  if (!EquilibrateWithCalcite(constants, water, closed)) ThrowNotConverged(water.ph);
  RequireCarbonDioxidePressure(LogCarbonDioxidePressure(constants, closed.water),
                               "at equilibrium with calcite the water", closed.water.ph);
  RequireIonicStrength(closed.water.sums.ionicStrength.value, closed.water.ph);
  result.closedCcpp = OutcomeOf(closed);

  ReactedWater open;
  if (!EquilibrateWithCalciteAndGas(constants, water, analysis.openLogCarbonDioxidePressure,
                                    open)) {
    ThrowNotConverged(water.ph);
  }
  RequireIonicStrength(open.water.sums.ionicStrength.value, open.water.ph);
  result.openCcpp = OutcomeOf(open);
  return result;
}

}  // namespace dorvex::water
