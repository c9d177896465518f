/*
 * Builds WaterError and its English messages. Each Require function checks one input or computed
 * quantity against its limit and throws a WaterReason holding the fields its code sets. Typed
 * values are formatted with NumberText, pH with PhText and computed quantities with ComputedText.
 * The two Throw functions raise the convergence failures, the only errors that IsRefusal does not
 * count as refusals.
 */
#include "water/water_error.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace dorvex::water {

namespace {

const char* AmountName(AmountInput amount) {
  switch (amount) {
    case AmountInput::TotalCarbonate: return "the total carbonate";
    case AmountInput::TotalCalcium: return "the total calcium";
    case AmountInput::CcppCalcium: return "the calcium";
    case AmountInput::CcppAlkalinity: return "the alkalinity";
    case AmountInput::Calcium: return "the calcium (mg/L)";
    case AmountInput::Magnesium: return "the magnesium (mg/L)";
    case AmountInput::Sodium: return "the sodium (mg/L)";
    case AmountInput::Potassium: return "the potassium (mg/L)";
    case AmountInput::Chloride: return "the chloride (mg/L)";
    case AmountInput::Sulphate: return "the sulphate (mg/L)";
    case AmountInput::Nitrate: return "the nitrate (mg/L)";
    case AmountInput::Alkalinity: return "the alkalinity";
    case AmountInput::BalancingSodium: return "the sodium that balances the charge (mol/kgw)";
    case AmountInput::BalancingChloride: return "the chloride that balances the charge (mol/kgw)";
    case AmountInput::Flow: return "the flow (m³/h)";
    case AmountInput::HighestDose: return "the highest dose (mol/kgw)";
  }
  // The switch names all sixteen amounts, so this empty name is reached only by a value cast from
  // outside them.
  return "";
}

std::string NotConvergedProblem(double ph) {
  return "the equilibrium of real water at pH " + PhText(ph) + " did not converge";
}

}  // namespace

WaterError::WaterError(const WaterReason& reason, const std::string& message)
    : std::runtime_error(message), reason_(reason) {}

std::string NumberText(double value) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
  return std::string(text, end);
}

std::string PhText(double ph) {
  // Far beyond any water no drift matters, and written out it would be a
  // wall of digits.
  if (!(std::abs(ph) < 1e6)) return NumberText(ph);
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, ph, std::chars_format::fixed, kPhDecimals).ptr;
  std::string fixed(text, end);
  // With kPhDecimals at 10, 7.25 is first written 7.2500000000 and trimmed to 7.25, while 8 trims
  // to "8." and loses its point below.
  fixed.erase(fixed.find_last_not_of('0') + 1);
  if (fixed.back() == '.') fixed.pop_back();
  // A pH a hair below zero, such as -2e-12, rounds to -0.0000000000 and trims to -0, which is
  // written as 0.
  return fixed == "-0" ? "0" : fixed;
}

std::string ComputedText(double value) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
  return std::string(text, end);
}

std::string TemperatureProblem(double celsius) {
  return "temperature " + NumberText(celsius) + " °C is outside the range of real water, " +
         NumberText(kMinCelsius) + " to " + NumberText(kMaxCelsius) + " °C";
}

void RequirePositive(AmountInput amount, double value) {
  // The negated test refuses NaN. Negative infinity already fails value > 0, so only positive
  // infinity needs its own test.
  if (!(value > 0) || value == std::numeric_limits<double>::infinity()) {
    throw WaterError(
        {.code = WaterReasonCode::AmountNotPositive, .amount = amount, .value = value},
        std::string(AmountName(amount)) + " must be above 0 and finite, not " + NumberText(value));
  }
}

void RequireBackground(double sodiumChloride) {
  // NaN fails >= 0, and infinity is caught by the upper bound. A background exactly at the limit
  // is refused.
  if (!(sodiumChloride >= 0) || sodiumChloride >= kMaxIonicStrength) {
    throw WaterError({.code = WaterReasonCode::BackgroundOutOfRange,
                      .value = sodiumChloride,
                      .limit = kMaxIonicStrength},
                     "the NaCl background must be 0 or above and below " +
                         NumberText(kMaxIonicStrength) +
                         " mol/kgw (the water's own ions add to its ionic "
                         "strength), not " +
                         NumberText(sodiumChloride));
  }
}

void RequireIonicStrength(double ionicStrength, double ph) {
  // Only a strength above the limit is refused, so a strength equal to kMaxIonicStrength passes.
  if (ionicStrength > kMaxIonicStrength) {
    throw WaterError({.code = WaterReasonCode::IonicStrengthAboveLimit,
                      .limit = kMaxIonicStrength,
                      .ph = ph,
                      .reached = ionicStrength},
                     "at pH " + PhText(ph) + " the ionic strength would be " +
                         ComputedText(ionicStrength) + " mol/kgw, above the limit of real water, " +
                         NumberText(kMaxIonicStrength) + " mol/kgw");
  }
}

void RequireNotNegative(AmountInput amount, double value) {
  if (!(value >= 0) || value == std::numeric_limits<double>::infinity()) {
    throw WaterError({.code = WaterReasonCode::AmountNegative, .amount = amount, .value = value},
                     std::string(AmountName(amount)) + " must be 0 or above and finite, not " +
                         NumberText(value));
  }
}

void RequirePh(double ph) {
  if (!(ph >= kMinPh && ph <= kMaxPh)) {
    throw WaterError({.code = WaterReasonCode::PhOutOfRange, .value = ph},
                     "pH " + PhText(ph) + " is outside the range of real water, " +
                         NumberText(kMinPh) + " to " + NumberText(kMaxPh));
  }
}

std::string CarbonDioxidePressureProblem(double logPressure, const std::string& where) {
  // Log pCO2 0.5 is written as 3.16228 atm, to six significant digits.
  return where + " would hold CO2 at " + ComputedText(std::pow(10.0, logPressure)) +
         " atm (log pCO2 " + ComputedText(logPressure) + "), above the 1 atm of real water";
}

void RequireCarbonDioxidePressure(double logPressure, const std::string& where, WaterReason which) {
  if (logPressure > kMaxLogCarbonDioxidePressure) {
    // Only the pressure and its limit are filled in here. The code and pH come from the caller's
    // reason, which is taken by value so that this copy can be changed.
    which.reached = logPressure;
    which.limit = kMaxLogCarbonDioxidePressure;
    throw WaterError(which, CarbonDioxidePressureProblem(logPressure, where));
  }
}

void ThrowNotConverged(double ph) {
  throw WaterError({.code = WaterReasonCode::NotConverged, .ph = ph}, NotConvergedProblem(ph));
}

void ThrowDoseNotConverged(DosingChemical chemical, DosingGoal goal, double target) {
  // .ph stays empty, so Ph() of a dose failure gives nothing, even though the message names the
  // target as a pH.
  throw WaterError({.code = WaterReasonCode::DoseNotConverged,
                    .value = target,
                    .chemical = chemical,
                    .goal = goal},
                   NotConvergedProblem(target));
}

}  // namespace dorvex::water
