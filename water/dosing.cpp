#include "water/dosing.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "water/analysed_water.h"
#include "water/bracketed_root.h"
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

double SaturationIndexOf(const WaterConstants& constants, const SolvedAnalysedWater& water) {
  return (water.masters[kMasterLnCalcium] + water.masters[kMasterLnCarbonate]) / kLn10 -
         constants.logK.calcite;
}

// A water after a dose, and after softening where it is on.
struct Dosed {
  SolvedAnalysedWater water{};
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
        softening_(softening),
        oxygen_(OxygenPerKilogramWater(analysed.water)),
        near_(analysed.water.masters) {
    near_[kMasterMassOfWater] = 1;
  }

  const WaterConstants& Constants() const { return constants_; }

  Dosed At(double dose) {
    const WaterTotals& t = water_.totals;
    const WaterTotals amounts{.calcium = t.calcium + dose * formula_.calcium,
                              .magnesium = t.magnesium,
                              .sodium = t.sodium + dose * formula_.sodium,
                              .potassium = t.potassium,
                              .chloride = t.chloride + dose * formula_.chloride,
                              .sulphate = t.sulphate + dose * formula_.sulphate,
                              .nitrate = t.nitrate,
                              .carbon = t.carbon + dose * formula_.carbon,
                              .chargeImbalance = t.chargeImbalance};
    const double oxygen = oxygen_ + dose * formula_.oxygen;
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
    if (softening_ && SaturationIndexOf(constants_, dosed.water) > 0) {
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
      case DosingGoal::CalciteSaturationIndex: return SaturationIndexOf(constants_, dosed.water);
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
    return std::pow(10.0, kMaxLogCarbonDioxidePressure + constants_.logK.carbonDioxideGas);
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
  const SolvedAnalysedWater& water_;
  const ChemicalFormula& formula_;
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
bool WithinModel(const WaterConstants& constants, const SolvedAnalysedWater& water) {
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

// The dose at which the quantity reaches the target: bracketed from 0,
// the bracket widened fourfold until the target lies inside it or the most
// dose is reached, then narrowed to the dose.
double FindDose(DoseResponse& response, const ChemicalFormula& formula, DosingTarget target) {
  const auto miss = [&](double dose) {
    return response.Quantity(target.goal, response.At(dose)) - target.value;
  };
  // Every chemical moves pH, saturation index and CCPP the same way.
  const double sign = RaisesPh(formula) ? 1 : -1;
  const std::string name(formula.name);
  RootBracketEnd low{0, miss(0)};
  if (std::abs(low.value) <= AllowedMiss(target.value)) return 0;
  if (sign * low.value > 0) {
    const std::string quantity = QuantityName(target.goal);
    throw WaterError(
        {.code = WaterReasonCode::ChemicalMovesAway,
         .value = target.value,
         .reached = low.value + target.value,
         .chemical = formula.chemical,
         .goal = target.goal},
        name + (sign > 0 ? " raises " : " lowers ") + quantity + ": no dose of it brings " +
            quantity + " from " + ReachedText(target.goal, low.value + target.value) +
            (sign > 0 ? " down" : " up") + " to " + ValueText(target.goal, target.value));
  }
  const double most = response.MostDose();
  RootBracketEnd high{response.FirstDose(), 0};
  for (;;) {
    high.value = miss(high.x);
    if (sign * high.value >= 0) break;
    if (high.x >= most) {
      throw WaterError({.code = response.LimitReached(),
                        .value = target.value,
                        .reached = high.value + target.value,
                        .chemical = formula.chemical,
                        .goal = target.goal,
                        .mostDose = most},
                       name + " cannot bring " + QuantityName(target.goal) + " to " +
                           ValueText(target.goal, target.value) + ": at " +
                           NumberText(std::round(most * 1e6) / 1e6) + " mol/kgw, " +
                           response.LimitName() + ", it reaches " +
                           ReachedText(target.goal, high.value + target.value));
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
  const SolvedAnalysedWater& water = dosed.water;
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
      curve.push_back({.dose = dose,
                       .doseMilligramsPerLitre = MilligramsPerLitre(formula, dose),
                       .ph = dosed.water.ph,
                       .saturationIndex = SaturationIndexOf(response.Constants(), dosed.water),
                       .ccppClosed = response.ClosedCcpp(dosed),
                       .calcitePrecipitated = dosed.calcitePrecipitated});
    } catch (const WaterError&) {
      break;
    }
  }
  return curve;
}

}  // namespace dorvex::water
