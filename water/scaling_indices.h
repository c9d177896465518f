#pragma once

#include <optional>

#include "water/analysed_water.h"
#include "water/water_constants.h"

namespace dorvex::water {

// The Langelier and Ryznar indices as Standard Methods 2330 defines them,
// from pHs, the pH at which the water would be saturated with calcite.
struct ScalingIndices {
  double saturationPh = 0;  // pHs
  double langelier = 0;     // pH − pHs
  double ryznar = 0;        // 2 pHs − pH
};

// The indices of a solved water, pHs found with its calcium and alkalinity
// held (CalciteSaturationPh). Holding the alkalinity rather than the
// bicarbonate is what makes pHs differ from pH − SI: in a hot alkaline water
// the alkalinity is mostly carbonate and hydroxide, and pHs lies where the
// same alkalinity is bicarbonate, several units below. None when no pH
// saturates the water that way: a water of so little calcium and alkalinity
// that it would need a pH where hydroxide alone exceeds its alkalinity.
std::optional<ScalingIndices> ScalingIndicesOf(const WaterConstants& constants,
                                               const SolvedWater& water);

}  // namespace dorvex::water
