#include "water/water_error.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace dorvex::water {

WaterError::WaterError(WaterLimit limit, const std::string& message, std::optional<double> ph)
    : std::runtime_error(message), limit_(limit), ph_(ph) {}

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
  fixed.erase(fixed.find_last_not_of('0') + 1);
  if (fixed.back() == '.') fixed.pop_back();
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

void RequirePositive(const char* name, double value) {
  if (!(value > 0) || value == std::numeric_limits<double>::infinity()) {
    throw WaterError(WaterLimit::Total,
                     std::string(name) + " must be above 0 and finite, not " + NumberText(value));
  }
}

void RequireBackground(double sodiumChloride) {
  if (!(sodiumChloride >= 0) || sodiumChloride >= kMaxIonicStrength) {
    throw WaterError(WaterLimit::Total, "the NaCl background must be 0 or above and below " +
                                            NumberText(kMaxIonicStrength) +
                                            " mol/kgw (the water's own ions add to its ionic "
                                            "strength), not " +
                                            NumberText(sodiumChloride));
  }
}

void RequireIonicStrength(double ionicStrength, double ph) {
  if (ionicStrength > kMaxIonicStrength) {
    throw WaterError(WaterLimit::IonicStrength,
                     "at pH " + PhText(ph) + " the ionic strength would be " +
                         ComputedText(ionicStrength) + " mol/kgw, above the limit of real water, " +
                         NumberText(kMaxIonicStrength) + " mol/kgw",
                     ph);
  }
}

void RequireNotNegative(const char* name, double value) {
  if (!(value >= 0) || value == std::numeric_limits<double>::infinity()) {
    throw WaterError(WaterLimit::Total, std::string(name) + " must be 0 or above and finite, not " +
                                            NumberText(value));
  }
}

void RequirePh(double ph) {
  if (!(ph >= kMinPh && ph <= kMaxPh)) {
    throw WaterError(WaterLimit::Ph, "pH " + PhText(ph) + " is outside the range of real water, " +
                                         NumberText(kMinPh) + " to " + NumberText(kMaxPh));
  }
}

std::string CarbonDioxidePressureProblem(double logPressure, const std::string& where) {
  return where + " would hold CO2 at " + ComputedText(std::pow(10.0, logPressure)) +
         " atm (log pCO2 " + ComputedText(logPressure) + "), above the 1 atm of real water";
}

void RequireCarbonDioxidePressure(double logPressure, const std::string& where, double ph) {
  if (logPressure > kMaxLogCarbonDioxidePressure) {
    throw WaterError(WaterLimit::CarbonDioxidePressure,
                     CarbonDioxidePressureProblem(logPressure, where), ph);
  }
}

void ThrowNotConverged(double ph) {
  throw WaterError(WaterLimit::Convergence,
                   "the equilibrium of real water at pH " + PhText(ph) + " did not converge", ph);
}

}  // namespace dorvex::water
