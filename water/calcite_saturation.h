#pragma once

#include <cstddef>
#include <functional>

#include "numeric/newton.h"
#include "water/solution_composition.h"
#include "water/water_constants.h"

namespace dorvex::water {

// The saturation index of calcite in a given water, from its solution.
double SaturationIndexOf(const WaterConstants& constants, const Unknowns& given);

// ln a(CO3-2) of a water at `saturationIndex` with calcite: the index fixes
// the carbonate activity by the calcium's.
Dual CarbonateAtSaturation(const WaterConstants& constants, double saturationIndex,
                           const Dual& lnCalcium);

// Solves in place the water at the saturation index given; false when it
// did not converge.
using SolveAtSaturationIndex = std::function<bool(double saturationIndex, Unknowns& unknowns)>;

// Brings a water of `saturationIndex`, with its calcium and carbonate, to
// saturation with calcite: from its own unknowns `asGiven` (ln a(Ca+2) at
// `lnCalcium`), first straight there, calcium and carbonate sharing the move
// as the amounts they have, which is near for most waters. Far from
// saturation that start can land where no water is: then the saturation
// index is walked from the water's own to zero, a unit at a time, each water
// solved from the one before. False when the walk fails too.
bool ReachSaturation(const Unknowns& asGiven, std::size_t lnCalcium, double calcium,
                     double carbonate, double saturationIndex, const SolveAtSaturationIndex& solve,
                     Unknowns& solution);

}  // namespace dorvex::water
