#include "water/calcite_saturation.h"

#include <cmath>

#include "water/given_water.h"
#include "water/ln10.h"
#include "water/saturation_index.h"

namespace dorvex::water {

double SaturationIndexOf(const WaterConstants& constants, const Unknowns& given) {
  const MasterState state{.lnCalcium = given[kGivenLnCalcium],
                          .lnCarbonate = given[kGivenLnCarbonate]};
  return SaturationIndex(kCalcite, constants, LnActivities(state, constants));
}

Dual CarbonateAtSaturation(const WaterConstants& constants, double saturationIndex,
                           const Dual& lnCalcium) {
  return kLn10 * (constants.logK.phases[kCalcite] + saturationIndex) - lnCalcium;
}

bool ReachSaturation(const Unknowns& asGiven, std::size_t lnCalcium, double calcium,
                     double carbonate, double saturationIndex, const SolveAtSaturationIndex& solve,
                     Unknowns& solution) {
  const double calciumShare = carbonate / (calcium + carbonate);
  solution = asGiven;
  solution[lnCalcium] -= calciumShare * saturationIndex * kLn10;
  if (solve(0, solution)) return true;
  const int steps = static_cast<int>(std::ceil(std::abs(saturationIndex)));
  solution = asGiven;
  for (int step = 1; step <= steps; ++step) {
    if (!solve(saturationIndex * (steps - step) / steps, solution)) return false;
  }
  return true;
}

}  // namespace dorvex::water
