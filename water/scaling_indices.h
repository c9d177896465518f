#pragma once

namespace dorvex::water {

// The Langelier and Ryznar indices as Standard Methods 2330 defines them,
// from pHs, the pH at which the water would be saturated with calcite.
struct ScalingIndices {
  double saturationPh = 0;  // pHs
  double langelier = 0;     // pH − pHs
  double ryznar = 0;        // 2 pHs − pH
};

ScalingIndices ScalingIndicesFromSaturationPh(double ph, double saturationPh);

// With pHs from the model's constants and activities, its calcium and
// bicarbonate held (pHs = pK2 − pKs + p(Ca2+) + p(HCO3−)), pH − pHs is
// exactly calcite's saturation index: the indices follow from the pH and the
// saturation index alone. A water whose alkalinity is held instead (an
// analysis) needs its own pHs: see AnalyseWater.
ScalingIndices ScalingIndicesOf(double ph, double saturationIndex);

}  // namespace dorvex::water
