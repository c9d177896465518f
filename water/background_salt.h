#pragma once

namespace dorvex::water {

// How the user gives the water's background of salt.
enum class BackgroundMeasure {
  SodiumChloride,        // NaCl, mol/kgw
  TotalDissolvedSolids,  // TDS, mg/L
  Conductivity,          // electrical conductivity, µS/cm
};

// The NaCl (mol/kgw) of the same ionic strength as the measure, by the usual
// estimates I = 2.5e-5 · TDS and I = 1.6e-5 · EC; for a 1:1 salt the molality
// is the ionic strength.
double SodiumChlorideOf(BackgroundMeasure measure, double value);

}  // namespace dorvex::water
