#pragma once

#include <array>

#include "water/aqueous_species.h"
#include "water/debye_huckel.h"
#include "water/phases.h"

namespace dorvex::water {

// log10 K of the model's reactions at one temperature, each as phreeqc.dat
// writes it.
struct LogK {
  std::array<double, kSpeciesCount> species{};  // of each species' reaction, as kSpecies lists them
  std::array<double, kPhaseCount> phases{};  // of each phase's dissolution, as kPhases lists them
};

// Everything of the model that depends on the temperature alone: computed
// once per temperature, not once per pH.
struct WaterConstants {
  double celsius = 25;
  DebyeHuckel debyeHuckel;
  LogK logK;
};

// Refuses (WaterError) a temperature outside 0–100 °C, where neither the
// analytic log K nor the 1 atm of the model hold.
WaterConstants ConstantsAt(double celsius);

}  // namespace dorvex::water
