#include "water/dosing.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "numeric/bracketed_root.h"
#include "water/analysed_water.h"
#include "water/aqueous_sums.h"
#include "water/ccpp.h"
#include "water/ln10.h"

namespace dorvex::water {
namespace {

constexpr double kHoursPerDay = 24;

// mg/L of pure chemical: its mass per kg of water, the litre of water
// taken as a kg.
double MilligramsPerLitre(const ChemicalFormula& formula, double dose) {
  return dose * formula.molarMass * 1000;
}

// The oxygen one mol of a chemical brings: its water's and its anions'.
double OxygenPerMol(const Composition& composition) {
  double oxygen = 0;
  for (std::size_t c = 0; c < kComponentCount; ++c) {
    oxygen += sums::OxygenOf(kComponents[c].formula) * composition[c];
  }
  return oxygen;
}

// A water after a dose, and after softening where it is on.
struct Dosed {
  SolvedWater water{};
  double massOfWater = 1;          // kg, from the 1 kg dosed
  double calcitePrecipitated = 0;  // mol
};

// The analysed water and one chemical: the water after any dose, each
// solve started from the last, for a root search and a curve move in
// small steps.
class DoseResponse {
 public:
  DoseResponse(const SolvedAnalysis& analysed, const ChemicalFormula& formula, bool softening)
      : constants_(analysed.constants),
        water_(analysed.water),
        formula_(formula),
        composition_(CompositionOf(formula)),
        oxygenPerMol_(OxygenPerMol(composition_)),
        softening_(softening),
        oxygen_(OxygenPerKilogramWater(analysed.water)),
        near_(analysed.water.masters) {
    near_[kMasterMassOfWater] = 1;
  }

  const WaterConstants& Constants() const { return constants_; }

  Dosed At(double dose) {
    const WaterTotals& t = water_.totals;
    const auto added = [&](std::size_t component) { return dose * composition_[component]; };
    const WaterTotals amounts{.calcium = t.calcium + added(ComponentIndex("Ca+2")),
                              .magnesium = t.magnesium + added(ComponentIndex("Mg+2")),
                              .sodium = t.sodium + added(ComponentIndex("Na+")),
                              .potassium = t.potassium + added(ComponentIndex("K+")),
                              .chloride = t.chloride + added(ComponentIndex("Cl-")),
                              .sulphate = t.sulphate + added(ComponentIndex("SO4-2")),
                              .nitrate = t.nitrate + added(ComponentIndex("NO3-")),
                              .carbon = t.carbon + added(ComponentIndex("CO3-2")),
                              .chargeImbalance = t.chargeImbalance};
    const double oxygen = oxygen_ + dose * oxygenPerMol_;
    ReactedWater dosed;
    // From the last water solved, or, where that is too far, from the water
    // as analysed.
    if (!SolveAnalysedWithOxygen(constants_, amounts, oxygen, near_, dosed)) {
      MasterValues start = water_.masters;
      start[kMasterMassOfWater] = 1;
      if (!SolveAnalysedWithOxygen(constants_, amounts, oxygen, start, dosed)) {
        ThrowNotConverged(near_[kMasterLnHydrogen] / -kLn10);
      }
    }
    near_ = dosed.water.masters;
    Dosed result{.water = dosed.water, .massOfWater = dosed.massOfWater};
    if (softening_ && SaturationIndexOf(constants_, dosed.water, kCalcite) > 0) {
      ReactedWater softened;
      if (!EquilibrateWithCalcite(constants_, dosed.water, softened)) {
        ThrowNotConverged(dosed.water.ph);
      }
      result.water = softened.water;
      result.calcitePrecipitated = dosed.massOfWater * softened.calcitePrecipitated;
      result.massOfWater = dosed.massOfWater * softened.massOfWater;
    }
    return result;
  }

  // The closed CCPP of a dosed water, mg/L as CaCO3 of the 1 kg dosed.
  double ClosedCcpp(const Dosed& dosed) const {
    ReactedWater closed;
    if (!EquilibrateWithCalcite(constants_, dosed.water, closed)) ThrowNotConverged(dosed.water.ph);
    return CalciteMilligramsPerLitre(dosed.massOfWater * closed.calcitePrecipitated);
  }

  double Quantity(DosingGoal goal, const Dosed& dosed) const {
    switch (goal) {
      case DosingGoal::Ph: return dosed.water.ph;
      case DosingGoal::CalciteSaturationIndex:
        return SaturationIndexOf(constants_, dosed.water, kCalcite);
      case DosingGoal::ClosedCcpp: return ClosedCcpp(dosed);
    }
    return 0;
  }

  // The most the model allows: the dose that brings the ionic strength to
  // its limit, or, of CO2, the CO2 a water holds under 1 atm.
  double MostDose() const {
    if (formula_.ionicStrength > 0) {
      return std::max(0.0, kMaxIonicStrength - water_.sums.ionicStrength.value) /
             formula_.ionicStrength;
    }
    return std::pow(10.0, kMaxLogCarbonDioxidePressure + constants_.logK.phases[kCarbonDioxideGas]);
  }

  // Where a search for the dose begins: a quarter of the water's carbon,
  // the order of the doses that move its pH by a unit or so.
  double FirstDose() const { return std::min(0.25 * water_.totals.carbon, MostDose()); }

  // The limit MostDose stops at, as a refusal names it.
  WaterReasonCode LimitReached() const {
    return formula_.ionicStrength > 0 ? WaterReasonCode::TargetBeyondIonicStrength
                                      : WaterReasonCode::TargetBeyondOneAtmosphere;
  }
  const char* LimitName() const {
    return LimitReached() == WaterReasonCode::TargetBeyondIonicStrength
               ? "where the ionic strength reaches the model's limit"
               : "where its CO2 reaches 1 atm";
  }

 private:
  const WaterConstants& constants_;
  const SolvedWater& water_;
  const ChemicalFormula& formula_;
  Composition composition_;
  double oxygenPerMol_;
  bool softening_;
  double oxygen_;
  MasterValues near_;
};

std::string QuantityName(DosingGoal goal) {
  switch (goal) {
    case DosingGoal::Ph: return "the pH";
    case DosingGoal::CalciteSaturationIndex: return "the saturation index of calcite";
    case DosingGoal::ClosedCcpp: return "the closed CCPP";
  }
  return {};
}

std::string ValueText(DosingGoal goal, double value) {
  return NumberText(value) + (goal == DosingGoal::ClosedCcpp ? " mg/L as CaCO3" : "");
}

// A value the water reaches, to the fourth decimal: its last digits are the
// solve's, not the water's.
std::string ReachedText(DosingGoal goal, double value) {
  return ValueText(goal, std::round(value * 1e4) / 1e4);
}

// A dosed water the model describes: below its ionic strength limit and
// 1 atm of CO2.
bool WithinModel(const WaterConstants& constants, const SolvedWater& water) {
  return water.sums.ionicStrength.value <= kMaxIonicStrength &&
         LogCarbonDioxidePressure(constants, water) <= kMaxLogCarbonDioxidePressure;
}

// The largest miss of the target a dose found may leave: a millionth of it,
// and, for a target of zero (saturation), a billionth of a unit.
double AllowedMiss(double target) { return std::max(1e-6 * std::abs(target), 1e-9); }

void RequireRequest(const DosingRequest& request) {
  const DosingTarget& target = request.target;
  if (target.goal == DosingGoal::Ph) RequirePh(target.value);
  if (!std::isfinite(target.value)) {
    throw WaterError(
        {.code = WaterReasonCode::TargetNotANumber, .value = target.value, .goal = target.goal},
        "the target must be a number, not " + NumberText(target.value));
  }
  if (request.softening && target.goal != DosingGoal::Ph) {
    throw WaterError({.code = WaterReasonCode::SofteningWithoutPhTarget, .goal = target.goal},
                     "softening holds a pH: its target is a pH, not " + QuantityName(target.goal));
  }
  if (request.delivery) RequireDelivery(*request.delivery);
}

// A chemical that only moves the quantity away from the target, named with
// the way it moves it.
[[noreturn]] void RefuseWrongWay(DosingChemical chemical, const std::string& name,
                                 DosingTarget target, const RootBracketEnd& none,
                                 const RootBracketEnd& farthest) {
  const bool raises = farthest.value > none.value;
  const std::string quantity = QuantityName(target.goal);
  throw WaterError({.code = WaterReasonCode::ChemicalMovesAway,
                    .value = target.value,
                    .reached = none.value + target.value,
                    .chemical = chemical,
                    .goal = target.goal},
                   name + (raises ? " raises " : " lowers ") + quantity +
                       ": no dose of it brings " + quantity + " from " +
                       ReachedText(target.goal, none.value + target.value) +
                       (raises ? " down" : " up") + " to " + ValueText(target.goal, target.value));
}

// The dose at which the quantity reaches the target: bracketed from 0, the
// bracket widened fourfold until the target lies inside it or the most
// dose is reached, then narrowed to the dose. Which way the chemical moves
// the quantity is the solve's to say, never the formula's: a chemical may
// raise the pH of one water and lower that of another, and may first move
// a quantity one way and then the other (CO2 raises the saturation index of
// a water whose alkalinity is mostly hydroxide before it lowers it).
double FindDose(DoseResponse& response, const ChemicalFormula& formula, DosingTarget target) {
  const auto miss = [&](double dose) {
    return response.Quantity(target.goal, response.At(dose)) - target.value;
  };
  const std::string name(formula.name);
  const RootBracketEnd none{0, miss(0)};
  if (std::abs(none.value) <= AllowedMiss(target.value)) return 0;
  const auto shortOfTarget = [&](double value) {
    return value != 0 && (value > 0) == (none.value > 0);
  };
  const double most = response.MostDose();
  RootBracketEnd low = none;
  RootBracketEnd high{response.FirstDose(), 0};
  // A chemical no dose of which brings the water nearer the target than
  // none does moves it the wrong way; one that does, but not far enough,
  // cannot reach it, and is said to reach where it came nearest.
  RootBracketEnd nearest = none;
  for (;;) {
    try {
      high.value = miss(high.x);
    } catch (const WaterError& error) {
      // A water the doses have taken ever farther from the target, that
      // then no longer solves, is one the chemical cannot bring there.
      if (error.IsRefusal() || nearest.x != 0 || low.x == 0) throw;
      RefuseWrongWay(formula.chemical, name, target, none, low);
    }
    if (!shortOfTarget(high.value)) break;
    if (std::abs(high.value) < std::abs(nearest.value)) nearest = high;
    if (high.x >= most) {
      if (nearest.x == 0) RefuseWrongWay(formula.chemical, name, target, none, high);
      const std::string at = NumberText(std::round(nearest.x * 1e6) / 1e6) + " mol/kgw";
      throw WaterError(
          {.code = nearest.x == most ? response.LimitReached() : WaterReasonCode::TargetOutOfReach,
           .value = target.value,
           .reached = nearest.value + target.value,
           .chemical = formula.chemical,
           .goal = target.goal,
           .mostDose = nearest.x},
          name + " cannot bring " + QuantityName(target.goal) + " to " +
              ValueText(target.goal, target.value) +
              (nearest.x == most ? ": at " + at + ", " + response.LimitName() + ", it reaches "
                                 : ": it comes nearest at " + at + ", where it reaches ") +
              ReachedText(target.goal, nearest.value + target.value));
    }
    low = high;
    high.x = std::min(4 * high.x, most);
  }
  constexpr double kDoseTolerance = 1e-14;
  const RootBracketEnd root = BracketedRoot(miss, low, high, kDoseTolerance * high.x);
  if (!(std::abs(root.value) <= AllowedMiss(target.value))) {
    ThrowDoseNotConverged(formula.chemical, target.goal, target.value);
  }
  return root.x;
}

}  // namespace

double CalciteMilligramsPerLitre(double mol) { return mol * kCalciumCarbonateMgPerMol; }

void RequireDelivery(const DosingDelivery& delivery) {
  RequireNotNegative(AmountInput::Flow, delivery.flowCubicMetresPerHour);
  constexpr double kMostStrengthPercent = 100;
  if (!(delivery.strengthPercent > 0 && delivery.strengthPercent <= kMostStrengthPercent)) {
    throw WaterError({.code = WaterReasonCode::StrengthOutOfRange,
                      .value = delivery.strengthPercent,
                      .limit = kMostStrengthPercent},
                     "the strength of the product must be above 0 and at most " +
                         NumberText(kMostStrengthPercent) + " %, not " +
                         NumberText(delivery.strengthPercent));
  }
}

DosingResult DoseWater(const DosingRequest& request) {
  RequireRequest(request);
  const SolvedAnalysis analysed = SolveAnalysis(request.analysis);
  const ChemicalFormula& formula = FormulaOf(request.chemical);
  DoseResponse response(analysed, formula, request.softening);
  const double dose = FindDose(response, formula, request.target);
  const Dosed dosed = response.At(dose);
  const SolvedWater& water = dosed.water;
  RequireIonicStrength(water.sums.ionicStrength.value, water.ph);
  RequireCarbonDioxidePressure(LogCarbonDioxidePressure(analysed.constants, water),
                               "after the dose the water",
                               {.code = WaterReasonCode::CarbonDioxideAfterDose, .ph = water.ph});

  DosingResult result{.dose = dose,
                      .doseMilligramsPerLitre = MilligramsPerLitre(formula, dose),
                      .calcitePrecipitated = dosed.calcitePrecipitated};
  result.water = {.totals = water.totals,
                  .alkalinity = water.sums.alkalinity.value,
                  .massOfWater = dosed.massOfWater,
                  .reported = AnalysisOf(water.totals, water.sums.alkalinity.value, water.ph,
                                         request.analysis.temperatureC),
                  .analysis = DescribeWater(analysed.constants, water, dosed.massOfWater,
                                            request.analysis.openLogCarbonDioxidePressure,
                                            WithoutSaturationPh::LeaveIndicesUndefined)};
  if (const auto& delivery = request.delivery) {
    // mg/L is g/m³: a flow of m³/h takes g/h, a thousandth of it kg/h.
    const double pureKilogramsPerHour =
        result.doseMilligramsPerLitre * delivery->flowCubicMetresPerHour / 1000;
    const double productKilogramsPerHour = pureKilogramsPerHour * 100 / delivery->strengthPercent;
    result.delivery = DeliveryRates{
        .productKilogramsPerHour = productKilogramsPerHour,
        .productKilogramsPerDay = productKilogramsPerHour * kHoursPerDay,
        .sludgeKilogramsPerDay = CalciteMilligramsPerLitre(result.calcitePrecipitated) *
                                 delivery->flowCubicMetresPerHour / 1000 * kHoursPerDay};
  }
  return result;
}

std::vector<TitrationPoint> TitrationCurve(const DosingRequest& request, double highestDose,
                                           std::size_t points) {
  RequireNotNegative(AmountInput::HighestDose, highestDose);
  const SolvedAnalysis analysed = SolveAnalysis(request.analysis);
  const ChemicalFormula& formula = FormulaOf(request.chemical);
  DoseResponse response(analysed, formula, request.softening);
  std::vector<TitrationPoint> curve;
  curve.reserve(points);
  for (std::size_t i = 0; i < points; ++i) {
    const double dose =
        points > 1 ? highestDose * static_cast<double>(i) / static_cast<double>(points - 1) : 0;
    try {
      const Dosed dosed = response.At(dose);
      if (!WithinModel(response.Constants(), dosed.water)) break;
      curve.push_back(
          {.dose = dose,
           .doseMilligramsPerLitre = MilligramsPerLitre(formula, dose),
           .ph = dosed.water.ph,
           .saturationIndex = SaturationIndexOf(response.Constants(), dosed.water, kCalcite),
           .ccppClosed = response.ClosedCcpp(dosed),
           .calcitePrecipitated = dosed.calcitePrecipitated});
    } catch (const WaterError&) {
      break;
    }
  }
  return curve;
}

}  // namespace dorvex::water
