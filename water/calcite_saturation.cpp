/*
 * Fixes the carbonate activity from calcite's solubility, and brings a water to calcite saturation
 * through a caller's solver: first in one jump, then by stepping the saturation index down to
 * zero.
 */
#include "water/calcite_saturation.h"

#include <cmath>

#include "water/ln10.h"

namespace dorvex::water {

Dual CarbonateAtSaturation(const WaterConstants& constants, double saturationIndex,
                           const Dual& lnCalcium) {
  return kLn10 * (constants.logK.phases[kCalcite] + saturationIndex) - lnCalcium;
}

bool ReachSaturation(const MasterValues& asGiven, double calcium, double carbonate,
                     double saturationIndex, const SolveAtSaturationIndex& solve,
                     MasterValues& solution) {
  // With equal calcium and carbonate, calcium takes half the move: SI 2 lowers ln Ca by ln10.
  const double calciumShare = carbonate / (calcium + carbonate);
  solution = asGiven;
  solution[kMasterLnCalcium] -= calciumShare * saturationIndex * kLn10;
  if (solve(0, solution)) return true;
  const int steps = static_cast<int>(std::ceil(std::abs(saturationIndex)));
  solution = asGiven;
  for (int step = 1; step <= steps; ++step) {
    if (!solve(saturationIndex * (steps - step) / steps, solution)) return false;
  }
  return true;
}

}  // namespace dorvex::water
