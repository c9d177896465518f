/*
 * Turns a water::WaterReason into a Japanese sentence for the user. WaterReasonText builds a
 * Wording around the reason; Wording's Text switches on the reason's code and reads only the
 * optional fields that code fills, passing every number through Numbers in the caller's decimal
 * separator. AmountOf, GoalOf and JapaneseName map enums to display names and units. ChemicalTitle
 * joins a chemical's Japanese name with its formula name and serves both the dose messages and
 * other callers.
 */
#include "ui/water_wording/water_wording.h"

#include <charconv>

#include "run/water_input_table.h"

namespace dorvex {
namespace {

using water::WaterReasonCode;

// A name of the text and the unit after its number, " mg/L"; none where
// the quantity has none.
struct Named {
  std::string name;
  // The unit carries its own leading space, so it is appended straight after the number.
  std::string unit;
};

// The numbers of a reason, each in the user's decimal separator: a value
// given as water/'s messages write it (as typed), a pH as the real-water
// window shows one, a quantity the model computed to its meaningful digits.
class Numbers {
 public:
  // Only a view of the separator is kept, so the caller's text must outlive the Numbers object.
  explicit Numbers(std::string_view separator) : separator_(separator) {}

  std::string Given(double value) const { return Separated(water::NumberText(value)); }
  std::string Computed(double value) const { return Separated(water::ComputedText(value)); }
  // pH is always shown with kPhDecimals fixed decimals: 8.2 becomes "8.20", or "8,20" with a comma
  // separator.
  std::string Ph(double ph) const {
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, ph, std::chars_format::fixed, kPhDecimals).ptr;
    return Separated(std::string(text, end));
  }

 private:
  static constexpr int kPhDecimals = 2;

  // Only the first '.' is replaced: "0.05" with "," becomes "0,05", and text without a point, such
  // as an integer, is returned unchanged.
  std::string Separated(std::string text) const {
    if (const auto point = text.find('.'); point != std::string::npos) {
      text.replace(point, 1, separator_);
    }
    return text;
  }

  std::string_view separator_;
};

std::string Caption(WaterInput input) { return std::string(WaterInputOf(input).caption); }

// The first four amounts take the captions of their matching inputs in the water input table, with
// no unit appended; the two CCPP amounts reuse the plain Calcium and Alkalinity captions.
Named AmountOf(water::AmountInput amount) {
  using water::AmountInput;
  switch (amount) {
    case AmountInput::TotalCarbonate: return {Caption(WaterInput::TotalCarbonate), ""};
    case AmountInput::TotalCalcium: return {Caption(WaterInput::TotalCalcium), ""};
    case AmountInput::CcppCalcium: return {Caption(WaterInput::Calcium), ""};
    case AmountInput::CcppAlkalinity: return {Caption(WaterInput::Alkalinity), ""};
    case AmountInput::Calcium: return {"カルシウム", " mg/L"};
    case AmountInput::Magnesium: return {"マグネシウム", " mg/L"};
    case AmountInput::Sodium: return {"ナトリウム", " mg/L"};
    case AmountInput::Potassium: return {"カリウム", " mg/L"};
    case AmountInput::Chloride: return {"塩化物イオン", " mg/L"};
    case AmountInput::Sulphate: return {"硫酸イオン", " mg/L"};
    case AmountInput::Nitrate: return {"硝酸イオン", " mg/L"};
    case AmountInput::Alkalinity: return {"アルカリ度", ""};
    case AmountInput::BalancingSodium: return {"電荷を釣り合わせるナトリウム", " mol/kgw"};
    case AmountInput::BalancingChloride: return {"電荷を釣り合わせる塩化物イオン", " mol/kgw"};
    case AmountInput::Flow: return {"流量", " m³/h"};
    case AmountInput::HighestDose: return {"滴定曲線の最大の注入量", " mol/kgw"};
  }
  // A value outside the listed enumerators falls through to an empty name and unit.
  return {};
}

Named GoalOf(water::DosingGoal goal) {
  switch (goal) {
    case water::DosingGoal::Ph: return {"pH", ""};
    case water::DosingGoal::CalciteSaturationIndex: return {"飽和指数 SI", ""};
    case water::DosingGoal::ClosedCcpp: return {"CCPP 閉鎖系", " mg/L CaCO3"};
  }
  return {};
}

// A chemical outside the listed enumerators gives an empty name, and ChemicalTitle then shows only
// the formula name in parentheses.
std::string JapaneseName(water::DosingChemical chemical) {
  switch (chemical) {
    case water::DosingChemical::SodiumHydroxide: return "水酸化ナトリウム";
    case water::DosingChemical::CalciumHydroxide: return "水酸化カルシウム";
    case water::DosingChemical::SodiumCarbonate: return "炭酸ナトリウム";
    case water::DosingChemical::CarbonDioxide: return "二酸化炭素";
    case water::DosingChemical::HydrochloricAcid: return "塩酸";
    case water::DosingChemical::SulphuricAcid: return "硫酸";
    case water::DosingChemical::SodiumBicarbonate: return "炭酸水素ナトリウム";
    case water::DosingChemical::MagnesiumHydroxide: return "水酸化マグネシウム";
  }
  return {};
}

// Words the reason; every value it reads is one its code sets.
class Wording {
 public:
  // The reason is held by reference, so it must outlive the Wording; WaterReasonText uses its
  // Wording only within the one call.
  Wording(const water::WaterReason& reason, std::string_view separator)
      : reason_(reason), numbers_(separator) {}

  std::string Text() const {
    // A code not listed below falls out of the switch to an empty string.
    switch (reason_.code) {
      case WaterReasonCode::TemperatureOutOfRange:
        return "水温 " + Given(*reason_.value) + " ℃ は範囲外です。水温は " +
               Given(water::kMinCelsius) + "〜" + Given(water::kMaxCelsius) +
               " ℃ の範囲で入力してください。";
      case WaterReasonCode::PhOutOfRange:
        return "pH " + Given(*reason_.value) + " は範囲外です。pH は " + Given(water::kMinPh) +
               "〜" + Given(water::kMaxPh) + " の範囲で入力してください。";
      case WaterReasonCode::AmountNotPositive:
        return Amount() + "は 0 より大きい値で入力してください。";
      case WaterReasonCode::AmountNegative: return Amount() + "は 0 以上の値で入力してください。";
      case WaterReasonCode::BackgroundOutOfRange:
        return "背景塩が NaCl 換算で " + Given(*reason_.value) +
               " mol/kgw です。背景塩は NaCl 換算で 0 以上 " + Given(*reason_.limit) +
               " mol/kgw 未満で入力してください。";
      case WaterReasonCode::AirCarbonDioxideAboveLimit:
        return "空気の log pCO2 " + Given(*reason_.value) + " は 1 atm を超えます。" +
               Given(*reason_.limit) + "（1 atm）以下で入力してください。";
      case WaterReasonCode::IonicStrengthAboveLimit:
        // The limit is a given value, shown as typed, while the ionic strength reached is computed
        // and shown to its meaningful digits.
        return "pH " + Ph() + " でイオン強度が " + Given(*reason_.limit) + " mol/kgw を超えます（" +
               Computed(*reason_.reached) + " mol/kgw）。" + kOutsideModel;
      case WaterReasonCode::CarbonDioxideAtPh:
        // kTooAlkaline and kOutsideModel are appended after the CO2 clause, so the sentence reads
        // as pH, CO2, alkalinity, then the model's range.
        return "pH " + Ph() + " の水は" + TooMuchCarbonDioxide() + kTooAlkaline + kOutsideModel;
      case WaterReasonCode::CarbonDioxideAtTemperature:
        return Given(*reason_.value) + " ℃ では pH " + Ph() + " の水は" + TooMuchCarbonDioxide() +
               kOutsideModel;
      case WaterReasonCode::CarbonDioxideAtCalciteEquilibrium:
        return "方解石と平衡になった水（pH " + Ph() + "）は" + TooMuchCarbonDioxide() +
               kOutsideModel;
      case WaterReasonCode::CarbonDioxideAfterDose:
        return "注入後の水（pH " + Ph() + "）は" + TooMuchCarbonDioxide() + kOutsideModel;
      // An analysis' alkalinity is converted to eq/kgw: it shows the digits
      // that mean something, as a computed quantity does.
      case WaterReasonCode::AlkalinityLeavesNoCarbonate:
        return "pH " + Ph() + " では炭酸を除いた分だけでアルカリ度が " + Computed(*reason_.limit) +
               " eq/kgw になり、アルカリ度 " + Computed(*reason_.value) +
               " eq/kgw では炭酸が残りません。";
      case WaterReasonCode::AlkalinityAboveOneAtmosphere:
        // To the too-alkaline sentence, this adds the highest alkalinity at this pH (the limit)
        // and the one given (the value), both as computed quantities.
        return "pH " + Ph() + " の水は" + TooMuchCarbonDioxide() + kTooAlkaline + kOutsideModel +
               "この pH のアルカリ度は " + Computed(*reason_.limit) + " eq/kgw までです（" +
               Computed(*reason_.value) + " eq/kgw）。";
      case WaterReasonCode::NoSaturationPh:
        return "pH " + Ph() +
               " の水は、Ca とアルカリ度がこのままではどの pH でも方解石に飽和しません。";
      case WaterReasonCode::TargetNotANumber:
        return "目標の " + Goal().name + " の値 " + Given(*reason_.value) +
               " が数値ではありません。";
      case WaterReasonCode::StrengthOutOfRange:
        return "製品の濃度が " + Given(*reason_.value) + " % です。0 % より大きく " +
               Given(*reason_.limit) + " % 以下で入力してください。";
      case WaterReasonCode::SofteningWithoutPhTarget:
        return "軟化は pH を保つため、目標は pH にしてください（目標: " + Goal().name + "）。";
      // The target's side alone decides the wording; see MovesAway.
      case WaterReasonCode::ChemicalMovesAway: return MovesAway();
      case WaterReasonCode::TargetBeyondIonicStrength:
        // The two limits share one sentence and differ only in the phrase naming which limit stops
        // the dose.
        return BeyondReach("イオン強度がモデルの上限に達する");
      case WaterReasonCode::TargetBeyondOneAtmosphere: return BeyondReach("CO2 が 1 atm に達する");
      case WaterReasonCode::TargetOutOfReach:
        // mostDose is the dose that comes closest to the target, and reached is what the goal
        // value comes to at that dose.
        return Chemical() + " では " + Goal().name + " を " + Target() + " にできません。注入量 " +
               Computed(*reason_.mostDose) + " mol/kgw で最も近づきますが、" + Reached() +
               " までです。";
      case WaterReasonCode::NotConverged: return "pH " + Ph() + " で平衡計算が収束しませんでした。";
      case WaterReasonCode::DoseNotConverged:
        return Chemical() + " で " + Goal().name + " を " + Target() +
               " にする注入量が求まりませんでした。平衡計算が収束しませんでした。";
    }
    return {};
  }

 private:
  // Kept as literals, these are joined through the std::string on their left in each expression.
  static constexpr const char* kOutsideModel = "実際の水のモデルの範囲外です。";
  static constexpr const char* kTooAlkaline = "この pH にはアルカリ度が高すぎ、";

  std::string Given(double value) const { return numbers_.Given(value); }
  std::string Computed(double value) const { return numbers_.Computed(value); }
  std::string Ph() const { return numbers_.Ph(*reason_.ph); }

  // Puts the value and the amount's unit inside full-width parentheses after the name, e.g.
  // カルシウム（… mg/L）.
  std::string Amount() const {
    const Named amount = AmountOf(*reason_.amount);
    return amount.name + "（" + Given(*reason_.value) + amount.unit + "）";
  }

  // The leading space keeps this clause apart from the "は" before it.
  std::string TooMuchCarbonDioxide() const {
    return " 1 atm を超える CO2（log pCO2 " + Computed(*reason_.reached) +
           "）を含むことになります。";
  }

  Named Goal() const { return GoalOf(*reason_.goal); }
  std::string Chemical() const { return ChemicalTitle(*reason_.chemical); }
  // The target is a given value followed by the goal's unit: a closed-CCPP target gets " mg/L
  // CaCO3", while pH and SI targets get nothing.
  std::string Target() const { return Given(*reason_.value) + Goal().unit; }
  // What the water reaches: a pH as a pH is shown, anything else to its
  // meaningful digits.
  std::string Reached() const {
    const double reached = *reason_.reached;
    // Only a pH goal uses the fixed two-decimal pH form; SI and CCPP values use the computed form.
    return (*reason_.goal == water::DosingGoal::Ph ? numbers_.Ph(reached) : Computed(reached)) +
           Goal().unit;
  }

  // Without a dose the water is on the side of the target the chemical
  // moves it away from: above the target, the chemical raises it.
  std::string MovesAway() const {
    // With reached 8.5 above a pH target of 8, raises is true, so the text says the chemical
    // raises pH and that no dose lowers it from 8.50 to the target.
    const bool raises = *reason_.reached > *reason_.value;
    const std::string goal = Goal().name;
    return Chemical() + " は " + goal + " を" + (raises ? "上げます" : "下げます") + "。" + goal +
           " を " + Reached() + " から " + Target() + " へ" + (raises ? "下げる" : "上げる") +
           "注入量はありません。";
  }

  // The limit phrase is inserted whole before "注入量", so it must read as a clause that leads into
  // the dose.
  std::string BeyondReach(const char* limit) const {
    return Chemical() + " では " + Goal().name + " を " + Target() + " にできません。" + limit +
           "注入量 " + Computed(*reason_.mostDose) + " mol/kgw でも " + Reached() + " までです。";
  }

  const water::WaterReason& reason_;
  Numbers numbers_;
};

}  // namespace

std::string WaterReasonText(const water::WaterReason& reason, std::string_view decimalSeparator) {
  // The temporary Wording lives to the end of this statement, so its references to the reason and
  // the separator stay valid while Text runs.
  return Wording(reason, decimalSeparator).Text();
}

std::string ChemicalTitle(water::DosingChemical chemical) {
  // The Japanese name followed by the formula name in half-width parentheses, e.g. "塩酸 (…)".
  return JapaneseName(chemical) + " (" + std::string(water::FormulaOf(chemical).name) + ")";
}

}  // namespace dorvex
