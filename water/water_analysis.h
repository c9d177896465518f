#pragma once

#include <optional>

#include "water/analysed_water.h"
#include "water/saturation_index.h"
#include "water/scaling_indices.h"
#include "water/solution_composition.h"

namespace dorvex::water {

// How the alkalinity is given: as a laboratory reports it, in mg/L as CaCO3,
// or in mmol/L of H+ it takes up (meq/L).
enum class AlkalinityUnit { MilligramsPerLitreAsCalciumCarbonate, MillimolesPerLitre };

// A water as the laboratory reports it. Concentrations in mg/L (per litre of
// water, taken as 1 kg), sulphate as SO4 and nitrate as NO3.
struct WaterAnalysis {
  double temperatureC = 25;
  double ph = 7;
  // The temperature at which the pH was measured, when not the water's: the
  // water is taken at that temperature first, then brought to its own with
  // its totals kept, the pH following.
  std::optional<double> phTemperatureC{};
  double calcium = 0;
  double magnesium = 0;
  double sodium = 0;
  double potassium = 0;
  double chloride = 0;
  double sulphate = 0;
  double nitrate = 0;
  double alkalinity = 0;
  AlkalinityUnit alkalinityUnit = AlkalinityUnit::MilligramsPerLitreAsCalciumCarbonate;
  // The log10 pCO2 (atm) of the air the open CCPP meets.
  double openLogCarbonDioxidePressure = -3.4;
  // Left as reported unless asked: an imbalance is a fact about the analysis.
  ChargeBalanceOn balanceOn = ChargeBalanceOn::Nothing;
};

// The molalities (mol per kg of water) the analysis stands for, as PHREEQC
// converts mg/L: per kg of solution, over the kg of water in it.
struct AnalysedMolalities {
  double calcium = 0;
  double magnesium = 0;
  double sodium = 0;
  double potassium = 0;
  double chloride = 0;
  double sulphate = 0;
  double nitrate = 0;
  double alkalinity = 0;     // eq/kgw
  double waterFraction = 1;  // kg of water per kg of solution
};

// Calcite precipitated as the water reaches equilibrium with it.
struct CcppOutcome {
  double mol = 0;  // per kg of water; negative: the calcite the water would dissolve
  double milligramsPerLitreAsCalciumCarbonate = 0;
  double phAtEquilibrium = 0;
  double ionicStrength = 0;      // at equilibrium, mol/kgw
  double massOfWater = 1;        // kg after, from the 1 kg before
  double carbonDioxideLost = 0;  // mol to the air (open system); negative: taken up
};

struct AnalysisResult {
  AnalysedMolalities molalities{};
  double ph = 0;             // at the water's temperature
  double totalCarbon = 0;    // C(4), mol/kgw, from the alkalinity
  double ionicStrength = 0;  // mol/kgw
  double waterActivity = 0;
  double chargeImbalance = 0;         // Σ z·m, eq/kgw
  double chargeImbalancePercent = 0;  // 100 Σ z·m / Σ |z|·m
  // Of every phase of kPhases: log10 pCO2 (atm) is CO2(g)'s.
  SaturationIndices saturationIndices{};
  // pHs is the pH at which this water, its calcium and alkalinity unchanged,
  // is saturated with calcite.
  ScalingIndices scaling{};
  CcppOutcome closedCcpp{};
  CcppOutcome openCcpp{};
  SpeciesDistribution species{};
};

// Everything a report of the water needs. Refuses (WaterError) amounts that
// are negative or not numbers, calcium or alkalinity not above zero, a pH
// outside 0–14, a temperature outside the model, an alkalinity the water's
// hydroxide alone exceeds, a water that would hold CO2 above 1 atm, an
// ionic strength above the limit; a solve that does not converge is a
// WaterError naming the pH.
AnalysisResult AnalyseWater(const WaterAnalysis& analysis);

// The water an analysis describes, solved at its temperature: the first
// steps of AnalyseWater, with its refusals, for whatever is done to the
// water next.
struct SolvedAnalysis {
  WaterConstants constants{};
  AnalysedMolalities molalities{};
  SolvedWater water{};
};
SolvedAnalysis SolveAnalysis(const WaterAnalysis& analysis);

// A water with no pHs (an acid water whose alkalinity cannot saturate it
// at any pH): an analysis refuses it; a water a chemical made is still
// described, its pHs, Langelier and Ryznar indices not numbers.
enum class WithoutSaturationPh { Refuse, LeaveIndicesUndefined };

// What AnalyseWater says of a water, for any solved water (one a chemical
// was added to, say) but the molalities of an analysis, which it leaves
// empty. The water is `massOfWater` kg of a system that started with 1 kg:
// the CCPPs are amounts in that system, as PHREEQC reports them. Refuses
// (WaterError) as AnalyseWater does a water whose CO2 at equilibrium with
// calcite would be above 1 atm or whose ionic strength would be above the
// limit.
AnalysisResult DescribeWater(const WaterConstants& constants, const SolvedWater& water,
                             double massOfWater, double openLogCarbonDioxidePressure,
                             WithoutSaturationPh withoutSaturationPh);

// The mg/L of the analysis as mol/kgw (the first step of AnalyseWater).
AnalysedMolalities MolalitiesOf(const WaterAnalysis& analysis);

// Total hardness, calcium and magnesium as mg/L of CaCO3, on the basis of
// the analysis's own mg/L.
double HardnessAsCalciumCarbonate(const WaterAnalysis& analysis);

// The analysis a laboratory would report of a water of these totals
// (mol/kgw) and alkalinity (eq/kgw) at its pH, in mg/L with the alkalinity
// as CaCO3: MolalitiesOf's inverse, so that AnalyseWater of it is that water
// again (a water after dosing, say).
WaterAnalysis AnalysisOf(const WaterTotals& totals, double alkalinity, double ph,
                         double temperatureC);

}  // namespace dorvex::water
