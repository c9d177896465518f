#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "numeric/newton.h"
#include "water/master_state.h"
#include "water/solution_composition.h"
#include "water/water_constants.h"

namespace dorvex::water {

// A water by what it holds, mol per kg of water: what reactions conserve.
// Dosing a chemical adds to these; calcite and CO2 exchange take from them.
struct WaterTotals {
  double calcium = 0;
  double magnesium = 0;
  double sodium = 0;
  double potassium = 0;
  double chloride = 0;
  double sulphate = 0;  // S(6)
  double nitrate = 0;   // N(5)
  double carbon = 0;    // C(4)
  // Σ z·m of the water as analysed, eq/kgw. A laboratory's analysis rarely
  // balances; PHREEQC keeps the imbalance through every reaction (the
  // chemicals added are neutral), and so does this model.
  double chargeImbalance = 0;
};

// What a solve of a whole water holds, as plain numbers: the unknowns a
// problem solves for are among these, the rest it holds or derives.
enum Master : std::size_t {
  kMasterLnCalcium,
  kMasterLnCarbonate,
  kMasterLnHydrogen,
  kMasterLnIonicStrength,
  kMasterLnWater,
  kMasterLnSulphate,
  // Sodium or chloride added to balance the charge, mol/kgw: of an
  // analysis, or of a water made electroneutral, or the NaOH or HCl that
  // holds a pH while calcite precipitates.
  kMasterCounterIon,
  // kg: the water the 1 kg of water before a reaction has become.
  kMasterMassOfWater,
  kMasterCount,
};
using MasterValues = std::array<double, kMasterCount>;

// The ion an analysis is balanced on when asked to be. CounterIon adds
// chloride where the charge is positive and sodium where it is negative, as
// the sweep's and the CCPP's waters are made electroneutral.
enum class ChargeBalanceOn { Nothing, Sodium, Chloride, CounterIon };

// A water solved: its masters, its totals and the state its species follow from.
struct SolvedWater {
  MasterValues masters{};
  // Per kg of its water; carbon and the imbalance filled in where the
  // problem found them.
  WaterTotals totals{};
  MasterState state{};
  SpeciesSums sums{};
  double ph = 0;
};

// Every question asked of a water is a Problem: a list of constraints on
// one set of unknowns, the master species' activities, the ionic strength,
// the activity of water, an amount balancing the charge and the mass of
// water, solved by one Newton from one start. A held pH, the totals or an
// alkalinity, equilibrium with calcite or with a gas, a reagent holding the
// pH and the mass of water followed through a reaction are each a
// constraint; the held-pH sweep, the CCPP, an analysis, its pHs, a dose and
// softening are each a list of them.

// What an equation of a problem holds.
enum class Balance {
  Calcium,             // total calcium
  Carbon,              // total C(4)
  Alkalinity,          // the alkalinity given
  CalciumMinusCarbon,  // calcite takes one of each
  Charge,              // Σ z·m: the imbalance, or zero where the analysis is balanced
  Sulphate,            // total S(6)
  Oxygen,              // the oxygen kept gives the mass of water
  IonicStrength,
  Water,  // a(H2O)
};

// How ln a(CO3-2) and ln a(Ca+2) follow where they are not unknowns.
enum class CarbonateFrom {
  Unknown,
  Calcite,        // calcite's saturation index, from ln a(Ca+2)
  CalciteAndGas,  // CO2 from the gas, carbonate from CO2 and pH, calcium from calcite
};

// The species a problem's water is made of: those of calcium carbonate in a
// background of NaCl (the sweep's and the CCPP's waters, which a smaller
// speciation computes faster), or every species of the model.
enum class SpeciesSet { CalciumCarbonate, Analysed };

struct Problem {
  SpeciesSet species = SpeciesSet::Analysed;
  WaterTotals totals{};
  std::optional<double> lnHydrogen{};  // held; otherwise an unknown
  CarbonateFrom carbonate = CarbonateFrom::Unknown;
  ChargeBalanceOn balanceOn = ChargeBalanceOn::Nothing;
  double alkalinity = 0;          // eq/kgw, for Balance::Alkalinity
  double saturationIndex = 0;     // of calcite, where calcite fixes an activity
  double lnCarbonDioxide = 0;     // ln a(CO2), where the gas fixes it
  double calciumMinusCarbon = 0;  // mol, for Balance::CalciumMinusCarbon
  // The amounts the water is measured by, mol/kgw: the scale of its charge
  // balance and of the amount that balances it. Where not given, the
  // equivalents it holds.
  std::optional<double> amountScale{};
  // O per mol of what balances the charge: NaOH holding a pH brings one.
  double balancingOxygen = 0;
  // Where the mass of water is followed: the totals are mol in the water
  // that held 1 kg, and so is the oxygen it keeps (the water's own
  // included) less the oxygen a mineral or gas may take with each calcium
  // and carbon: mass·(55.5 + O of the solutes − a·Ca − b·C) = kept.
  bool followsMassOfWater = false;
  double oxygenKept = 0;
  double oxygenPerCalcium = 0;
  double oxygenPerCarbon = 0;
  std::array<Balance, kMaxUnknowns> balances{};
  std::size_t balanceCount = 0;

  void Add(Balance balance) { balances[balanceCount++] = balance; }
  // The equivalents the water holds.
  double Equivalents() const;
  double AmountScale() const { return amountScale ? *amountScale : Equivalents(); }
};

// The problem's own equations after those given: ionic strength, water
// and, with sulphate, its balance, and the oxygen where the mass of water
// follows.
void CompleteBalances(Problem& problem);

// Solves the problem from `start`; false when Newton does not converge.
bool Solve(const WaterConstants& constants, const Problem& problem, const MasterValues& start,
           SolvedWater& solved);

// A start from the totals alone, at the pH: the ideal carbonate speciation
// of the alkalinity (eq/kgw), the free ions as their totals, and the ionic
// strength they make.
MasterValues ColdStart(const WaterConstants& constants, const WaterTotals& totals,
                       double lnHydrogen, double alkalinity);

// ½ Σ z² m of the totals' ions as free ions: the ionic strength a water's
// totals alone point to, before its carbonate and its pH.
double IonicStrengthOfTotals(const WaterTotals& totals);

// The totals of a water that started with 1 kg of water, per `mass` kg.
WaterTotals PerMassOfWater(const WaterTotals& totals, double mass);

}  // namespace dorvex::water
