#include "water/scaling_indices.h"

#include <optional>

#include "water/water_error.h"

namespace dorvex::water {

ScalingIndices ScalingIndicesOf(const WaterConstants& constants, const SolvedAnalysedWater& water) {
  const std::optional<double> saturationPh =
      CalciteSaturationPh(constants, water, water.sums.alkalinity.value);
  if (!saturationPh) {
    throw WaterError(WaterLimit::Total,
                     "no pH saturates the water with calcite while its calcium and alkalinity "
                     "stay as they are",
                     water.ph);
  }
  return {.saturationPh = *saturationPh,
          .langelier = water.ph - *saturationPh,
          .ryznar = 2 * *saturationPh - water.ph};
}

}  // namespace dorvex::water
