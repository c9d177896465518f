#pragma once

namespace dorvex {

// First and second dissociation constants of the carbonate system.
inline constexpr double K1 = 4.3e-07;
inline constexpr double K2 = 4.68e-11;

// The results at one pH value.
struct SweepRow {
  double ph = 0;
  double alpha2 = 0;           // fraction of the total carbonate present as CO3--
  double precipitatedMol = 0;  // calcium carbonate precipitated, mol/L, never negative
  double solubilityMg = 0;     // calcium carbonate remaining dissolved, mg/L
  double precipitateMg = 0;    // precipitated calcium carbonate, mg/L
  double dissolvedCaMg = 0;    // calcium remaining in solution, mg-Ca/L
  double carbonateMgC = 0;     // carbonate ion remaining in solution, mg-C/L
};

// The fraction alpha2 of the total carbonate present as CO3-- at this pH: the
// first step of ComputePoint. Raises RunError where the pH leaves the double
// range.
double CarbonateFraction(double ph);

// The carbonate equilibrium and the calcium carbonate precipitation at one pH.
// Raises RunError; never returns an infinity or a NaN.
SweepRow ComputePoint(double ksp, double totalCarbonate, double totalCalcium, double ph);

}  // namespace dorvex
