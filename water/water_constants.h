#pragma once

#include "water/debye_huckel.h"

namespace dorvex::water {

// log10 K of the reactions of the model at one temperature, each as
// phreeqc.dat writes it.
struct LogK {
  double water = 0;               // H2O = OH- + H+
  double bicarbonate = 0;         // CO3-2 + H+ = HCO3-
  double carbonDioxide = 0;       // CO3-2 + 2H+ = CO2 + H2O
  double carbonDioxideDimer = 0;  // 2CO2 = (CO2)2
  double hydrogenChloride = 0;    // H+ + Cl- = HCl
  double calciumHydroxide = 0;    // Ca+2 + H2O = CaOH+ + H+
  double calciumCarbonate = 0;    // Ca+2 + CO3-2 = CaCO3
  double calciumBicarbonate = 0;  // Ca+2 + CO3-2 + H+ = CaHCO3+
  double sodiumBicarbonate = 0;   // Na+ + HCO3- = NaHCO3
  double calcite = 0;             // CaCO3(s) = Ca+2 + CO3-2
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
