#include "water/held_ph.h"

#include <algorithm>
#include <optional>

#include "core/sweep.h"
#include "water/analysed_water.h"
#include "water/calcite_saturation.h"
#include "water/given_water.h"
#include "water/ln10.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

// What holds the pH while calcite precipitates. NaOH is added, or taken away
// while the water has the sodium; only when it has too little is HCl added.
enum class Reagent { SodiumHydroxide, HydrogenChloride };

// The water at a held pH saturated with calcite, as a problem: the
// electroneutral water's totals per the 1 kg of water before, calcite
// taking calcium and carbonate one for one and three oxygen with them, the
// reagent balancing the charge (NaOH bringing its oxygen), and the mass of
// water followed: NaOH that holds the pH makes water, calcite takes its
// oxygen away. `saturationIndex` is zero at saturation, other values on
// the way there from a water far from it.
Problem SaturatedProblem(const HeldPhWater& water, const SolvedWater& before, Reagent reagent,
                         double saturationIndex) {
  const bool base = reagent == Reagent::SodiumHydroxide;
  Problem problem{
      .species = SpeciesSet::CalciumCarbonate,
      .totals = {.calcium = water.totalCalcium,
                 .sodium = before.totals.sodium,
                 .chloride = before.totals.chloride,
                 .carbon = water.totalCarbonate},
      .lnHydrogen = before.masters[kMasterLnHydrogen],
      .carbonate = CarbonateFrom::Calcite,
      .balanceOn = base ? ChargeBalanceOn::Sodium : ChargeBalanceOn::Chloride,
      .saturationIndex = saturationIndex,
      .calciumMinusCarbon = water.totalCalcium - water.totalCarbonate,
      .amountScale = water.totalCalcium + water.totalCarbonate + water.sodiumChloride,
      .balancingOxygen = base ? 1.0 : 0.0,
      .followsMassOfWater = true,
      .oxygenKept = kWaterMolesPerKilogram + before.sums.oxygen.value - 3 * water.totalCalcium,
      .oxygenPerCalcium = 3};
  problem.Add(Balance::CalciumMinusCarbon);
  problem.Add(Balance::Charge);
  CompleteBalances(problem);
  return problem;
}

// The solutions of one kind at the last two pH values. The sweep's pH moves
// by a constant step, so the next solution lies close to the line through
// them: started there, Newton needs a step fewer than from the last alone.
struct Trail {
  std::optional<MasterValues> last;
  std::optional<MasterValues> beforeLast;

  std::optional<MasterValues> Guess() const {
    if (!last || !beforeLast) return last;
    MasterValues next;
    for (std::size_t i = 0; i < kMasterCount; ++i) next[i] = 2 * (*last)[i] - (*beforeLast)[i];
    return next;
  }
  void Add(const MasterValues& solution) {
    beforeLast = last;
    last = solution;
  }
  void Reset() {
    last.reset();
    beforeLast.reset();
  }
};

// What one pH leaves for the next.
struct WarmStart {
  Trail given;
  Trail saturated;
  Reagent reagent = Reagent::SodiumHydroxide;
};

// The saturated water with `reagent`: from the warm guess, else from the
// electroneutral water as ReachSaturation goes. False also when the reagent
// cannot do it: sodium cannot be taken away beyond what the water has, nor
// HCl removed.
bool SolveSaturated(const WaterConstants& constants, const HeldPhWater& water,
                    const SolvedWater& before, Reagent reagent,
                    const std::optional<MasterValues>& guess, double saturationIndex,
                    SolvedWater& after) {
  MasterValues asGiven = before.masters;
  asGiven[kMasterCounterIon] = 0;
  asGiven[kMasterMassOfWater] = 1;
  const auto solveAt = [&](double index, MasterValues& masters) {
    if (!Solve(constants, SaturatedProblem(water, before, reagent, index), masters, after)) {
      return false;
    }
    masters = after.masters;
    return true;
  };
  MasterValues solution;
  const bool solved =
      (guess && Solve(constants, SaturatedProblem(water, before, reagent, 0), *guess, after)) ||
      ReachSaturation(asGiven, water.totalCalcium, water.totalCarbonate, saturationIndex, solveAt,
                      solution);
  return solved && (reagent == Reagent::SodiumHydroxide ? after.state.sodium.value >= 0
                                                        : after.masters[kMasterCounterIon] >= 0);
}

// Solves `water` from the warm start if there is one and it converges, else
// from `cold`; false when neither converges.
bool SolveFrom(const WaterConstants& constants, const GivenWater& water, Trail& trail,
               const MasterValues& cold, SolvedWater& solved) {
  const std::optional<MasterValues> guess = trail.Guess();
  if (!(guess && SolveGivenWater(constants, water, *guess, solved)) &&
      !SolveGivenWater(constants, water, cold, solved)) {
    trail.Reset();
    return false;
  }
  trail.Add(solved.masters);
  return true;
}

HeldPhRow SolveAtPh(const WaterConstants& constants, const HeldPhWater& water, double ph,
                    WarmStart& warm) {
  GivenWater given{.lnHydrogen = -ph * kLn10,
                   .calcium = water.totalCalcium,
                   .carbonateGiven = CarbonateGiven::Total,
                   .carbonate = water.totalCarbonate,
                   .sodiumChloride = water.sodiumChloride};
  SolvedWater before;
  if (!SolveFrom(constants, given, warm.given, ColdStart(constants, given), before)) {
    RefuseImpossibleWater(constants, given);
    ThrowNotConverged(ph);
  }
  // The water of the row is the electroneutral one: its saturation index is
  // the one reported, and decides whether calcite precipitates.
  const double saturationIndex = SaturationIndexOf(constants, before, kCalcite);
  if (!(saturationIndex > 0)) {
    warm.saturated.Reset();
    RequireIonicStrength(before.sums.ionicStrength.value, ph);
    return {.ph = ph,
            .saturationIndex = saturationIndex,
            .precipitated = 0,
            .calcium = before.sums.calcium.value,
            .carbonateIon = before.sums.carbonateIon.value,
            .ionicStrength = before.sums.ionicStrength.value};
  }

  Reagent reagent = warm.saturated.last ? warm.reagent : Reagent::SodiumHydroxide;
  SolvedWater after;
  bool solved = SolveSaturated(constants, water, before, reagent, warm.saturated.Guess(),
                               saturationIndex, after);
  if (!solved) {
    reagent =
        reagent == Reagent::SodiumHydroxide ? Reagent::HydrogenChloride : Reagent::SodiumHydroxide;
    solved =
        SolveSaturated(constants, water, before, reagent, std::nullopt, saturationIndex, after);
  }
  if (!solved) {
    warm.saturated.Reset();
    RequireIonicStrength(before.sums.ionicStrength.value, ph);
    ThrowNotConverged(ph);
  }
  warm.saturated.Add(after.masters);
  warm.reagent = reagent;
  const SpeciesSums& sums = after.sums;
  const double mass = after.masters[kMasterMassOfWater];
  // The limit holds for the water the row reports: the supersaturated water
  // before it is a step of the calculation, and calcite leaving it lowers
  // its ionic strength.
  RequireIonicStrength(sums.ionicStrength.value, ph);
  return {.ph = ph,
          .saturationIndex = saturationIndex,
          .precipitated = water.totalCalcium - mass * sums.calcium.value,
          .calcium = sums.calcium.value,
          .carbonateIon = sums.carbonateIon.value,
          .ionicStrength = sums.ionicStrength.value,
          .massOfWater = mass};
}

void RequireWater(const HeldPhWater& water) {
  RequirePositive(AmountInput::TotalCarbonate, water.totalCarbonate);
  RequirePositive(AmountInput::TotalCalcium, water.totalCalcium);
  RequireBackground(water.sodiumChloride);
}

}  // namespace

HeldPhRow PrecipitateAtHeldPh(const WaterConstants& constants, const HeldPhWater& water,
                              double ph) {
  RequireWater(water);
  WarmStart cold;
  return SolveAtPh(constants, water, ph, cold);
}

void RunWaterSweep(const WaterSweepInputs& inputs,
                   const std::function<void(const HeldPhRow&)>& onRow,
                   const std::function<void(const WaterError&)>& onUncomputed) {
  const WaterConstants constants = ConstantsAt(inputs.celsius);
  RequireWater(inputs.water);
  WarmStart warm;
  WalkPh(inputs.phMax, inputs.phMin, inputs.phStep, [&](double ph) {
    HeldPhRow row;
    try {
      row = SolveAtPh(constants, inputs.water, ph, warm);
    } catch (const WaterError& error) {
      onUncomputed(error);
      return true;
    }
    onRow(row);
    return true;
  });
}

}  // namespace dorvex::water
