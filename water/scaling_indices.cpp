/*
 * Derives pHs and the Langelier and Ryznar indices from the calcite saturation pH found with the
 * solved water's own alkalinity held, returning none when no such pH exists.
 */
#include "water/scaling_indices.h"

namespace dorvex::water {

std::optional<ScalingIndices> ScalingIndicesOf(const WaterConstants& constants,
                                               const SolvedWater& water) {
  const std::optional<double> saturationPh =
      CalciteSaturationPh(constants, water, water.sums.alkalinity.value);
  if (!saturationPh) return std::nullopt;
  return ScalingIndices{.saturationPh = *saturationPh,
                        .langelier = water.ph - *saturationPh,
                        .ryznar = 2 * *saturationPh - water.ph};
}

}  // namespace dorvex::water
