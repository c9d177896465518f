#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "water/dosing_chemical.h"
#include "water/dosing_goal.h"
#include "water/water_analysis.h"
#include "water/water_error.h"

namespace dorvex::water {

struct DosingTarget {
  DosingGoal goal = DosingGoal::Ph;
  double value = 0;
};

// Where the chemical is delivered: the flow of water dosed and the strength
// of the product (a 50 % caustic soda, a 30 % hydrochloric acid).
struct DosingDelivery {
  double flowCubicMetresPerHour = 0;
  double strengthPercent = 100;
};

struct DosingRequest {
  WaterAnalysis analysis{};
  DosingChemical chemical = DosingChemical::SodiumHydroxide;
  DosingTarget target{};
  // Softening: calcite precipitates (never dissolves) while the pH is held,
  // as in a lime softener's reactor. Only with a pH target: at a saturation
  // index or a CCPP the water is asked to reach, precipitating is moot.
  bool softening = false;
  std::optional<DosingDelivery> delivery{};
};

// The water after dosing (and softening), per kg of its water.
struct DosedWater {
  WaterTotals totals{};    // mol/kgw; carbon is C(4)
  double alkalinity = 0;   // eq/kgw, as PHREEQC counts it
  double massOfWater = 1;  // kg, from the 1 kg dosed
  // The water as the laboratory would report it, in mg/L on the basis the
  // analysis was typed in: a dose of nothing gives back the figures typed.
  WaterAnalysis reported{};
  // Everything an analysis reports of it, its CCPPs as amounts in the
  // system that started with 1 kg of water (the molalities of an analysis
  // are left empty: the totals above are the water's).
  AnalysisResult analysis{};
};

// What a flow of water takes of the product as delivered, and the sludge
// of dry calcite softening leaves.
struct DeliveryRates {
  double productKilogramsPerHour = 0;
  double productKilogramsPerDay = 0;
  double sludgeKilogramsPerDay = 0;
};

struct DosingResult {
  // mol of pure chemical added to the water that held 1 kg of water.
  double dose = 0;
  double doseMilligramsPerLitre = 0;  // of pure chemical, dose × molar mass
  double calcitePrecipitated = 0;     // mol, softening
  DosedWater water{};
  std::optional<DeliveryRates> delivery{};
};

// Refuses (WaterError) a flow below zero or not a number, and a strength
// not above 0 % or above 100 %.
void RequireDelivery(const DosingDelivery& delivery);

// mg/L of the CCPP and of calcite, as CaCO3, per mol: water/ccpp.h's.
double CalciteMilligramsPerLitre(double mol);

// The dose of the chemical that brings the water to the target, and the
// water it makes. The dose is bracketed between 0 and the most the model
// allows and found within it; the quantity then misses its target by at
// most 1e-6 of it (1e-9 for a target of zero). Refuses (WaterError) what no
// dose reaches, naming the chemical, the target and what the chemical does
// reach (the chemical moves the quantity the other way, or the target lies
// beyond the limit of ionic strength or 1 atm of CO2), and, as AnalyseWater
// does, a water the model does not describe; a WaterError too where a solve
// does not converge.
DosingResult DoseWater(const DosingRequest& request);

// One point of a titration curve: the water after a dose.
struct TitrationPoint {
  double dose = 0;  // mol per the 1 kg of water dosed
  double doseMilligramsPerLitre = 0;
  double ph = 0;
  double saturationIndex = 0;      // of calcite, after softening where it is on
  double ccppClosed = 0;           // mg/L as CaCO3
  double calcitePrecipitated = 0;  // mol, softening
};

// The water after `points` doses evenly spaced from 0 to `highestDose`
// (mol/kgw), the target of the request aside. The curve ends before the
// first dose the model does not describe (an ionic strength above its
// limit, CO2 above 1 atm) or does not solve. Refuses as DoseWater does a
// water the model does not describe before any dose.
std::vector<TitrationPoint> TitrationCurve(const DosingRequest& request, double highestDose,
                                           std::size_t points);

}  // namespace dorvex::water
