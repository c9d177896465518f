#include "water/water_error.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace dorvex::water {

WaterError::WaterError(WaterLimit limit, const std::string& message, std::optional<double> ph)
    : std::runtime_error(message), limit_(limit), ph_(ph) {}

std::string NumberText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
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
  if (!(sodiumChloride >= 0) || sodiumChloride > kMaxIonicStrength) {
    throw WaterError(WaterLimit::Total, "the NaCl background must be between 0 and " +
                                            NumberText(kMaxIonicStrength) + " mol/kgw, not " +
                                            NumberText(sodiumChloride));
  }
}

void RequireIonicStrength(double ionicStrength, double ph) {
  if (ionicStrength > kMaxIonicStrength) {
    throw WaterError(WaterLimit::IonicStrength,
                     "at pH " + NumberText(ph) + " the ionic strength would be " +
                         NumberText(ionicStrength) + " mol/kgw, above the limit of real water, " +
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
    throw WaterError(WaterLimit::Ph, "pH " + NumberText(ph) +
                                         " is outside the range of real water, " +
                                         NumberText(kMinPh) + " to " + NumberText(kMaxPh));
  }
}

void RequireCarbonDioxidePressure(double logPressure, const std::string& where, double ph) {
  if (logPressure > kMaxLogCarbonDioxidePressure) {
    throw WaterError(WaterLimit::CarbonDioxidePressure,
                     where + " would hold CO2 at " + NumberText(std::pow(10.0, logPressure)) +
                         " atm (log pCO2 " + NumberText(logPressure) +
                         "), above the 1 atm of real water",
                     ph);
  }
}

void ThrowNotConverged(double ph) {
  throw WaterError(WaterLimit::Convergence,
                   "the equilibrium of real water at pH " + NumberText(ph) + " did not converge",
                   ph);
}

}  // namespace dorvex::water
