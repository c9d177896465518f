#pragma once

#include <array>

#include "numeric/dual.h"
#include "water/aqueous_species.h"
#include "water/master_state.h"
#include "water/water_constants.h"

namespace dorvex::water {

// The activity of water the solutes leave: a(H2O) = 1 − 0.017 Σ m.
inline constexpr double kWaterActivityPerSolute = 0.017;

// Moles of water in a kilogram (phreeqc.dat's H2O, 18.0153 g/mol): the mass
// of water follows from the oxygen a water keeps.
inline constexpr double kWaterMolesPerKilogram = 1 / 0.0180153;

// The water that state describes, summed over its species.
struct SpeciesSums {
  Dual calcium;        // dissolved Ca, mol/kgw
  Dual carbon;         // dissolved C(4), mol/kgw
  Dual sulphate;       // dissolved S(6), mol/kgw
  Dual charge;         // eq/kgw
  Dual alkalinity;     // eq/kgw, as PHREEQC counts it
  Dual oxygen;         // O in the solutes, mol/kgw
  Dual ionicStrength;  // ½ Σ m z², mol/kgw
  Dual water;          // the activity of water the solutes leave
  Dual carbonateIon;   // free CO3-2, mol/kgw
};

// The species of water of calcium carbonate in NaCl (kCalciumCarbonateWater),
// with the activity coefficients of phreeqc.dat at the state's ionic strength.
SpeciesSums Speciate(const MasterState& state, const WaterConstants& constants);

// Every species of aqueous_species.h (kAnalysedWater).
SpeciesSums SpeciateAnalysed(const MasterState& state, const WaterConstants& constants);

// Each species of a solved water, as a laboratory report lists it.
struct SpeciesDistribution {
  std::array<double, kSpeciesCount> molality{};  // mol/kgw
  std::array<double, kSpeciesCount> logGamma{};  // log10 γ
};

SpeciesDistribution DistributeAnalysed(const MasterState& state, const WaterConstants& constants);

}  // namespace dorvex::water
