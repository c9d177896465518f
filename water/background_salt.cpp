/*
 * Converts a background-salt measure to the NaCl molality of the same ionic strength by fixed
 * factors.
 */
#include "water/background_salt.h"

namespace dorvex::water {

double SodiumChlorideOf(BackgroundMeasure measure, double value) {
  switch (measure) {
    case BackgroundMeasure::SodiumChloride: return value;
    // 1000 mg/L TDS gives 0.025 mol/kgw.
    case BackgroundMeasure::TotalDissolvedSolids: return 2.5e-5 * value;
    case BackgroundMeasure::Conductivity: return 1.6e-5 * value;
  }
  return value;
}

}  // namespace dorvex::water
