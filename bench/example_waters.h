#pragma once

#include "water/water_analysis.h"

namespace dorvex::bench {

// A hard water with every ion of the model (V13 of the reference waters):
// the slowest kind of analysis, for every ion pair takes part.
inline constexpr water::WaterAnalysis kHardWater{.temperatureC = 12,
                                                 .ph = 7.2,
                                                 .calcium = 150,
                                                 .magnesium = 40,
                                                 .sodium = 20,
                                                 .potassium = 4,
                                                 .chloride = 93.1,
                                                 .sulphate = 150,
                                                 .nitrate = 15,
                                                 .alkalinity = 300};

}  // namespace dorvex::bench
