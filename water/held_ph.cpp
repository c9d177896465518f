#include "water/held_ph.h"

#include <algorithm>
#include <optional>

#include "core/sweep.h"
#include "water/calcite_saturation.h"
#include "water/given_water.h"
#include "water/ln10.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

// The unknowns of the saturated water at a held pH.
enum SaturatedUnknown : std::size_t {
  kSaturatedLnCalcium,
  kSaturatedReagent,  // mol/kgw of the reagent that holds the pH
  kSaturatedLnIonicStrength,
  kSaturatedLnWater,
  // kg: the water the 1 kg of water before has become. NaOH that holds the
  // pH makes water, calcite takes its oxygen away; the totals before are per
  // the 1 kg, the molalities after per this.
  kSaturatedMassOfWater,
};

// A step of the mass of water, kg: it moves by 1e-4 at most.
constexpr double kMaxMassOfWaterStep = 0.01;

// What holds the pH while calcite precipitates. NaOH is added, or taken away
// while the water has the sodium; only when it has too little is HCl added.
enum class Reagent { SodiumHydroxide, HydrogenChloride };

struct SaturatedWater {
  const WaterConstants& constants;
  const HeldPhWater& water;
  double lnHydrogen;
  double sodium;    // before the reagent, mol/kgw
  double chloride;  // before the reagent, mol/kgw
  double oxygen;    // before, mol per kg of water, the water's own included
  Reagent reagent;
  // The saturation index solved for: zero at saturation with calcite, other
  // values on the way there from a water far from it.
  double saturationIndex = 0;

  // The reagent is an unknown molality in the water after.
  MasterState State(const DualUnknowns& u) const {
    const Dual& added = u[kSaturatedReagent];
    const Dual perMass = 1 / u[kSaturatedMassOfWater];
    const bool base = reagent == Reagent::SodiumHydroxide;
    return {
        .lnCalcium = u[kSaturatedLnCalcium],
        .lnCarbonate = CarbonateAtSaturation(constants, saturationIndex, u[kSaturatedLnCalcium]),
        .lnHydrogen = lnHydrogen,
        .sodium = base ? sodium * perMass + added : sodium * perMass,
        .chloride = base ? chloride * perMass : chloride * perMass + added,
        .lnIonicStrength = u[kSaturatedLnIonicStrength],
        .lnWater = u[kSaturatedLnWater]};
  }

  void operator()(const DualUnknowns& u, DualUnknowns& r) const {
    const SpeciesSums sums = Speciate(State(u), constants);
    const Dual& mass = u[kSaturatedMassOfWater];
    // Calcite takes calcium and carbonate one for one.
    r[0] = (1 / std::max(water.totalCalcium, water.totalCarbonate)) *
           ((sums.calcium - sums.carbon) * mass - (water.totalCalcium - water.totalCarbonate));
    r[1] = (1 / (water.totalCalcium + water.totalCarbonate)) * sums.charge;
    r[2] = Log(sums.ionicStrength) - u[kSaturatedLnIonicStrength];
    r[3] = Log(sums.water) - u[kSaturatedLnWater];
    // The oxygen kept: the water's before, with NaOH's, less calcite's three
    // per calcium.
    const Dual oxygenAfter = kWaterMolesPerKilogram + sums.oxygen - 3 * sums.calcium -
                             (reagent == Reagent::SodiumHydroxide ? u[kSaturatedReagent] : Dual(0));
    r[4] = (1 / kWaterMolesPerKilogram) * (mass * oxygenAfter - (oxygen - 3 * water.totalCalcium));
  }
};

// The solutions of one kind at the last two pH values. The sweep's pH moves
// by a constant step, so the next solution lies close to the line through
// them: started there, Newton needs a step fewer than from the last alone.
struct Trail {
  std::optional<Unknowns> last;
  std::optional<Unknowns> beforeLast;

  std::optional<Unknowns> Guess() const {
    if (!last || !beforeLast) return last;
    Unknowns next;
    for (std::size_t i = 0; i < kMaxUnknowns; ++i) next[i] = 2 * (*last)[i] - (*beforeLast)[i];
    return next;
  }
  void Add(const Unknowns& solution) {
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

bool SolveSaturatedFrom(const SaturatedWater& equations, const Unknowns& start,
                        Unknowns& solution) {
  const double scale = equations.water.totalCalcium + equations.water.totalCarbonate +
                       equations.water.sodiumChloride;
  const NewtonSystem system{
      .size = 5,
      .maxStep = {kLogMaxStep, 1.0, kLogMaxStep, kLogMaxStep, kMaxMassOfWaterStep},
      .tolerance = {kLogTolerance, kAmountTolerance * scale, kLogTolerance, kLogTolerance,
                    kAmountTolerance}};
  solution = start;
  return SolveNewton(system, std::cref(equations), solution);
}

// The saturated water with the reagent `equations` names: from the warm
// guess, else from the electroneutral water as ReachSaturation goes. False
// also when the reagent cannot do it: sodium cannot be taken away beyond what
// the water has, nor HCl removed.
bool SolveSaturated(SaturatedWater& equations, const std::optional<Unknowns>& guess,
                    const SolvedWater& before, double saturationIndex, Unknowns& solution) {
  Unknowns asGiven{};
  asGiven[kSaturatedLnCalcium] = before.unknowns[kGivenLnCalcium];
  asGiven[kSaturatedReagent] = 0;
  asGiven[kSaturatedLnIonicStrength] = before.unknowns[kGivenLnIonicStrength];
  asGiven[kSaturatedLnWater] = before.unknowns[kGivenLnWater];
  asGiven[kSaturatedMassOfWater] = 1;
  const auto solveAt = [&](double index, Unknowns& unknowns) {
    equations.saturationIndex = index;
    return SolveSaturatedFrom(equations, Unknowns(unknowns), unknowns);
  };
  const bool solved =
      (guess && SolveSaturatedFrom(equations, *guess, solution)) ||
      ReachSaturation(asGiven, kSaturatedLnCalcium, equations.water.totalCalcium,
                      equations.water.totalCarbonate, saturationIndex, solveAt, solution);
  equations.saturationIndex = 0;
  return solved &&
         (equations.reagent == Reagent::SodiumHydroxide
              ? equations.sodium / solution[kSaturatedMassOfWater] + solution[kSaturatedReagent] >=
                    0
              : solution[kSaturatedReagent] >= 0);
}

// Solves `water` from the warm start if there is one and it converges, else
// from `cold`; false when neither converges.
bool SolveFrom(const WaterConstants& constants, const GivenWater& water, Trail& trail,
               const Unknowns& cold, SolvedWater& solved) {
  const std::optional<Unknowns> guess = trail.Guess();
  if (!(guess && SolveGivenWater(constants, water, *guess, solved)) &&
      !SolveGivenWater(constants, water, cold, solved)) {
    trail.Reset();
    return false;
  }
  trail.Add(solved.unknowns);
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
  const double saturationIndex = SaturationIndexOf(constants, before.unknowns);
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

  const Dual counterIon = before.unknowns[kGivenCounterIon];
  SaturatedWater equations{
      .constants = constants,
      .water = water,
      .lnHydrogen = given.lnHydrogen,
      .sodium = SodiumWithCounterIon(water.sodiumChloride, counterIon).value,
      .chloride = ChlorideWithCounterIon(water.sodiumChloride, counterIon).value,
      .oxygen = kWaterMolesPerKilogram + before.sums.oxygen.value,
      .reagent = warm.saturated.last ? warm.reagent : Reagent::SodiumHydroxide};
  Unknowns after;
  bool solved = SolveSaturated(equations, warm.saturated.Guess(), before, saturationIndex, after);
  if (!solved) {
    equations.reagent = equations.reagent == Reagent::SodiumHydroxide ? Reagent::HydrogenChloride
                                                                      : Reagent::SodiumHydroxide;
    solved = SolveSaturated(equations, std::nullopt, before, saturationIndex, after);
  }
  if (!solved) {
    warm.saturated.Reset();
    RequireIonicStrength(before.sums.ionicStrength.value, ph);
    ThrowNotConverged(ph);
  }
  warm.saturated.Add(after);
  warm.reagent = equations.reagent;
  const SpeciesSums sums = Speciate(equations.State(AsConstants(after)), constants);
  // The limit holds for the water the row reports: the supersaturated water
  // before it is a step of the calculation, and calcite leaving it lowers
  // its ionic strength.
  RequireIonicStrength(sums.ionicStrength.value, ph);
  return {.ph = ph,
          .saturationIndex = saturationIndex,
          .precipitated = water.totalCalcium - after[kSaturatedMassOfWater] * sums.calcium.value,
          .calcium = sums.calcium.value,
          .carbonateIon = sums.carbonateIon.value,
          .ionicStrength = sums.ionicStrength.value,
          .massOfWater = after[kSaturatedMassOfWater]};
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
