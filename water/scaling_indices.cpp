#include "water/scaling_indices.h"

namespace dorvex::water {

ScalingIndices ScalingIndicesFromSaturationPh(double ph, double saturationPh) {
  return {.saturationPh = saturationPh,
          .langelier = ph - saturationPh,
          .ryznar = 2 * saturationPh - ph};
}

ScalingIndices ScalingIndicesOf(double ph, double saturationIndex) {
  return ScalingIndicesFromSaturationPh(ph, ph - saturationIndex);
}

}  // namespace dorvex::water
