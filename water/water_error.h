#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "water/dosing_chemical.h"
#include "water/dosing_goal.h"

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

// An amount given to real water, as a refusal names it.
enum class AmountInput {
  TotalCarbonate,  // of a sweep, mol/kgw
  TotalCalcium,    // of a sweep, mol/kgw
  CcppCalcium,     // mol/kgw
  CcppAlkalinity,  // eq/kgw
  Calcium,         // of an analysis, mg/L, as the other ions below
  Magnesium,
  Sodium,
  Potassium,
  Chloride,
  Sulphate,
  Nitrate,
  Alkalinity,         // of an analysis, in its own unit
  BalancingSodium,    // the sodium that balances the charge, mol/kgw
  BalancingChloride,  // the chloride that balances the charge, mol/kgw
  Flow,               // of the water dosed, m³/h
  HighestDose,        // of a titration curve, mol/kgw
};

// Each cause for which real water gives no result, and, after it, the
// values of WaterReason it sets.
enum class WaterReasonCode {
  TemperatureOutOfRange,       // value: °C, outside kMinCelsius..kMaxCelsius
  PhOutOfRange,                // value: the pH, outside kMinPh..kMaxPh
  AmountNotPositive,           // amount, value: not above 0, or not finite
  AmountNegative,              // amount, value: below 0, or not finite
  BackgroundOutOfRange,        // value: mol/kgw of NaCl; limit: kMaxIonicStrength
  AirCarbonDioxideAboveLimit,  // value: log pCO2 of the air; limit
  IonicStrengthAboveLimit,     // ph; reached: the ionic strength; limit
  // A solved water whose CO2 would be above 1 atm: it cannot exist in an
  // open vessel, and its pressure is beyond the model. ph; reached: its
  // log pCO2; limit: kMaxLogCarbonDioxidePressure. The water is the one
  // given at its pH, the same at its temperature (value: °C), the one at
  // equilibrium with calcite, or the one after a dose.
  CarbonDioxideAtPh,
  CarbonDioxideAtTemperature,
  CarbonDioxideAtCalciteEquilibrium,
  CarbonDioxideAfterDose,
  // An alkalinity (value, eq/kgw) not above what the water has without
  // carbonate at its pH (limit), which leaves no carbonate. ph.
  AlkalinityLeavesNoCarbonate,
  // An alkalinity (value, eq/kgw) above the most the pH holds under 1 atm of
  // CO2 (limit); reached: the log pCO2 it would need. ph.
  AlkalinityAboveOneAtmosphere,
  NoSaturationPh,            // ph: no pH saturates the water with its calcium and alkalinity
  TargetNotANumber,          // goal; value: the target
  StrengthOutOfRange,        // value: % of the product; limit: the most, 100 %
  SofteningWithoutPhTarget,  // goal: the target's, not a pH
  // chemical, goal; value: the target; reached: where the water is without
  // a dose, on the other side of the target from where the chemical moves it.
  ChemicalMovesAway,
  // chemical, goal; value: the target; reached: what the most dose within
  // the model (mostDose, mol/kgw) reaches, at the limit of ionic strength or
  // at 1 atm of CO2.
  TargetBeyondIonicStrength,
  TargetBeyondOneAtmosphere,
  // chemical, goal; value: the target; reached: the nearest the doses bring
  // the water to it, at mostDose (mol/kgw), the doses going on to the
  // model's limit and back away: the chemical moves the water towards the
  // target, then away.
  TargetOutOfReach,
  NotConverged,      // ph: the equations were not solved, an error, not a refusal
  DoseNotConverged,  // chemical, goal; value: the target: the dose was not found
};

// Why real water gave no result: the cause and the values it names, each
// where that cause knows it.
struct WaterReason {
  WaterReasonCode code = WaterReasonCode::NotConverged;
  std::optional<AmountInput> amount{};
  std::optional<double> value{};
  std::optional<double> limit{};
  std::optional<double> ph{};
  std::optional<double> reached{};
  std::optional<DosingChemical> chemical{};
  std::optional<DosingGoal> goal{};
  std::optional<double> mostDose{};
};

// Why real water gave no result, as a reason and as a message in English
// for the terminal. Every cause but the two of convergence is a refusal of
// water the model does not describe.
class WaterError : public std::runtime_error {
 public:
  WaterError(const WaterReason& reason, const std::string& message);

  const WaterReason& Reason() const noexcept { return reason_; }
  bool IsRefusal() const noexcept {
    return reason_.code != WaterReasonCode::NotConverged &&
           reason_.code != WaterReasonCode::DoseNotConverged;
  }
  // The pH of the water refused or not solved, where its cause names one.
  std::optional<double> Ph() const noexcept { return reason_.ph; }

 private:
  WaterReason reason_;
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

// Refuses an amount that is not above zero, or not finite.
void RequirePositive(AmountInput amount, double value);

// Refuses a background that is negative, not a number, or at the limit of
// the ionic strength or above: NaCl alone gives its own ionic strength, so
// with any calcium at all such a water would be refused at every pH.
void RequireBackground(double sodiumChloride);

// Refuses a solved water whose ionic strength is above the limit.
void RequireIonicStrength(double ionicStrength, double ph);

// Refuses an amount that is negative, or not finite.
void RequireNotNegative(AmountInput amount, double value);

void RequirePh(double ph);

// "`where` would hold CO2 at … atm (log pCO2 …), above the 1 atm of real water".
std::string CarbonDioxidePressureProblem(double logPressure, const std::string& where);

// Refuses a water whose CO2 would be above 1 atm; `which` is its reason but
// the pressure (its code says which water, with its pH), `where` says the
// same in the message.
void RequireCarbonDioxidePressure(double logPressure, const std::string& where, WaterReason which);

[[noreturn]] void ThrowNotConverged(double ph);

// The dose of `chemical` to `target` was not found: the message is a
// solve's at the target, as if it were a pH.
[[noreturn]] void ThrowDoseNotConverged(DosingChemical chemical, DosingGoal goal, double target);

}  // namespace dorvex::water
