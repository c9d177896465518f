#include "water/analysed_water.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "water/activity_model.h"
#include "water/calcite_saturation.h"
#include "water/given_water.h"
#include "water/ln10.h"
#include "water/reaction_network.h"

namespace dorvex::water {
namespace {

// What an equation of a problem holds.
enum class Balance {
  Calcium,             // total calcium
  Carbon,              // total C(4)
  Alkalinity,          // the alkalinity given
  CalciumMinusCarbon,  // calcite takes one of each
  Charge,              // Σ z·m: the imbalance, or zero where the analysis is balanced
  Sulphate,            // total S(6)
  IonicStrength,
  Water,  // a(H2O)
};

// How ln a(CO3-2) and ln a(Ca+2) follow where they are not unknowns.
enum class CarbonateFrom {
  Unknown,
  Calcite,        // calcite's saturation index, from ln a(Ca+2)
  CalciteAndGas,  // CO2 from the gas, carbonate from CO2 and pH, calcium from calcite
};

constexpr double kNoSulphate = -std::numeric_limits<double>::infinity();

struct Problem {
  WaterTotals totals{};
  std::optional<double> lnHydrogen{};  // held; otherwise an unknown
  CarbonateFrom carbonate = CarbonateFrom::Unknown;
  ChargeBalanceOn balanceOn = ChargeBalanceOn::Nothing;
  double alkalinity = 0;          // eq/kgw, for Balance::Alkalinity
  double saturationIndex = 0;     // of calcite, where calcite fixes an activity
  double lnCarbonDioxide = 0;     // ln a(CO2), where the gas fixes it
  double calciumMinusCarbon = 0;  // mol/kgw, for Balance::CalciumMinusCarbon
  std::array<Balance, kMaxUnknowns> balances{};
  std::size_t balanceCount = 0;

  void Add(Balance balance) { balances[balanceCount++] = balance; }
};

// A problem's unknowns among the masters, in the order of its equations'
// count; a master that is no unknown has no slot.
class Layout {
 public:
  explicit Layout(const Problem& problem) {
    slot_.fill(kNone);
    if (problem.carbonate != CarbonateFrom::CalciteAndGas) Take(kMasterLnCalcium);
    if (problem.carbonate == CarbonateFrom::Unknown) Take(kMasterLnCarbonate);
    if (!problem.lnHydrogen) Take(kMasterLnHydrogen);
    Take(kMasterLnIonicStrength);
    Take(kMasterLnWater);
    if (problem.totals.sulphate > 0) Take(kMasterLnSulphate);
    if (problem.balanceOn != ChargeBalanceOn::Nothing) Take(kMasterCounterIon);
  }

  bool Has(Master master) const { return slot_[master] != kNone; }
  std::size_t Slot(Master master) const { return slot_[master]; }
  std::size_t Size() const { return size_; }

 private:
  static constexpr std::size_t kNone = kMaxUnknowns;
  void Take(Master master) { slot_[master] = size_++; }

  std::array<std::size_t, kMasterCount> slot_{};
  std::size_t size_ = 0;
};

struct Equations {
  const WaterConstants& constants;
  const Problem& problem;
  const Layout& layout;

  // ln a(CO3-2) where the gas fixes CO2: CO2 = CO3-2 + 2H+ − H2O.
  Dual CarbonateFromGas(const Dual& lnHydrogen, const Dual& lnWater) const {
    const double lnK = kLn10 * constants.logK.species[SpeciesIndex("CO2")];
    return problem.lnCarbonDioxide - lnK - 2 * lnHydrogen + lnWater;
  }

  MasterState State(const DualUnknowns& u) const {
    const WaterTotals& t = problem.totals;
    MasterState state{.sodium = t.sodium,
                      .chloride = t.chloride,
                      .magnesium = t.magnesium,
                      .potassium = t.potassium,
                      .lnSulphate = layout.Has(kMasterLnSulphate)
                                        ? u[layout.Slot(kMasterLnSulphate)]
                                        : Dual(kNoSulphate),
                      .nitrate = t.nitrate,
                      .lnIonicStrength = u[layout.Slot(kMasterLnIonicStrength)],
                      .lnWater = u[layout.Slot(kMasterLnWater)]};
    state.lnHydrogen =
        problem.lnHydrogen ? Dual(*problem.lnHydrogen) : u[layout.Slot(kMasterLnHydrogen)];
    switch (problem.carbonate) {
      case CarbonateFrom::Unknown:
        state.lnCalcium = u[layout.Slot(kMasterLnCalcium)];
        state.lnCarbonate = u[layout.Slot(kMasterLnCarbonate)];
        break;
      case CarbonateFrom::Calcite:
        state.lnCalcium = u[layout.Slot(kMasterLnCalcium)];
        state.lnCarbonate =
            CarbonateAtSaturation(constants, problem.saturationIndex, state.lnCalcium);
        break;
      case CarbonateFrom::CalciteAndGas:
        state.lnCarbonate = CarbonateFromGas(state.lnHydrogen, state.lnWater);
        // Calcite's saturation fixes the product of the two activities.
        state.lnCalcium =
            CarbonateAtSaturation(constants, problem.saturationIndex, state.lnCarbonate);
        break;
    }
    if (layout.Has(kMasterCounterIon)) {
      const Dual& added = u[layout.Slot(kMasterCounterIon)];
      if (problem.balanceOn == ChargeBalanceOn::Sodium) {
        state.sodium = t.sodium + added;
      } else {
        state.chloride = t.chloride + added;
      }
    }
    return state;
  }

  // The equivalents the water holds: the scale of its charge balance.
  double Equivalents() const {
    const WaterTotals& t = problem.totals;
    return 2 * (t.calcium + t.magnesium + t.sulphate) + t.sodium + t.potassium + t.chloride +
           t.nitrate + t.carbon + std::abs(problem.alkalinity);
  }

  void operator()(const DualUnknowns& u, DualUnknowns& r) const {
    const MasterState state = State(u);
    const SpeciesSums sums = SpeciateAnalysed(state, constants);
    const WaterTotals& t = problem.totals;
    for (std::size_t e = 0; e < problem.balanceCount; ++e) {
      switch (problem.balances[e]) {
        case Balance::Calcium: r[e] = Log(sums.calcium) - std::log(t.calcium); break;
        case Balance::Carbon: r[e] = Log(sums.carbon) - std::log(t.carbon); break;
        case Balance::Alkalinity:
          r[e] = (1 / problem.alkalinity) * (sums.alkalinity - problem.alkalinity);
          break;
        case Balance::CalciumMinusCarbon:
          r[e] = (1 / std::max(t.calcium, t.carbon)) *
                 (sums.calcium - sums.carbon - problem.calciumMinusCarbon);
          break;
        case Balance::Charge:
          r[e] = (1 / Equivalents()) *
                 (sums.charge -
                  (problem.balanceOn == ChargeBalanceOn::Nothing ? t.chargeImbalance : 0));
          break;
        case Balance::Sulphate: r[e] = Log(sums.sulphate) - std::log(t.sulphate); break;
        case Balance::IonicStrength: r[e] = Log(sums.ionicStrength) - state.lnIonicStrength; break;
        case Balance::Water: r[e] = Log(sums.water) - state.lnWater; break;
      }
    }
  }
};

// The problem's own equations: those given, then ionic strength, water and,
// with sulphate, its balance.
void CompleteBalances(Problem& problem) {
  problem.Add(Balance::IonicStrength);
  problem.Add(Balance::Water);
  if (problem.totals.sulphate > 0) problem.Add(Balance::Sulphate);
}

Unknowns UnknownsOf(const Layout& layout, const MasterValues& masters) {
  Unknowns u{};
  for (std::size_t m = 0; m < kMasterCount; ++m) {
    const auto master = static_cast<Master>(m);
    if (layout.Has(master)) u[layout.Slot(master)] = masters[m];
  }
  return u;
}

SolvedAnalysedWater Finish(const WaterConstants& constants, const Problem& problem,
                           const Layout& layout, const Unknowns& u) {
  const Equations equations{constants, problem, layout};
  SolvedAnalysedWater solved{.totals = problem.totals};
  solved.state = equations.State(AsConstants(u));
  solved.sums = SpeciateAnalysed(solved.state, constants);
  const MasterState& s = solved.state;
  solved.masters = {s.lnCalcium.value,
                    s.lnCarbonate.value,
                    s.lnHydrogen.value,
                    s.lnIonicStrength.value,
                    s.lnWater.value,
                    s.lnSulphate.value,
                    layout.Has(kMasterCounterIon) ? u[layout.Slot(kMasterCounterIon)] : 0};
  solved.ph = -s.lnHydrogen.value / kLn10;
  solved.totals.carbon = solved.sums.carbon.value;
  solved.totals.chargeImbalance = solved.sums.charge.value;
  if (problem.balanceOn == ChargeBalanceOn::Sodium) {
    solved.totals.sodium += solved.masters[kMasterCounterIon];
  } else if (problem.balanceOn == ChargeBalanceOn::Chloride) {
    solved.totals.chloride += solved.masters[kMasterCounterIon];
  }
  return solved;
}

bool Solve(const WaterConstants& constants, const Problem& problem, const MasterValues& start,
           SolvedAnalysedWater& solved) {
  const Layout layout(problem);
  const Equations equations{constants, problem, layout};
  NewtonSystem system{.size = layout.Size()};
  for (std::size_t i = 0; i < layout.Size(); ++i) {
    system.maxStep[i] = kLogMaxStep;
    system.tolerance[i] = kLogTolerance;
  }
  if (layout.Has(kMasterCounterIon)) {
    system.maxStep[layout.Slot(kMasterCounterIon)] = 1.0;
    system.tolerance[layout.Slot(kMasterCounterIon)] = kAmountTolerance * equations.Equivalents();
  }
  Unknowns u = UnknownsOf(layout, start);
  if (!SolveNewton(system, std::cref(equations), u)) return false;
  solved = Finish(constants, problem, layout, u);
  return true;
}

// A start from the totals alone: the ideal carbonate speciation at the pH,
// the free ions as their totals, and the ionic strength they make.
MasterValues ColdStart(const WaterConstants& constants, const WaterTotals& t, double lnHydrogen,
                       double alkalinity) {
  const auto& k = constants.logK.species;
  const double hydrogen = std::exp(lnHydrogen);
  const double hydroxide = std::pow(10.0, k[SpeciesIndex("OH-")]) / hydrogen;
  const double bicarbonatePerCarbonate = std::pow(10.0, k[SpeciesIndex("HCO3-")]) * hydrogen;
  const double carbonateAlkalinity =
      std::max(alkalinity - hydroxide + hydrogen, 1e-3 * std::abs(alkalinity));
  const double carbonate = carbonateAlkalinity / (2 + bicarbonatePerCarbonate);
  const double ionicStrength =
      std::clamp(0.5 * (4 * (t.calcium + t.magnesium + t.sulphate) + t.sodium + t.potassium +
                        t.chloride + t.nitrate + alkalinity + hydrogen + hydroxide),
                 1e-6, 2.0);
  const ActivityModel activity(constants.debyeHuckel, ionicStrength);
  const double lnDivalentGamma = activity.Davies(2).value;
  const double solutes = t.calcium + t.magnesium + t.sodium + t.potassium + t.chloride +
                         t.sulphate + t.nitrate + alkalinity;
  return {std::log(t.calcium) + lnDivalentGamma,
          std::log(carbonate) + lnDivalentGamma,
          lnHydrogen,
          std::log(ionicStrength),
          std::log1p(-kWaterActivityPerSolute * solutes),
          t.sulphate > 0 ? std::log(t.sulphate) + lnDivalentGamma : kNoSulphate,
          0};
}

// mol of O per kg of water, the water's own and its solutes'.
double OxygenPerKilogramWater(const SolvedAnalysedWater& water) {
  return kWaterMolesPerKilogram + water.sums.oxygen.value;
}

// The totals of a water that started with 1 kg of water, per `mass` kg.
WaterTotals PerMassOfWater(const WaterTotals& t, double mass) {
  return {.calcium = t.calcium / mass,
          .magnesium = t.magnesium / mass,
          .sodium = t.sodium / mass,
          .potassium = t.potassium / mass,
          .chloride = t.chloride / mass,
          .sulphate = t.sulphate / mass,
          .nitrate = t.nitrate / mass,
          .carbon = t.carbon / mass,
          .chargeImbalance = t.chargeImbalance / mass};
}

// Solves a reaction with the mass of water it makes. The reaction's totals
// are per kg of water, and the mass of water follows from the oxygen kept,
// which depends on the species: solved with the mass held, the mass found
// again from the water, until it no longer moves.
using SolveAtMass = std::function<bool(double mass, SolvedAnalysedWater& solved)>;
using MassAfter = std::function<double(const SolvedAnalysedWater& solved)>;

bool SolveWithMassOfWater(const SolveAtMass& solve, const MassAfter& massAfter,
                          ReactedWater& reacted) {
  constexpr int kMaxRounds = 8;
  constexpr double kMassTolerance = 1e-13;
  double mass = 1;
  for (int round = 0; round < kMaxRounds; ++round) {
    if (!solve(mass, reacted.water)) return false;
    const double next = massAfter(reacted.water);
    const bool settled = std::abs(next - mass) <= kMassTolerance;
    mass = next;
    if (settled) {
      reacted.massOfWater = mass;
      return true;
    }
  }
  return false;
}

}  // namespace

bool SolveAnalysedAtPh(const WaterConstants& constants, const WaterTotals& totals, double ph,
                       double alkalinity, ChargeBalanceOn balanceOn, SolvedAnalysedWater& solved) {
  Problem problem{.totals = totals,
                  .lnHydrogen = -ph * kLn10,
                  .balanceOn = balanceOn,
                  .alkalinity = alkalinity};
  problem.Add(Balance::Calcium);
  problem.Add(Balance::Alkalinity);
  if (balanceOn != ChargeBalanceOn::Nothing) problem.Add(Balance::Charge);
  CompleteBalances(problem);
  return Solve(constants, problem, ColdStart(constants, totals, *problem.lnHydrogen, alkalinity),
               solved);
}

bool SolveAnalysedClosed(const WaterConstants& constants, const WaterTotals& totals,
                         const MasterValues& near, SolvedAnalysedWater& solved) {
  Problem problem{.totals = totals};
  problem.Add(Balance::Calcium);
  problem.Add(Balance::Carbon);
  problem.Add(Balance::Charge);
  CompleteBalances(problem);
  return Solve(constants, problem, near, solved);
}

std::optional<double> CalciteSaturationPh(const WaterConstants& constants,
                                          const SolvedAnalysedWater& water, double alkalinity) {
  Problem problem{
      .totals = water.totals, .carbonate = CarbonateFrom::Calcite, .alkalinity = alkalinity};
  problem.Add(Balance::Calcium);
  problem.Add(Balance::Alkalinity);
  CompleteBalances(problem);
  // With its alkalinity held, a water is saturated at two pH values: where
  // the alkalinity is bicarbonate, and high above it, where hydroxide has
  // taken it from the carbonate. pHs is the first: the start is the pH at
  // which the alkalinity, as bicarbonate, would saturate the water's calcium.
  MasterValues start = water.masters;
  start[kMasterLnHydrogen] =
      water.masters[kMasterLnCalcium] + std::log(alkalinity) -
      kLn10 * (constants.logK.species[SpeciesIndex("HCO3-")] + constants.logK.calcite);
  SolvedAnalysedWater saturated;
  if (!Solve(constants, problem, start, saturated)) return std::nullopt;
  return saturated.ph;
}

bool EquilibrateWithCalcite(const WaterConstants& constants, const SolvedAnalysedWater& water,
                            ReactedWater& reacted) {
  const WaterTotals& before = water.totals;
  const double oxygenBefore = OxygenPerKilogramWater(water);
  const double saturationIndex =
      (water.masters[kMasterLnCalcium] + water.masters[kMasterLnCarbonate]) / kLn10 -
      constants.logK.calcite;
  MasterValues near = water.masters;
  const auto solve = [&](double mass, SolvedAnalysedWater& solved) {
    Problem problem{.totals = PerMassOfWater(before, mass),
                    .carbonate = CarbonateFrom::Calcite,
                    .calciumMinusCarbon = (before.calcium - before.carbon) / mass};
    problem.Add(Balance::CalciumMinusCarbon);
    problem.Add(Balance::Charge);
    CompleteBalances(problem);
    const Layout layout(problem);
    const auto solveAt = [&](double index, Unknowns& u) {
      problem.saturationIndex = index;
      const Equations equations{constants, problem, layout};
      NewtonSystem system{.size = layout.Size()};
      system.maxStep.fill(kLogMaxStep);
      system.tolerance.fill(kLogTolerance);
      return SolveNewton(system, std::cref(equations), u);
    };
    Unknowns u;
    if (!ReachSaturation(UnknownsOf(layout, near), layout.Slot(kMasterLnCalcium),
                         problem.totals.calcium, problem.totals.carbon, saturationIndex, solveAt,
                         u)) {
      return false;
    }
    solved = Finish(constants, problem, layout, u);
    near = solved.masters;
    return true;
  };
  // Calcite takes three oxygen with each calcium.
  const auto massAfter = [&](const SolvedAnalysedWater& solved) {
    return (oxygenBefore - 3 * before.calcium) /
           (OxygenPerKilogramWater(solved) - 3 * solved.sums.calcium.value);
  };
  if (!SolveWithMassOfWater(solve, massAfter, reacted)) return false;
  reacted.calcitePrecipitated =
      before.calcium - reacted.massOfWater * reacted.water.sums.calcium.value;
  reacted.carbonDioxideLost = 0;
  return true;
}

bool EquilibrateWithCalciteAndGas(const WaterConstants& constants, const SolvedAnalysedWater& water,
                                  double logPartialPressure, ReactedWater& reacted) {
  ReactedWater closed;
  if (!EquilibrateWithCalcite(constants, water, closed)) return false;
  const WaterTotals& before = water.totals;
  const double oxygenBefore = OxygenPerKilogramWater(water);
  // The gas is approached from the closed water's own pressure, a unit of
  // log pCO2 at a time when the direct step fails: far from the gas, a
  // water's pH moves by units.
  const double closedPressure = LogCarbonDioxidePressure(constants, closed.water);
  MasterValues near = closed.water.masters;
  const auto solve = [&](double mass, SolvedAnalysedWater& solved) {
    Problem problem{.totals = PerMassOfWater(before, mass),
                    .carbonate = CarbonateFrom::CalciteAndGas};
    problem.Add(Balance::Charge);
    CompleteBalances(problem);
    const auto solveAt = [&](double logPressure) {
      problem.lnCarbonDioxide = kLn10 * (logPressure + constants.logK.carbonDioxideGas);
      return Solve(constants, problem, near, solved);
    };
    if (!solveAt(logPartialPressure)) {
      const int steps = static_cast<int>(std::ceil(std::abs(logPartialPressure - closedPressure)));
      near = closed.water.masters;
      for (int step = 1; step <= steps; ++step) {
        if (!solveAt(closedPressure + (logPartialPressure - closedPressure) * step / steps)) {
          return false;
        }
        near = solved.masters;
      }
    }
    near = solved.masters;
    return true;
  };
  // Calcite takes three oxygen with each calcium, the gas two with each carbon.
  const auto massAfter = [&](const SolvedAnalysedWater& solved) {
    return (oxygenBefore - before.calcium - 2 * before.carbon) /
           (OxygenPerKilogramWater(solved) - solved.sums.calcium.value -
            2 * solved.sums.carbon.value);
  };
  if (!SolveWithMassOfWater(solve, massAfter, reacted)) return false;
  const double mass = reacted.massOfWater;
  reacted.calcitePrecipitated = before.calcium - mass * reacted.water.sums.calcium.value;
  reacted.carbonDioxideLost =
      before.carbon - reacted.calcitePrecipitated - mass * reacted.water.sums.carbon.value;
  return true;
}

double LogCarbonDioxidePressure(const WaterConstants& constants, const SolvedAnalysedWater& water) {
  const MasterState& s = water.state;
  return LogCarbonDioxidePressure(constants, s.lnCarbonate.value, s.lnHydrogen.value,
                                  s.lnWater.value);
}

}  // namespace dorvex::water
