#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace dorvex::water {

// The range the model is held to PHREEQC in. The ionic strength reaches 1.17
// in the hot, alkaline corner of the reference cells (pH 12 at 100 °C), where
// the model still agrees; beyond 1.2 the extended Debye–Hückel law is not
// trusted.
inline constexpr double kMinCelsius = 0;
inline constexpr double kMaxCelsius = 100;
inline constexpr double kMaxIonicStrength = 1.2;
inline constexpr double kMinPh = 0;
inline constexpr double kMaxPh = 14;
// log10 of the highest CO2 pressure, atm: the pressure of the model.
inline constexpr double kMaxLogCarbonDioxidePressure = 0;

enum class WaterLimit {
  Temperature,    // outside kMinCelsius..kMaxCelsius
  Total,          // a total or the background not above (or below) zero, or not a number
  IonicStrength,  // above kMaxIonicStrength
  Ph,             // outside kMinPh..kMaxPh
  // A water that would hold CO2 above the model's 1 atm: it cannot exist
  // in an open vessel, and its pressure is beyond the model.
  CarbonDioxidePressure,
  Convergence,  // the equations were not solved: an error, not a refusal
};

// Why real water gave no result. Every limit but Convergence is a refusal of
// water the model does not describe; the message names the limit and, where
// the solve got that far, the pH.
class WaterError : public std::runtime_error {
 public:
  WaterError(WaterLimit limit, const std::string& message, std::optional<double> ph = {});

  WaterLimit Limit() const noexcept { return limit_; }
  bool IsRefusal() const noexcept { return limit_ != WaterLimit::Convergence; }
  std::optional<double> Ph() const noexcept { return ph_; }

 private:
  WaterLimit limit_;
  std::optional<double> ph_;
};

// The shortest text that reads back as the same double, with ".".
std::string NumberText(double value);

std::string TemperatureProblem(double celsius);

// Refuses a total (mol/kgw or eq/kgw) that is not above zero.
void RequirePositive(const char* name, double value);

// Refuses a background that is negative or not a number.
void RequireBackground(double sodiumChloride);

// Refuses a solved water whose ionic strength is above the limit.
void RequireIonicStrength(double ionicStrength, double ph);

// Refuses an amount (mg/L, mol/kgw) that is negative or not a number.
void RequireNotNegative(const char* name, double value);

void RequirePh(double ph);

// Refuses a water whose CO2 would be above 1 atm; `where` says which water
// (as given, at equilibrium with calcite).
void RequireCarbonDioxidePressure(double logPressure, const std::string& where, double ph);

[[noreturn]] void ThrowNotConverged(double ph);

}  // namespace dorvex::water
