#pragma once

#include <optional>

#include "water/scaling_indices.h"
#include "water/water_constants.h"

namespace dorvex::water {

// PHREEQC's molar mass of CaCO3, in mg/mol: the CCPP in mg/L as CaCO3 is the
// CCPP in mol/kgw times this.
inline constexpr double kCalciumCarbonateMgPerMol = 100087;

// A water as water treatment describes it.
struct CcppWater {
  double ph = 0;
  double calcium = 0;         // mol/kgw
  double alkalinity = 0;      // eq/kgw
  double sodiumChloride = 0;  // background, mol/kgw of Na and of Cl
};

struct CcppResult {
  // Calcite the water precipitates on reaching equilibrium with it, mol/kgw;
  // negative: the calcite it would dissolve.
  double ccpp = 0;
  double phAtEquilibrium = 0;
  double saturationIndex = 0;  // of calcite, in the water as given
  // Of the water as given; none where no pH saturates it with its calcium
  // and alkalinity held.
  std::optional<ScalingIndices> scaling{};
  // kg after, from the 1 kg before: calcite precipitated from bicarbonate
  // makes water, dissolved takes it.
  double massOfWater = 1;
};

// The calcium carbonate precipitation potential: the water, made
// electroneutral by its counter-ion, reaches equilibrium with calcite in a
// closed system (nothing enters or leaves but calcite; the pH floats).
// The CCPP is per the 1 kg of water before, as PHREEQC reports it.
// Refuses (WaterError) calcium or alkalinity not above zero, a background
// outside its range, an ionic strength above the limit and
// an alkalinity the pH cannot hold: one its hydroxide alone exceeds, or one
// that would need CO2 above 1 atm (pH 3 with alkalinity 3e-3: some 300 atm;
// at pH 2 no alkalinity above zero can be). A solve that does not converge
// is a WaterError naming the water's pH.
CcppResult ComputeCcpp(const WaterConstants& constants, const CcppWater& water);

}  // namespace dorvex::water
