#pragma once

#include <functional>

#include "water/water_constants.h"
#include "water/water_error.h"

namespace dorvex::water {

// A water for the sweep: its totals and its background of NaCl.
struct HeldPhWater {
  double totalCarbonate = 0;  // C(4), mol/kgw
  double totalCalcium = 0;    // mol/kgw
  double sodiumChloride = 0;  // mol/kgw of Na and of Cl
};

// The water at one held pH, before and after calcite precipitates.
struct HeldPhRow {
  double ph = 0;
  // Of calcite, in the electroneutral water before anything precipitates.
  double saturationIndex = 0;
  // Calcite, mol per the 1 kg of water before; zero unless the water was supersaturated.
  double precipitated = 0;
  double calcium = 0;        // dissolved calcium after, mol/kgw
  double carbonateIon = 0;   // free CO3-2 after, mol/kgw
  double ionicStrength = 0;  // after, mol/kgw
  // kg after: NaOH that holds the pH makes water, as PHREEQC follows it.
  double massOfWater = 1;
};

// The sweep of real water: the pH range of the default model with a
// temperature and a water in place of the Ksp.
struct WaterSweepInputs {
  HeldPhWater water;
  double phMin = 0;
  double phMax = 0;
  double phStep = 0;
  double celsius = 25;
};

// The water made electroneutral by its counter-ion (Cl- or Na+) at activity
// pH `ph`; when calcite is supersaturated, calcite precipitates until it is
// saturated while NaOH (or HCl) holds the pH. Refuses (WaterError) totals not
// above zero, a negative background and an ionic strength above the limit;
// a solve that does not converge is a WaterError naming the pH.
HeldPhRow PrecipitateAtHeldPh(const WaterConstants& constants, const HeldPhWater& water, double ph);

// Every row of the sweep, highest pH first, walked exactly as the default
// model's sweep walks; each row starts from the solution of the one before.
// A pH whose water is refused or does not converge goes to onUncomputed in
// its place, and the sweep goes on: the edge of the model lies inside many
// a range, and the rest of it is worth having. A water refused whatever its
// pH (temperature, totals, background) is a WaterError before any row.
void RunWaterSweep(const WaterSweepInputs& inputs,
                   const std::function<void(const HeldPhRow&)>& onRow,
                   const std::function<void(const WaterError&)>& onUncomputed);

}  // namespace dorvex::water
