#pragma once

#include "water/dual.h"
#include "water/water_constants.h"

namespace dorvex::water {

// The activity of water the solutes leave: a(H2O) = 1 − 0.017 Σ m.
inline constexpr double kWaterActivityPerSolute = 0.017;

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

// The water that state describes, summed over its fourteen species.
struct SpeciesSums {
  Dual calcium;        // dissolved Ca, mol/kgw
  Dual carbon;         // dissolved C(4), mol/kgw
  Dual charge;         // eq/kgw
  Dual alkalinity;     // eq/kgw, as PHREEQC counts it
  Dual ionicStrength;  // ½ Σ m z², mol/kgw
  Dual water;          // the activity of water the solutes leave
  Dual carbonateIon;   // free CO3-2, mol/kgw
};

// Free ions H+, OH-, Ca+2, CO3-2, HCO3-, CO2, Na+, Cl- and the pairs
// CaCO3, CaHCO3+, CaOH+, NaHCO3, HCl, (CO2)2, with the activity coefficients
// of phreeqc.dat at the state's ionic strength.
SpeciesSums Speciate(const MasterState& state, const WaterConstants& constants);

}  // namespace dorvex::water
