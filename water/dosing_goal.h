#pragma once

namespace dorvex::water {

// What the dose is to achieve in the water after dosing.
enum class DosingGoal {
  Ph,                      // pH = −log10 a(H+)
  CalciteSaturationIndex,  // SI of calcite, with nothing precipitating
  ClosedCcpp,              // the closed CCPP, mg/L as CaCO3
};

}  // namespace dorvex::water
