#pragma once

#include <limits>

#include "numeric/dual.h"

namespace dorvex::water {

// What the equations of a solve are written in: the activities of the master
// species as logarithms (they span twenty decades, and a Newton step in the
// logarithm cannot make one negative), the totals of the ions that pair with
// no other ion held as a total (which may be zero), the ionic strength and
// the activity of water. Sulphate is held as an activity; a water without it
// holds −∞, and its species are then exactly zero.
struct MasterState {
  Dual lnCalcium{};                                            // ln a(Ca+2)
  Dual lnCarbonate{};                                          // ln a(CO3-2)
  Dual lnHydrogen{};                                           // ln a(H+)
  Dual sodium{};                                               // total Na, mol/kgw
  Dual chloride{};                                             // total Cl, mol/kgw
  Dual magnesium{};                                            // total Mg, mol/kgw
  Dual potassium{};                                            // total K, mol/kgw
  Dual lnSulphate = -std::numeric_limits<double>::infinity();  // ln a(SO4-2)
  Dual nitrate{};                                              // total N(5), mol/kgw
  Dual lnIonicStrength{};
  Dual lnWater{};  // ln a(H2O)
};

}  // namespace dorvex::water
