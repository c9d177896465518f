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

// A number for a message, with ".": to 15 significant digits, trailing zeros
// dropped. A decimal typed with up to 15 digits reads as it was typed, and
// the last bits a pH walk's additions drift by (15.000000000000002) do not
// show, nor do the digits a computed quantity has beyond any meaning.
std::string NumberText(double value);

// A pH for a message, with ".": to kPhDecimals decimals, trailing zeros
// dropped. A sweep's pH drifts from its typed steps by a few 1e-13 per step
// (14 − 1000·0.014 is 2e-12, not 0); rounded, it reads as the pH the user
// meant, and no pH has meaning that far down.
inline constexpr int kPhDecimals = 10;
std::string PhText(double ph);

// A quantity the model computed (an ionic strength, a pressure), to 6
// significant digits: enough to compare it with its limit, and no more.
std::string ComputedText(double value);

std::string TemperatureProblem(double celsius);

// Refuses a total (mol/kgw or eq/kgw) that is not above zero.
void RequirePositive(const char* name, double value);

// Refuses a background that is negative, not a number, or at the limit of
// the ionic strength or above: NaCl alone gives its own ionic strength, so
// with any calcium at all such a water would be refused at every pH.
void RequireBackground(double sodiumChloride);

// Refuses a solved water whose ionic strength is above the limit.
void RequireIonicStrength(double ionicStrength, double ph);

// Refuses an amount (mg/L, mol/kgw) that is negative or not a number.
void RequireNotNegative(const char* name, double value);

void RequirePh(double ph);

// "`where` would hold CO2 at … atm (log pCO2 …), above the 1 atm of real water".
std::string CarbonDioxidePressureProblem(double logPressure, const std::string& where);

// Refuses a water whose CO2 would be above 1 atm; `where` says which water
// (as given, at equilibrium with calcite).
void RequireCarbonDioxidePressure(double logPressure, const std::string& where, double ph);

[[noreturn]] void ThrowNotConverged(double ph);

}  // namespace dorvex::water
