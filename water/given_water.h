#pragma once

#include "numeric/newton.h"
#include "water/solution_composition.h"
#include "water/water_constants.h"

namespace dorvex::water {

// How a water's carbonate is given: as its total, or through its alkalinity.
enum class CarbonateGiven { Total, Alkalinity };

// A water as the user describes it, at its own pH, before it meets calcite.
struct GivenWater {
  double lnHydrogen = 0;  // ln a(H+)
  double calcium = 0;     // mol/kgw
  CarbonateGiven carbonateGiven = CarbonateGiven::Total;
  double carbonate = 0;  // total C(4) in mol/kgw, or alkalinity in eq/kgw
  double sodiumChloride = 0;
};

// The unknowns of a given water, in their order in Unknowns.
enum GivenWaterUnknown : std::size_t {
  kGivenLnCalcium,
  kGivenLnCarbonate,
  // Chloride added when positive, sodium when negative: the water is made
  // electroneutral by the counter-ion its charge calls for, as PHREEQC's
  // "charge" does, and a signed amount lets Newton pick it.
  kGivenCounterIon,
  kGivenLnIonicStrength,
  kGivenLnWater,
};

// The solution of a given water and its species.
struct SolvedWater {
  Unknowns unknowns{};
  SpeciesSums sums;
};

// A start for the solve that needs no earlier solution: the ideal carbonate
// speciation at the water's pH, with a guessed ionic strength.
Unknowns ColdStart(const WaterConstants& constants, const GivenWater& water);

// Solves the water's speciation from `start`; false when it did not converge.
bool SolveGivenWater(const WaterConstants& constants, const GivenWater& water,
                     const Unknowns& start, SolvedWater& solved);

// Raises the refusal (WaterError) of a water that failed to solve because it
// lies outside the model or cannot exist as given: an ionic strength that its
// totals and its pH put beyond the limit, or an alkalinity that the water's
// hydroxide (with CaOH+) exceeds alone, leaving carbonate nothing. Returns
// when the water is one the model should have solved.
void RefuseImpossibleWater(const WaterConstants& constants, const GivenWater& water);

// Total sodium and chloride of the water: its background with its counter-ion.
Dual SodiumWithCounterIon(double sodiumChloride, const Dual& counterIon);
Dual ChlorideWithCounterIon(double sodiumChloride, const Dual& counterIon);

// The tolerances of every solve: a step below 1e-7 in a logarithm, or 1e-7
// of the water's own scale in an amount, ends it. Newton converges
// quadratically there, so the step just taken leaves an error near 1e-13,
// far below what the model is held to; confirming it with one more step
// would only cost time.
inline constexpr double kLogTolerance = 1e-7;
inline constexpr double kAmountTolerance = 1e-7;
inline constexpr double kLogMaxStep = 2.5;

}  // namespace dorvex::water
