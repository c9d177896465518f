/*
 * Computes the calcium carbonate precipitation potential. The water as given is solved at its pH
 * and alkalinity, with its counter-ion balancing the charge, and checked against the model's
 * limits. It is then equilibrated with calcite, and the calcite precipitated, the final pH, the
 * starting saturation index and the scaling indices are returned.
 */
#include "water/ccpp.h"

#include "water/analysed_water.h"
#include "water/given_water.h"
#include "water/ln10.h"
#include "water/water_error.h"

namespace dorvex::water {

CcppResult ComputeCcpp(const WaterConstants& constants, const CcppWater& water) {
  RequirePositive(AmountInput::CcppCalcium, water.calcium);
  RequirePositive(AmountInput::CcppAlkalinity, water.alkalinity);
  RequireBackground(water.sodiumChloride);
  const WaterTotals totals{
      .calcium = water.calcium, .sodium = water.sodiumChloride, .chloride = water.sodiumChloride};
  SolvedWater before;
  if (!SolveAnalysedAtPh(constants, totals, water.ph, water.alkalinity, ChargeBalanceOn::CounterIon,
                         before)) {
    RefuseImpossibleWater(constants, {.lnHydrogen = -water.ph * kLn10,
                                      .calcium = water.calcium,
                                      .carbonateGiven = CarbonateGiven::Alkalinity,
                                      .carbonate = water.alkalinity,
                                      .sodiumChloride = water.sodiumChloride});
    RefuseImpossibleAlkalinity(constants, totals, water.ph, water.alkalinity);
    ThrowNotConverged(water.ph);
  }
  RequireIonicStrength(before.sums.ionicStrength.value, water.ph);
  RequireCarbonDioxidePressure(LogCarbonDioxidePressure(constants, before),
                               "at pH " + PhText(water.ph) + " the water",
                               {.code = WaterReasonCode::CarbonDioxideAtPh, .ph = water.ph});
  // Taken before the reaction, so it is the index of the water as given, not of the equilibrated
  // one.
  const double saturationIndex = SaturationIndexOf(constants, before, kCalcite);

  ReactedWater after;
  if (!EquilibrateWithCalcite(constants, before, after)) ThrowNotConverged(water.ph);
  RequireIonicStrength(after.water.sums.ionicStrength.value, water.ph);
  return {.ccpp = after.calcitePrecipitated,
          .phAtEquilibrium = after.water.ph,
          .saturationIndex = saturationIndex,
          .scaling = ScalingIndicesOf(constants, before),
          .massOfWater = after.massOfWater};
}

}  // namespace dorvex::water
