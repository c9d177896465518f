#include "water/scaling_indices.h"

namespace dorvex::water {

ScalingIndices ScalingIndicesOf(double ph, double saturationIndex) {
  const double saturationPh = ph - saturationIndex;
  return {.saturationPh = saturationPh,
          .langelier = ph - saturationPh,
          .ryznar = 2 * saturationPh - ph};
}

}  // namespace dorvex::water
