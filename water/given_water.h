#pragma once

#include "water/water_constants.h"
#include "water/water_problem.h"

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

// A start for the solve that needs no earlier solution: the ideal carbonate
// speciation at the water's pH, with a guessed ionic strength.
MasterValues ColdStart(const WaterConstants& constants, const GivenWater& water);

// Solves the water's speciation, electroneutral by its counter-ion, from
// `start`; false when it did not converge.
bool SolveGivenWater(const WaterConstants& constants, const GivenWater& water,
                     const MasterValues& start, SolvedWater& solved);

// Raises the refusal (WaterError) of a water that failed to solve because it
// lies outside the model or cannot exist as given: an ionic strength that its
// totals and its pH put beyond the limit, or an alkalinity that the water's
// hydroxide (with CaOH+) exceeds alone, leaving carbonate nothing. Returns
// when the water is one the model should have solved.
void RefuseImpossibleWater(const WaterConstants& constants, const GivenWater& water);

}  // namespace dorvex::water
