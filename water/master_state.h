#pragma once

#include "water/dual.h"

namespace dorvex::water {

// What the equations of a solve are written in: the activities of the master
// species as logarithms (they span twenty decades, and a Newton step in the
// logarithm cannot make one negative), the totals of sodium and chloride
// (which may be zero), the ionic strength and the activity of water.
struct MasterState {
  Dual lnCalcium;    // ln a(Ca+2)
  Dual lnCarbonate;  // ln a(CO3-2)
  Dual lnHydrogen;   // ln a(H+)
  Dual sodium;       // total Na, mol/kgw
  Dual chloride;     // total Cl, mol/kgw
  Dual lnIonicStrength;
  Dual lnWater;  // ln a(H2O)
};

}  // namespace dorvex::water
