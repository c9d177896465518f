#include "water/analysed_water.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "water/activity_model.h"
#include "water/calcite_saturation.h"
#include "water/given_water.h"
#include "water/ln10.h"
#include "water/reaction_network.h"
#include "water/saturation_index.h"
#include "water/water_error.h"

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

constexpr double kNoSulphate = -std::numeric_limits<double>::infinity();

struct Problem {
  WaterTotals totals{};
  std::optional<double> lnHydrogen{};  // held; otherwise an unknown
  CarbonateFrom carbonate = CarbonateFrom::Unknown;
  ChargeBalanceOn balanceOn = ChargeBalanceOn::Nothing;
  double alkalinity = 0;          // eq/kgw, for Balance::Alkalinity
  double saturationIndex = 0;     // of calcite, where calcite fixes an activity
  double lnCarbonDioxide = 0;     // ln a(CO2), where the gas fixes it
  double calciumMinusCarbon = 0;  // mol, for Balance::CalciumMinusCarbon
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
    if (problem.followsMassOfWater) Take(kMasterMassOfWater);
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

  Dual Mass(const DualUnknowns& u) const {
    return layout.Has(kMasterMassOfWater) ? u[layout.Slot(kMasterMassOfWater)] : Dual(1);
  }

  MasterState State(const DualUnknowns& u) const {
    const WaterTotals& t = problem.totals;
    const Dual perMass = 1 / Mass(u);
    MasterState state{.sodium = t.sodium * perMass,
                      .chloride = t.chloride * perMass,
                      .magnesium = t.magnesium * perMass,
                      .potassium = t.potassium * perMass,
                      .lnSulphate = layout.Has(kMasterLnSulphate)
                                        ? u[layout.Slot(kMasterLnSulphate)]
                                        : Dual(kNoSulphate),
                      .nitrate = t.nitrate * perMass,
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
      const Dual& added = u[layout.Slot(kMasterCounterIon)];  // mol/kgw
      switch (problem.balanceOn) {
        case ChargeBalanceOn::Sodium: state.sodium = t.sodium + added; break;
        case ChargeBalanceOn::Chloride: state.chloride = t.chloride + added; break;
        case ChargeBalanceOn::CounterIon:
          state.sodium = SodiumWithCounterIon(t.sodium, added);
          state.chloride = ChlorideWithCounterIon(t.chloride, added);
          break;
        case ChargeBalanceOn::Nothing: break;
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

  // The balances hold amounts: molalities times the mass of water.
  void operator()(const DualUnknowns& u, DualUnknowns& r) const {
    const MasterState state = State(u);
    const SpeciesSums sums = SpeciateAnalysed(state, constants);
    const WaterTotals& t = problem.totals;
    const Dual mass = Mass(u);
    const Dual lnMass = Log(mass);
    for (std::size_t e = 0; e < problem.balanceCount; ++e) {
      switch (problem.balances[e]) {
        case Balance::Calcium: r[e] = Log(sums.calcium) + lnMass - std::log(t.calcium); break;
        case Balance::Carbon: r[e] = Log(sums.carbon) + lnMass - std::log(t.carbon); break;
        case Balance::Alkalinity:
          r[e] = (1 / problem.alkalinity) * (sums.alkalinity - problem.alkalinity);
          break;
        case Balance::CalciumMinusCarbon:
          r[e] = (1 / std::max(t.calcium, t.carbon)) *
                 ((sums.calcium - sums.carbon) * mass - problem.calciumMinusCarbon);
          break;
        case Balance::Charge:
          r[e] = (1 / Equivalents()) *
                 (sums.charge * mass -
                  (problem.balanceOn == ChargeBalanceOn::Nothing ? t.chargeImbalance : 0));
          break;
        case Balance::Sulphate: r[e] = Log(sums.sulphate) + lnMass - std::log(t.sulphate); break;
        case Balance::Oxygen:
          r[e] = (1 / kWaterMolesPerKilogram) * (mass * (kWaterMolesPerKilogram + sums.oxygen -
                                                         problem.oxygenPerCalcium * sums.calcium -
                                                         problem.oxygenPerCarbon * sums.carbon) -
                                                 problem.oxygenKept);
          break;
        case Balance::IonicStrength: r[e] = Log(sums.ionicStrength) - state.lnIonicStrength; break;
        case Balance::Water: r[e] = Log(sums.water) - state.lnWater; break;
      }
    }
  }
};

// The problem's own equations: those given, then ionic strength, water and,
// with sulphate, its balance, and the oxygen where the mass of water follows.
void CompleteBalances(Problem& problem) {
  problem.Add(Balance::IonicStrength);
  problem.Add(Balance::Water);
  if (problem.totals.sulphate > 0) problem.Add(Balance::Sulphate);
  if (problem.followsMassOfWater) problem.Add(Balance::Oxygen);
}

// The step of the mass of water, kg: it moves by 1e-4 at most.
constexpr double kMaxMassOfWaterStep = 0.01;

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

NewtonSystem SystemOf(const Layout& layout, const Equations& equations) {
  NewtonSystem system{.size = layout.Size()};
  system.maxStep.fill(kLogMaxStep);
  system.tolerance.fill(kLogTolerance);
  if (layout.Has(kMasterCounterIon)) {
    system.maxStep[layout.Slot(kMasterCounterIon)] = 1.0;
    system.tolerance[layout.Slot(kMasterCounterIon)] = kAmountTolerance * equations.Equivalents();
  }
  if (layout.Has(kMasterMassOfWater)) {
    system.maxStep[layout.Slot(kMasterMassOfWater)] = kMaxMassOfWaterStep;
    system.tolerance[layout.Slot(kMasterMassOfWater)] = kAmountTolerance;
  }
  return system;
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
  const double mass = layout.Has(kMasterMassOfWater) ? u[layout.Slot(kMasterMassOfWater)] : 1;
  SolvedAnalysedWater solved{.totals = PerMassOfWater(problem.totals, mass)};
  solved.state = equations.State(AsConstants(u));
  solved.sums = SpeciateAnalysed(solved.state, constants);
  const MasterState& s = solved.state;
  solved.masters = {s.lnCalcium.value,
                    s.lnCarbonate.value,
                    s.lnHydrogen.value,
                    s.lnIonicStrength.value,
                    s.lnWater.value,
                    s.lnSulphate.value,
                    layout.Has(kMasterCounterIon) ? u[layout.Slot(kMasterCounterIon)] : 0,
                    mass};
  solved.ph = -s.lnHydrogen.value / kLn10;
  solved.totals.carbon = solved.sums.carbon.value;
  solved.totals.chargeImbalance = solved.sums.charge.value;
  if (layout.Has(kMasterCounterIon)) {
    solved.totals.sodium = solved.state.sodium.value;
    solved.totals.chloride = solved.state.chloride.value;
  }
  return solved;
}

bool Solve(const WaterConstants& constants, const Problem& problem, const MasterValues& start,
           SolvedAnalysedWater& solved) {
  const Layout layout(problem);
  const Equations equations{constants, problem, layout};
  Unknowns u = UnknownsOf(layout, start);
  if (!SolveNewton(SystemOf(layout, equations), std::cref(equations), u)) return false;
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
          0,
          1};
}

// The alkalinity the water has without carbonate: its hydroxide and
// hydroxo pairs less its H+ and protonated anions, at the ionic strength of
// its totals. An alkalinity not above it leaves carbonate nothing.
double AlkalinityWithoutCarbonate(const WaterConstants& constants, const WaterTotals& t,
                                  double ph) {
  const double ionicStrength = 0.5 * (4 * (t.calcium + t.magnesium + t.sulphate) + t.sodium +
                                      t.potassium + t.chloride + t.nitrate);
  const ActivityModel activity(constants.debyeHuckel, ionicStrength);
  const double lnDivalentGamma = activity.Davies(2).value;
  const MasterState state{.lnCalcium = std::log(t.calcium) + lnDivalentGamma,
                          .lnCarbonate = -std::numeric_limits<double>::infinity(),
                          .lnHydrogen = -ph * kLn10,
                          .sodium = t.sodium,
                          .chloride = t.chloride,
                          .magnesium = t.magnesium,
                          .potassium = t.potassium,
                          .lnSulphate = t.sulphate > 0 ? std::log(t.sulphate) + lnDivalentGamma
                                                       : -std::numeric_limits<double>::infinity(),
                          .nitrate = t.nitrate,
                          .lnIonicStrength = std::log(std::max(ionicStrength, 1e-9)),
                          .lnWater = 0};
  return SpeciateAnalysed(state, constants).alkalinity.value;
}

// log10 pCO2 the alkalinity needs at the pH, ideally: its carbonate
// alkalinity as bicarbonate and carbonate, the CO2 in equilibrium with them.
double EstimatedLogCarbonDioxidePressure(const WaterConstants& constants,
                                         double carbonateAlkalinity, double ph) {
  const auto& k = constants.logK.species;
  const double bicarbonatePerCarbonate = std::pow(10.0, k[SpeciesIndex("HCO3-")] - ph);
  const double bicarbonate =
      carbonateAlkalinity * bicarbonatePerCarbonate / (2 + bicarbonatePerCarbonate);
  const double logCarbonDioxide =
      std::log10(bicarbonate) + k[SpeciesIndex("CO2")] - k[SpeciesIndex("HCO3-")] - ph;
  return logCarbonDioxide - constants.logK.phases[kCarbonDioxideGas];
}

// The most alkalinity a water can hold at the pH with CO2 at 1 atm, by the
// estimate above turned round.
double MaxAlkalinityAtOneAtmosphere(const WaterConstants& constants, double withoutCarbonate,
                                    double ph) {
  const auto& k = constants.logK.species;
  const double bicarbonatePerCarbonate = std::pow(10.0, k[SpeciesIndex("HCO3-")] - ph);
  const double logBicarbonate = kMaxLogCarbonDioxidePressure +
                                constants.logK.phases[kCarbonDioxideGas] - k[SpeciesIndex("CO2")] +
                                k[SpeciesIndex("HCO3-")] + ph;
  return withoutCarbonate +
         std::pow(10.0, logBicarbonate) * (2 + bicarbonatePerCarbonate) / bicarbonatePerCarbonate;
}

}  // namespace

double OxygenPerKilogramWater(const SolvedAnalysedWater& water) {
  return kWaterMolesPerKilogram + water.sums.oxygen.value;
}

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

bool SolveAnalysedWithOxygen(const WaterConstants& constants, const WaterTotals& amounts,
                             double oxygen, const MasterValues& near, ReactedWater& reacted) {
  // The mass of water is found by its own iteration around the closed solve
  // rather than as one more unknown of it: the oxygen of the solutes is a
  // thousandth of the water's at most, so each pass gains three digits, and
  // a solve started from the last is a step or two.
  constexpr int kMaxPasses = 8;
  constexpr double kMassTolerance = 1e-14;
  MasterValues start = near;
  if (amounts.sulphate > 0 && !std::isfinite(start[kMasterLnSulphate])) {
    start[kMasterLnSulphate] = std::log(amounts.sulphate);
  }
  double mass = std::isfinite(near[kMasterMassOfWater]) ? near[kMasterMassOfWater] : 1;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    if (!SolveAnalysedClosed(constants, PerMassOfWater(amounts, mass), start, reacted.water)) {
      return false;
    }
    start = reacted.water.masters;
    const double next = oxygen / OxygenPerKilogramWater(reacted.water);
    const bool settled = std::abs(next - mass) <= kMassTolerance;
    mass = next;
    if (settled) break;
  }
  reacted.water.masters[kMasterMassOfWater] = mass;
  reacted.massOfWater = mass;
  reacted.calcitePrecipitated = 0;
  reacted.carbonDioxideLost = 0;
  return true;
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
      kLn10 * (constants.logK.species[SpeciesIndex("HCO3-")] + constants.logK.phases[kCalcite]);
  SolvedAnalysedWater saturated;
  if (!Solve(constants, problem, start, saturated)) return std::nullopt;
  return saturated.ph;
}

bool EquilibrateWithCalcite(const WaterConstants& constants, const SolvedAnalysedWater& water,
                            ReactedWater& reacted) {
  const WaterTotals& before = water.totals;
  // Calcite takes three oxygen with each calcium.
  Problem problem{.totals = before,
                  .carbonate = CarbonateFrom::Calcite,
                  .calciumMinusCarbon = before.calcium - before.carbon,
                  .followsMassOfWater = true,
                  .oxygenKept = OxygenPerKilogramWater(water) - 3 * before.calcium,
                  .oxygenPerCalcium = 3};
  problem.Add(Balance::CalciumMinusCarbon);
  problem.Add(Balance::Charge);
  CompleteBalances(problem);
  const Layout layout(problem);
  const Equations equations{constants, problem, layout};
  const NewtonSystem system = SystemOf(layout, equations);
  const auto solveAt = [&](double index, Unknowns& u) {
    problem.saturationIndex = index;
    return SolveNewton(system, std::cref(equations), u);
  };
  MasterValues start = water.masters;
  start[kMasterMassOfWater] = 1;
  const double saturationIndex = SaturationIndexOf(constants, water, kCalcite);
  Unknowns u;
  if (!ReachSaturation(UnknownsOf(layout, start), layout.Slot(kMasterLnCalcium), before.calcium,
                       before.carbon, saturationIndex, solveAt, u)) {
    return false;
  }
  problem.saturationIndex = 0;
  reacted.water = Finish(constants, problem, layout, u);
  // The calcium left is the water's, for whatever reacts with it next.
  reacted.water.totals.calcium = reacted.water.sums.calcium.value;
  reacted.massOfWater = reacted.water.masters[kMasterMassOfWater];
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
  // Calcite takes three oxygen with each calcium, the gas two with each
  // carbon: what the water keeps is its oxygen less one per calcium and two
  // per carbon that leave, counted by what stays.
  Problem problem{.totals = before,
                  .carbonate = CarbonateFrom::CalciteAndGas,
                  .followsMassOfWater = true,
                  .oxygenKept = OxygenPerKilogramWater(water) - before.calcium - 2 * before.carbon,
                  .oxygenPerCalcium = 1,
                  .oxygenPerCarbon = 2};
  problem.Add(Balance::Charge);
  CompleteBalances(problem);
  const auto solveAt = [&](double logPressure, const MasterValues& start) {
    problem.lnCarbonDioxide = kLn10 * (logPressure + constants.logK.phases[kCarbonDioxideGas]);
    return Solve(constants, problem, start, reacted.water);
  };
  // The gas is approached from the closed water's own pressure, a unit of
  // log pCO2 at a time where the direct step fails: far from the gas, a
  // water's pH moves by units.
  if (!solveAt(logPartialPressure, closed.water.masters)) {
    const double closedPressure = LogCarbonDioxidePressure(constants, closed.water);
    const int steps = static_cast<int>(std::ceil(std::abs(logPartialPressure - closedPressure)));
    MasterValues near = closed.water.masters;
    for (int step = 1; step <= steps; ++step) {
      if (!solveAt(closedPressure + (logPartialPressure - closedPressure) * step / steps, near)) {
        return false;
      }
      near = reacted.water.masters;
    }
  }
  const double mass = reacted.water.masters[kMasterMassOfWater];
  reacted.massOfWater = mass;
  reacted.calcitePrecipitated = before.calcium - mass * reacted.water.sums.calcium.value;
  reacted.carbonDioxideLost =
      before.carbon - reacted.calcitePrecipitated - mass * reacted.water.sums.carbon.value;
  return true;
}

double SaturationIndexOf(const WaterConstants& constants, const SolvedAnalysedWater& water,
                         std::size_t phase) {
  return SaturationIndex(phase, constants, LnActivities(water.state, constants));
}

double LogCarbonDioxidePressure(const WaterConstants& constants, const SolvedAnalysedWater& water) {
  return SaturationIndexOf(constants, water, kCarbonDioxideGas);
}

void RefuseImpossibleAlkalinity(const WaterConstants& constants, const WaterTotals& totals,
                                double ph, double alkalinity) {
  const double withoutCarbonate = AlkalinityWithoutCarbonate(constants, totals, ph);
  if (withoutCarbonate >= alkalinity) {
    throw WaterError({.code = WaterReasonCode::AlkalinityLeavesNoCarbonate,
                      .value = alkalinity,
                      .limit = withoutCarbonate,
                      .ph = ph},
                     "at pH " + PhText(ph) + " the alkalinity " + NumberText(alkalinity) +
                         " eq/kgw is not above the " + ComputedText(withoutCarbonate) +
                         " eq/kgw the water has without carbonate, which leaves no carbonate");
  }
  // Far beyond 1 atm the solve itself goes astray; near it, the solved
  // water decides.
  constexpr double kClearlyBeyond = 0.5;
  const double estimated =
      EstimatedLogCarbonDioxidePressure(constants, alkalinity - withoutCarbonate, ph);
  if (estimated > kMaxLogCarbonDioxidePressure + kClearlyBeyond) {
    const double most = MaxAlkalinityAtOneAtmosphere(constants, withoutCarbonate, ph);
    throw WaterError({.code = WaterReasonCode::AlkalinityAboveOneAtmosphere,
                      .value = alkalinity,
                      .limit = most,
                      .ph = ph,
                      .reached = estimated},
                     CarbonDioxidePressureProblem(estimated, "at pH " + PhText(ph) + " the water") +
                         ": at this pH the alkalinity can be at most " + ComputedText(most) +
                         " eq/kgw, not " + NumberText(alkalinity));
  }
}

}  // namespace dorvex::water
