#include "water/ccpp.h"

#include "water/calcite_saturation.h"
#include "water/given_water.h"
#include "water/ln10.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

// The unknowns of the water at equilibrium with calcite.
enum EquilibriumUnknown : std::size_t {
  kEquilibriumLnCalcium,
  kEquilibriumLnHydrogen,
  kEquilibriumLnIonicStrength,
  kEquilibriumLnWater,
};

struct ClosedEquilibrium {
  const WaterConstants& constants;
  double calcium;    // total before, mol/kgw
  double carbonate;  // total before, mol/kgw
  double sodium;     // total, mol/kgw
  double chloride;   // total, mol/kgw
  // The saturation index solved for: zero at equilibrium with calcite, other
  // values on the way there from a water far from it.
  double saturationIndex = 0;

  MasterState State(const DualUnknowns& u) const {
    return {
        .lnCalcium = u[kEquilibriumLnCalcium],
        .lnCarbonate = CarbonateAtSaturation(constants, saturationIndex, u[kEquilibriumLnCalcium]),
        .lnHydrogen = u[kEquilibriumLnHydrogen],
        .sodium = sodium,
        .chloride = chloride,
        .lnIonicStrength = u[kEquilibriumLnIonicStrength],
        .lnWater = u[kEquilibriumLnWater]};
  }

  // Calcite carries no charge: the charge balance stays as it was.
  void operator()(const DualUnknowns& u, DualUnknowns& r) const {
    const SpeciesSums sums = Speciate(State(u), constants);
    const double scale = calcium + carbonate;
    r[0] = CalciumMinusCarbonKept(sums, calcium, carbonate, scale);
    r[1] = (1 / scale) * sums.charge;
    r[2] = Log(sums.ionicStrength) - u[kEquilibriumLnIonicStrength];
    r[3] = Log(sums.water) - u[kEquilibriumLnWater];
  }
};

}  // namespace

CcppResult ComputeCcpp(const WaterConstants& constants, const CcppWater& water) {
  RequirePositive("the calcium", water.calcium);
  RequirePositive("the alkalinity", water.alkalinity);
  RequireBackground(water.sodiumChloride);
  const GivenWater given{.lnHydrogen = -water.ph * kLn10,
                         .calcium = water.calcium,
                         .carbonateGiven = CarbonateGiven::Alkalinity,
                         .carbonate = water.alkalinity,
                         .sodiumChloride = water.sodiumChloride};
  SolvedWater before;
  if (!SolveGivenWater(constants, given, ColdStart(constants, given), before)) {
    RefuseImpossibleWater(constants, given);
    ThrowNotConverged(water.ph);
  }
  RequireIonicStrength(before.sums.ionicStrength.value, water.ph);
  RequireCarbonDioxidePressure(
      LogCarbonDioxidePressure(constants, before.unknowns[kGivenLnCarbonate], given.lnHydrogen,
                               before.unknowns[kGivenLnWater]),
      "at pH " + NumberText(water.ph) + " the water", water.ph);
  const double saturationIndex = SaturationIndexOf(constants, before.unknowns);

  const Dual counterIon = before.unknowns[kGivenCounterIon];
  ClosedEquilibrium equations{
      .constants = constants,
      .calcium = water.calcium,
      .carbonate = before.sums.carbon.value,
      .sodium = SodiumWithCounterIon(water.sodiumChloride, counterIon).value,
      .chloride = ChlorideWithCounterIon(water.sodiumChloride, counterIon).value};
  const NewtonSystem system{
      .size = 4,
      .maxStep = {kLogMaxStep, kLogMaxStep, kLogMaxStep, kLogMaxStep},
      .tolerance = {kLogTolerance, kLogTolerance, kLogTolerance, kLogTolerance}};
  Unknowns asGiven{};
  asGiven[kEquilibriumLnCalcium] = before.unknowns[kGivenLnCalcium];
  asGiven[kEquilibriumLnHydrogen] = given.lnHydrogen;
  asGiven[kEquilibriumLnIonicStrength] = before.unknowns[kGivenLnIonicStrength];
  asGiven[kEquilibriumLnWater] = before.unknowns[kGivenLnWater];
  const auto solveAt = [&](double index, Unknowns& unknowns) {
    equations.saturationIndex = index;
    return SolveNewton(system, std::cref(equations), unknowns);
  };
  Unknowns u;
  if (!ReachSaturation(asGiven, kEquilibriumLnCalcium, equations.calcium, equations.carbonate,
                       saturationIndex, solveAt, u)) {
    ThrowNotConverged(water.ph);
  }
  const SpeciesSums after = Speciate(equations.State(AsConstants(u)), constants);
  RequireIonicStrength(after.ionicStrength.value, water.ph);
  return {.ccpp = water.calcium - after.calcium.value,
          .phAtEquilibrium = -u[kEquilibriumLnHydrogen] / kLn10,
          .saturationIndex = saturationIndex};
}

}  // namespace dorvex::water
