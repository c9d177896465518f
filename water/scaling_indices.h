#pragma once

namespace dorvex::water {

// The Langelier and Ryznar indices as Standard Methods 2330 defines them,
// from the pH at which the water, its calcium and bicarbonate held, would be
// saturated with calcite: pHs = pK2 − pKs + p(Ca2+) + p(HCO3−). Computed
// with this model's constants and activities rather than the tabulated ones,
// pH − pHs is exactly calcite's saturation index, so the indices follow
// from the pH and the saturation index alone.
struct ScalingIndices {
  double saturationPh = 0;  // pHs
  double langelier = 0;     // pH − pHs
  double ryznar = 0;        // 2 pHs − pH
};

ScalingIndices ScalingIndicesOf(double ph, double saturationIndex);

}  // namespace dorvex::water
