#pragma once

#include <cstddef>
#include <functional>

#include "water/water_constants.h"
#include "water/water_problem.h"

namespace dorvex::water {

// ln a(CO3-2) of a water at `saturationIndex` with calcite: the index fixes
// the carbonate activity by the calcium's.
Dual CarbonateAtSaturation(const WaterConstants& constants, double saturationIndex,
                           const Dual& lnCalcium);

// Solves in place the water at the saturation index given; false when it
// did not converge.
using SolveAtSaturationIndex = std::function<bool(double saturationIndex, MasterValues& masters)>;

// Brings a water of `saturationIndex`, with its calcium and carbonate, to
// saturation with calcite: from its own solution `asGiven`, first straight there, calcium and
// carbonate sharing the move as the amounts they have, which is near for most waters. Far from
// saturation that start can land where no water is: then the saturation
// index is walked from the water's own to zero, a unit at a time, each water
// solved from the one before. False when the walk fails too.
bool ReachSaturation(const MasterValues& asGiven, double calcium, double carbonate,
                     double saturationIndex, const SolveAtSaturationIndex& solve,
                     MasterValues& solution);

}  // namespace dorvex::water
