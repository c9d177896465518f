#pragma once

#include <array>

#include "water/aqueous_species.h"
#include "water/debye_huckel.h"

namespace dorvex::water {

// log10 K of the model's reactions at one temperature, each as phreeqc.dat
// writes it.
struct LogK {
  std::array<double, kSpeciesCount> species{};  // of each species' reaction, as kSpecies lists them
  double calcite = 0;                           // CaCO3(s) = Ca+2 + CO3-2
  double aragonite = 0;                         // CaCO3(s) = Ca+2 + CO3-2
  double dolomite = 0;                          // CaMg(CO3)2(s) = Ca+2 + Mg+2 + 2 CO3-2
  double gypsum = 0;                            // CaSO4·2H2O(s) = Ca+2 + SO4-2 + 2 H2O
  double carbonDioxideGas = 0;                  // CO2(g) = CO2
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
