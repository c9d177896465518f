#include "water/water_problem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "water/activity_model.h"
#include "water/calcite_saturation.h"
#include "water/ln10.h"
#include "water/reaction_network.h"

namespace dorvex::water {
namespace {

SpeciesSums SpeciateOf(SpeciesSet species, const MasterState& state,
                       const WaterConstants& constants) {
  return species == SpeciesSet::CalciumCarbonate ? Speciate(state, constants)
                                                 : SpeciateAnalysed(state, constants);
}

constexpr double kNoSulphate = -std::numeric_limits<double>::infinity();

// The tolerances of every solve: a step below 1e-7 in a logarithm, or 1e-7
// of the water's own scale in an amount, ends it. Newton converges
// quadratically there, so the step just taken leaves an error near 1e-13,
// far below what the model is held to; confirming it with one more step
// would only cost time.
constexpr double kLogTolerance = 1e-7;
constexpr double kAmountTolerance = 1e-7;
constexpr double kLogMaxStep = 2.5;

// A counter-ion's amount is signed: chloride added where positive, sodium
// where negative, so that Newton picks the ion the charge calls for, as
// PHREEQC's "charge" does. Zero counts as chloride, so that the amount
// always moves one ion: a derivative of zero on both sides would make the
// Jacobian singular.
Dual SodiumWithCounterIon(double sodium, const Dual& counterIon) {
  return counterIon.value < 0 ? sodium - counterIon : Dual(sodium);
}

Dual ChlorideWithCounterIon(double chloride, const Dual& counterIon) {
  return counterIon.value >= 0 ? chloride + counterIon : Dual(chloride);
}

// A step of the mass of water moves it by a hundredth of a kg at most.
constexpr double kMaxMassOfWaterStep = 0.01;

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

  bool FollowsMass() const { return layout.Has(kMasterMassOfWater); }

  Dual Mass(const DualUnknowns& u) const {
    return FollowsMass() ? u[layout.Slot(kMasterMassOfWater)] : Dual(1);
  }

  // A total per kg of the water now: where the mass of water is not
  // followed, the total itself, its arithmetic skipped (a speciation costs
  // little more than it).
  Dual PerMass(double total, const DualUnknowns& u) const {
    return FollowsMass() ? total * (1 / Mass(u)) : Dual(total);
  }

  MasterState State(const DualUnknowns& u) const {
    const WaterTotals& t = problem.totals;
    MasterState state{.sodium = PerMass(t.sodium, u),
                      .chloride = PerMass(t.chloride, u),
                      .magnesium = PerMass(t.magnesium, u),
                      .potassium = PerMass(t.potassium, u),
                      .lnSulphate = layout.Has(kMasterLnSulphate)
                                        ? u[layout.Slot(kMasterLnSulphate)]
                                        : Dual(kNoSulphate),
                      .nitrate = PerMass(t.nitrate, u),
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
        case ChargeBalanceOn::Sodium: state.sodium += added; break;
        case ChargeBalanceOn::Chloride: state.chloride += added; break;
        case ChargeBalanceOn::CounterIon:
          state.sodium = SodiumWithCounterIon(t.sodium, added);
          state.chloride = ChlorideWithCounterIon(t.chloride, added);
          break;
        case ChargeBalanceOn::Nothing: break;
      }
    }
    return state;
  }

  // The oxygen kept: mass·(55.5 + O of the solutes − what a mineral or gas
  // took with each calcium and carbon − what the balancing reagent brought).
  Dual OxygenBalance(const DualUnknowns& u, const SpeciesSums& sums, const Dual& mass) const {
    Dual kept = kWaterMolesPerKilogram + sums.oxygen - problem.oxygenPerCalcium * sums.calcium -
                problem.oxygenPerCarbon * sums.carbon;
    if (problem.balancingOxygen != 0 && layout.Has(kMasterCounterIon)) {
      kept -= problem.balancingOxygen * u[layout.Slot(kMasterCounterIon)];
    }
    return (1 / kWaterMolesPerKilogram) * (mass * kept - problem.oxygenKept);
  }

  // The balances hold amounts: molalities times the mass of water.
  void operator()(const DualUnknowns& u, DualUnknowns& r) const {
    const MasterState state = State(u);
    const SpeciesSums sums = SpeciateOf(problem.species, state, constants);
    const WaterTotals& t = problem.totals;
    const Dual mass = Mass(u);
    // ln of an amount: of the molality, and, where the mass of water is
    // followed, of the mass.
    const Dual lnMass = FollowsMass() ? Log(mass) : Dual(0);
    const auto lnAmount = [&](const Dual& molality) {
      return FollowsMass() ? Log(molality) + lnMass : Log(molality);
    };
    const auto amount = [&](const Dual& molality) {
      return FollowsMass() ? molality * mass : molality;
    };
    for (std::size_t e = 0; e < problem.balanceCount; ++e) {
      switch (problem.balances[e]) {
        case Balance::Calcium: r[e] = lnAmount(sums.calcium) - std::log(t.calcium); break;
        case Balance::Carbon: r[e] = lnAmount(sums.carbon) - std::log(t.carbon); break;
        case Balance::Alkalinity:
          r[e] = (1 / problem.alkalinity) * (sums.alkalinity - problem.alkalinity);
          break;
        case Balance::CalciumMinusCarbon:
          r[e] = (1 / std::max(t.calcium, t.carbon)) *
                 (amount(sums.calcium - sums.carbon) - problem.calciumMinusCarbon);
          break;
        case Balance::Charge:
          r[e] = (1 / problem.AmountScale()) *
                 (amount(sums.charge) -
                  (problem.balanceOn == ChargeBalanceOn::Nothing ? t.chargeImbalance : 0));
          break;
        case Balance::Sulphate: r[e] = lnAmount(sums.sulphate) - std::log(t.sulphate); break;
        case Balance::Oxygen: r[e] = OxygenBalance(u, sums, mass); break;
        case Balance::IonicStrength: r[e] = Log(sums.ionicStrength) - state.lnIonicStrength; break;
        case Balance::Water: r[e] = Log(sums.water) - state.lnWater; break;
      }
    }
  }
};

NewtonSystem SystemOf(const Layout& layout, const Equations& equations) {
  NewtonSystem system{.size = layout.Size()};
  system.maxStep.fill(kLogMaxStep);
  system.tolerance.fill(kLogTolerance);
  if (layout.Has(kMasterCounterIon)) {
    system.maxStep[layout.Slot(kMasterCounterIon)] = 1.0;
    system.tolerance[layout.Slot(kMasterCounterIon)] =
        kAmountTolerance * equations.problem.AmountScale();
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

// The solved water, written in place: it is large, and a sweep makes
// thousands.
void Finish(const Equations& equations, const Unknowns& u, SolvedWater& solved) {
  const Problem& problem = equations.problem;
  const Layout& layout = equations.layout;
  const WaterConstants& constants = equations.constants;
  const double mass = layout.Has(kMasterMassOfWater) ? u[layout.Slot(kMasterMassOfWater)] : 1;
  solved.totals = PerMassOfWater(problem.totals, mass);
  solved.state = equations.State(AsConstants(u));
  solved.sums = SpeciateOf(problem.species, solved.state, constants);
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
}

}  // namespace

double IonicStrengthOfTotals(const WaterTotals& t) {
  return 0.5 * (4 * (t.calcium + t.magnesium + t.sulphate) + t.sodium + t.potassium + t.chloride +
                t.nitrate);
}

double Problem::Equivalents() const {
  const WaterTotals& t = totals;
  return 2 * (t.calcium + t.magnesium + t.sulphate) + t.sodium + t.potassium + t.chloride +
         t.nitrate + t.carbon + std::abs(alkalinity);
}

void CompleteBalances(Problem& problem) {
  problem.Add(Balance::IonicStrength);
  problem.Add(Balance::Water);
  if (problem.totals.sulphate > 0) problem.Add(Balance::Sulphate);
  if (problem.followsMassOfWater) problem.Add(Balance::Oxygen);
}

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

bool Solve(const WaterConstants& constants, const Problem& problem, const MasterValues& start,
           SolvedWater& solved) {
  const Layout layout(problem);
  const Equations equations{constants, problem, layout};
  Unknowns u = UnknownsOf(layout, start);
  if (!SolveNewton(SystemOf(layout, equations), std::cref(equations), u)) return false;
  Finish(equations, u, solved);
  return true;
}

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

}  // namespace dorvex::water
