#include "water/analysed_water.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "water/activity_model.h"
#include "water/calcite_saturation.h"
#include "water/ln10.h"
#include "water/reaction_network.h"
#include "water/saturation_index.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

// The alkalinity the water has without carbonate: its hydroxide and
// hydroxo pairs less its H+ and protonated anions, at the ionic strength of
// its totals. An alkalinity not above it leaves carbonate nothing.
double AlkalinityWithoutCarbonate(const WaterConstants& constants, const WaterTotals& t,
                                  double ph) {
  const double ionicStrength = IonicStrengthOfTotals(t);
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
  return logCarbonDioxide - constants.logK.phases[kCarbonDioxideGas];
}

// The most alkalinity a water can hold at the pH with CO2 at 1 atm, by the
// estimate above turned round.
double MaxAlkalinityAtOneAtmosphere(const WaterConstants& constants, double withoutCarbonate,
                                    double ph) {
  const auto& k = constants.logK.species;
  const double bicarbonatePerCarbonate = std::pow(10.0, k[SpeciesIndex("HCO3-")] - ph);
  const double logBicarbonate = kMaxLogCarbonDioxidePressure +
                                constants.logK.phases[kCarbonDioxideGas] - k[SpeciesIndex("CO2")] +
                                k[SpeciesIndex("HCO3-")] + ph;
  return withoutCarbonate +
         std::pow(10.0, logBicarbonate) * (2 + bicarbonatePerCarbonate) / bicarbonatePerCarbonate;
}

}  // namespace

double OxygenPerKilogramWater(const SolvedWater& water) {
  return kWaterMolesPerKilogram + water.sums.oxygen.value;
}

bool SolveAnalysedAtPh(const WaterConstants& constants, const WaterTotals& totals, double ph,
                       double alkalinity, ChargeBalanceOn balanceOn, SolvedWater& solved) {
  Problem problem{.totals = totals,
                  .lnHydrogen = -ph * kLn10,
                  .balanceOn = balanceOn,
                  .alkalinity = alkalinity};
  problem.Add(Balance::Calcium);
  problem.Add(Balance::Alkalinity);
  if (balanceOn != ChargeBalanceOn::Nothing) problem.Add(Balance::Charge);
  CompleteBalances(problem);
  return Solve(constants, problem, ColdStart(constants, totals, *problem.lnHydrogen, alkalinity),
               solved);
}

bool SolveAnalysedClosed(const WaterConstants& constants, const WaterTotals& totals,
                         const MasterValues& near, SolvedWater& solved) {
  Problem problem{.totals = totals};
  problem.Add(Balance::Calcium);
  problem.Add(Balance::Carbon);
  problem.Add(Balance::Charge);
  CompleteBalances(problem);
  return Solve(constants, problem, near, solved);
}

bool SolveAnalysedWithOxygen(const WaterConstants& constants, const WaterTotals& amounts,
                             double oxygen, const MasterValues& near, ReactedWater& reacted) {
  // The mass of water is found by its own iteration around the closed solve
  // rather than as one more unknown of it: the oxygen of the solutes is a
  // thousandth of the water's at most, so each pass gains three digits, and
  // a solve started from the last is a step or two.
  constexpr int kMaxPasses = 8;
  constexpr double kMassTolerance = 1e-14;
  MasterValues start = near;
  if (amounts.sulphate > 0 && !std::isfinite(start[kMasterLnSulphate])) {
    start[kMasterLnSulphate] = std::log(amounts.sulphate);
  }
  double mass = std::isfinite(near[kMasterMassOfWater]) ? near[kMasterMassOfWater] : 1;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    if (!SolveAnalysedClosed(constants, PerMassOfWater(amounts, mass), start, reacted.water)) {
      return false;
    }
    start = reacted.water.masters;
    const double next = oxygen / OxygenPerKilogramWater(reacted.water);
    const bool settled = std::abs(next - mass) <= kMassTolerance;
    mass = next;
    if (settled) break;
  }
  reacted.water.masters[kMasterMassOfWater] = mass;
  reacted.massOfWater = mass;
  reacted.calcitePrecipitated = 0;
  reacted.carbonDioxideLost = 0;
  return true;
}

std::optional<double> CalciteSaturationPh(const WaterConstants& constants, const SolvedWater& water,
                                          double alkalinity) {
  Problem problem{
      .totals = water.totals, .carbonate = CarbonateFrom::Calcite, .alkalinity = alkalinity};
  problem.Add(Balance::Calcium);
  problem.Add(Balance::Alkalinity);
  CompleteBalances(problem);
  // With its alkalinity held, a water is saturated at two pH values: where
  // the alkalinity is bicarbonate, and high above it, where hydroxide has
  // taken it from the carbonate. pHs is the first: the start is the pH at
  // which the alkalinity, as bicarbonate, would saturate the water's calcium.
  MasterValues start = water.masters;
  start[kMasterLnHydrogen] =
      water.masters[kMasterLnCalcium] + std::log(alkalinity) -
      kLn10 * (constants.logK.species[SpeciesIndex("HCO3-")] + constants.logK.phases[kCalcite]);
  SolvedWater saturated;
  if (!Solve(constants, problem, start, saturated)) return std::nullopt;
  return saturated.ph;
}

bool EquilibrateWithCalcite(const WaterConstants& constants, const SolvedWater& water,
                            ReactedWater& reacted) {
  const WaterTotals& before = water.totals;
  // Calcite takes three oxygen with each calcium.
  Problem problem{.totals = before,
                  .carbonate = CarbonateFrom::Calcite,
                  .calciumMinusCarbon = before.calcium - before.carbon,
                  .followsMassOfWater = true,
                  .oxygenKept = OxygenPerKilogramWater(water) - 3 * before.calcium,
                  .oxygenPerCalcium = 3};
  problem.Add(Balance::CalciumMinusCarbon);
  problem.Add(Balance::Charge);
  CompleteBalances(problem);
  const auto solveAt = [&](double index, MasterValues& masters) {
    problem.saturationIndex = index;
    if (!Solve(constants, problem, masters, reacted.water)) return false;
    masters = reacted.water.masters;
    return true;
  };
  MasterValues start = water.masters;
  start[kMasterMassOfWater] = 1;
  const double saturationIndex = SaturationIndexOf(constants, water, kCalcite);
  MasterValues solution;
  if (!ReachSaturation(start, before.calcium, before.carbon, saturationIndex, solveAt, solution)) {
    return false;
  }
  // The calcium left is the water's, for whatever reacts with it next.
  reacted.water.totals.calcium = reacted.water.sums.calcium.value;
  reacted.massOfWater = reacted.water.masters[kMasterMassOfWater];
  reacted.calcitePrecipitated =
      before.calcium - reacted.massOfWater * reacted.water.sums.calcium.value;
  reacted.carbonDioxideLost = 0;
  return true;
}

bool EquilibrateWithCalciteAndGas(const WaterConstants& constants, const SolvedWater& water,
                                  double logPartialPressure, ReactedWater& reacted) {
  ReactedWater closed;
  if (!EquilibrateWithCalcite(constants, water, closed)) return false;
  const WaterTotals& before = water.totals;
  // Calcite takes three oxygen with each calcium, the gas two with each
  // carbon: what the water keeps is its oxygen less one per calcium and two
  // per carbon that leave, counted by what stays.
  Problem problem{.totals = before,
                  .carbonate = CarbonateFrom::CalciteAndGas,
                  .followsMassOfWater = true,
                  .oxygenKept = OxygenPerKilogramWater(water) - before.calcium - 2 * before.carbon,
                  .oxygenPerCalcium = 1,
                  .oxygenPerCarbon = 2};
  problem.Add(Balance::Charge);
  CompleteBalances(problem);
  const auto solveAt = [&](double logPressure, const MasterValues& start) {
    problem.lnCarbonDioxide = kLn10 * (logPressure + constants.logK.phases[kCarbonDioxideGas]);
    return Solve(constants, problem, start, reacted.water);
  };
  // The gas is approached from the closed water's own pressure, a unit of
  // log pCO2 at a time where the direct step fails: far from the gas, a
  // water's pH moves by units.
  if (!solveAt(logPartialPressure, closed.water.masters)) {
    const double closedPressure = LogCarbonDioxidePressure(constants, closed.water);
    const int steps = static_cast<int>(std::ceil(std::abs(logPartialPressure - closedPressure)));
    MasterValues near = closed.water.masters;
    for (int step = 1; step <= steps; ++step) {
      if (!solveAt(closedPressure + (logPartialPressure - closedPressure) * step / steps, near)) {
        return false;
      }
      near = reacted.water.masters;
    }
  }
  const double mass = reacted.water.masters[kMasterMassOfWater];
  reacted.massOfWater = mass;
  reacted.calcitePrecipitated = before.calcium - mass * reacted.water.sums.calcium.value;
  reacted.carbonDioxideLost =
      before.carbon - reacted.calcitePrecipitated - mass * reacted.water.sums.carbon.value;
  return true;
}

double SaturationIndexOf(const WaterConstants& constants, const SolvedWater& water,
                         std::size_t phase) {
  return SaturationIndex(phase, constants, LnActivities(water.state, constants));
}

double LogCarbonDioxidePressure(const WaterConstants& constants, const SolvedWater& water) {
  return SaturationIndexOf(constants, water, kCarbonDioxideGas);
}

void RefuseImpossibleAlkalinity(const WaterConstants& constants, const WaterTotals& totals,
                                double ph, double alkalinity) {
  const double withoutCarbonate = AlkalinityWithoutCarbonate(constants, totals, ph);
  if (withoutCarbonate >= alkalinity) {
    throw WaterError({.code = WaterReasonCode::AlkalinityLeavesNoCarbonate,
                      .value = alkalinity,
                      .limit = withoutCarbonate,
                      .ph = ph},
                     "at pH " + PhText(ph) + " the alkalinity " + NumberText(alkalinity) +
                         " eq/kgw is not above the " + ComputedText(withoutCarbonate) +
                         " eq/kgw the water has without carbonate, which leaves no carbonate");
  }
  // Far beyond 1 atm the solve itself goes astray; near it, the solved
  // water decides.
  constexpr double kClearlyBeyond = 0.5;
  const double estimated =
      EstimatedLogCarbonDioxidePressure(constants, alkalinity - withoutCarbonate, ph);
  if (estimated > kMaxLogCarbonDioxidePressure + kClearlyBeyond) {
    const double most = MaxAlkalinityAtOneAtmosphere(constants, withoutCarbonate, ph);
    throw WaterError({.code = WaterReasonCode::AlkalinityAboveOneAtmosphere,
                      .value = alkalinity,
                      .limit = most,
                      .ph = ph,
                      .reached = estimated},
                     CarbonDioxidePressureProblem(estimated, "at pH " + PhText(ph) + " the water") +
                         ": at this pH the alkalinity can be at most " + ComputedText(most) +
                         " eq/kgw, not " + NumberText(alkalinity));
  }
}

}  // namespace dorvex::water
