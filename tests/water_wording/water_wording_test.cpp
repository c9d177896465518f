/*
 * Checks that WaterReasonText words every WaterReasonCode as a sentence ending in "。" that names
 * its reason's values in the caller's decimal separator. kCases holds one reason for each code,
 * together with the substrings its text must contain. The first test walks the codes in enum order
 * and looks each one up in that table. A second test compares a few whole texts worded with ".",
 * and a third checks ChemicalTitle's Japanese name and formula for two chemicals.
 */
#include "ui/water_wording/water_wording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace dorvex {
namespace {

using water::AmountInput;
using water::DosingChemical;
using water::DosingGoal;
using water::WaterReason;
using water::WaterReasonCode;

// A reason and the substrings its worded text must contain. Only their presence is checked, not
// their order or how often they appear.
struct Case {
  WaterReason reason;
  std::vector<std::string> named;  // each value, as the text must say it
};

// One reason of every code, worded with a comma for the decimal separator:
// each text names the values of its reason in the user's separator.
const std::vector<Case> kCases = {
    {{.code = WaterReasonCode::TemperatureOutOfRange, .value = 120.5}, {"120,5 ℃", "0〜100 ℃"}},
    {{.code = WaterReasonCode::PhOutOfRange, .value = 15.5}, {"pH 15,5", "0〜14"}},
    {{.code = WaterReasonCode::AmountNotPositive, .amount = AmountInput::TotalCalcium, .value = 0},
     {"全Ca濃度（0）", "0 より大きい"}},
    {{.code = WaterReasonCode::AmountNegative, .amount = AmountInput::Magnesium, .value = -2.5},
     {"マグネシウム（-2,5 mg/L）", "0 以上"}},
    {{.code = WaterReasonCode::BackgroundOutOfRange, .value = 1.5, .limit = 1.2},
     {"1,5 mol/kgw", "0 以上 1,2 mol/kgw 未満"}},
    {{.code = WaterReasonCode::AirCarbonDioxideAboveLimit, .value = 0.5, .limit = 0},
     {"log pCO2 0,5", "0（1 atm）"}},
    {{.code = WaterReasonCode::IonicStrengthAboveLimit,
      .limit = 1.2,
      .ph = 13,
      .reached = 1.7672540820229965},
     {"pH 13,00", "1,2 mol/kgw", "1,76725 mol/kgw"}},
    {{.code = WaterReasonCode::CarbonDioxideAtPh, .limit = 0, .ph = 5, .reached = 0.3},
     {"pH 5,00", "log pCO2 0,3", "1 atm"}},
    {{.code = WaterReasonCode::CarbonDioxideAtTemperature,
      .value = 60,
      .limit = 0,
      .ph = 6.5,
      .reached = 0.25},
     {"60 ℃", "pH 6,50", "log pCO2 0,25"}},
    {{.code = WaterReasonCode::CarbonDioxideAtCalciteEquilibrium,
      .limit = 0,
      .ph = 6.1,
      .reached = 0.125},
     {"方解石", "pH 6,10", "log pCO2 0,125"}},
    {{.code = WaterReasonCode::CarbonDioxideAfterDose, .limit = 0, .ph = 4.2, .reached = 0.2},
     {"注入後", "pH 4,20", "log pCO2 0,2"}},
    {{.code = WaterReasonCode::AlkalinityLeavesNoCarbonate,
      .value = 0.000999150999150999,
      .limit = 0.0316227766,
      .ph = 12.5},
     {"pH 12,50", "0,000999151 eq/kgw", "0,0316228 eq/kgw"}},
    {{.code = WaterReasonCode::AlkalinityAboveOneAtmosphere,
      .value = 0.003,
      .limit = 2.1e-5,
      .ph = 3,
      .reached = 2.43},
     {"pH 3,00", "log pCO2 2,43", "2,1e-05 eq/kgw", "0,003 eq/kgw"}},
    {{.code = WaterReasonCode::NoSaturationPh, .ph = 3.9}, {"pH 3,90", "方解石"}},
    {{.code = WaterReasonCode::TargetNotANumber,
      .value = std::numeric_limits<double>::infinity(),
      .goal = DosingGoal::CalciteSaturationIndex},
     {"飽和指数 SI", "inf"}},
    {{.code = WaterReasonCode::StrengthOutOfRange, .value = 120.5, .limit = 100},
     {"120,5 %", "100 %"}},
    {{.code = WaterReasonCode::SofteningWithoutPhTarget, .goal = DosingGoal::ClosedCcpp},
     {"CCPP 閉鎖系"}},
    {{.code = WaterReasonCode::ChemicalMovesAway,
      .value = 8.3,
      .reached = 6.8,
      .chemical = DosingChemical::HydrochloricAcid,
      .goal = DosingGoal::Ph},
     {"塩酸 (HCl)", "6,80 から 8,3 へ"}},
    {{.code = WaterReasonCode::TargetBeyondIonicStrength,
      .value = 50,
      .reached = 12.3456789,
      .chemical = DosingChemical::SodiumHydroxide,
      .goal = DosingGoal::ClosedCcpp,
      .mostDose = 0.75},
     {"水酸化ナトリウム (NaOH)", "50 mg/L CaCO3", "12,3457 mg/L CaCO3", "0,75 mol/kgw",
      "イオン強度"}},
    {{.code = WaterReasonCode::TargetBeyondOneAtmosphere,
      .value = 3.5,
      .reached = 4.2,
      .chemical = DosingChemical::CarbonDioxide,
      .goal = DosingGoal::Ph,
      .mostDose = 0.0339},
     {"二酸化炭素 (CO2)", "pH を 3,5", "4,20", "0,0339 mol/kgw", "1 atm"}},
    {{.code = WaterReasonCode::TargetOutOfReach,
      .value = 0,
      .reached = -0.0945,
      .chemical = DosingChemical::CarbonDioxide,
      .goal = DosingGoal::CalciteSaturationIndex,
      .mostDose = 3.1e-5},
     {"二酸化炭素 (CO2)", "-0,0945", "3,1e-05 mol/kgw", "最も近づき"}},
    {{.code = WaterReasonCode::NotConverged, .ph = 7.25}, {"pH 7,25", "収束"}},
    {{.code = WaterReasonCode::DoseNotConverged,
      .value = 3,
      .chemical = DosingChemical::CalciumHydroxide,
      .goal = DosingGoal::ClosedCcpp},
     {"水酸化カルシウム (Ca(OH)2)", "3 mg/L CaCO3", "収束"}},
};

// Stepping through the codes by their int values assumes the enum is contiguous from
// TemperatureOutOfRange to DoseNotConverged. A code declared between those two without a case
// fails the ASSERT below. A code declared after DoseNotConverged is not visited at all.
TEST(WaterWording, EveryCodeIsWordedNamingItsValues) {
  for (auto code = WaterReasonCode::TemperatureOutOfRange;
       code <= WaterReasonCode::DoseNotConverged;
       code = static_cast<WaterReasonCode>(static_cast<int>(code) + 1)) {
    // The code is traced by its number, since the test has no name text for an enum value.
    SCOPED_TRACE(static_cast<int>(code));
    // find_if returns the first case with this code, so a second case for the same code would
    // never be used.
    const auto c = std::find_if(kCases.begin(), kCases.end(),
                                [&](const Case& each) { return each.reason.code == code; });
    ASSERT_NE(c, kCases.end()) << "a code without its case";
    // With "," as the separator, a value of 120.5 must appear as "120,5 ℃" and a reached
    // 1.7672540820229965 as "1,76725 mol/kgw".
    const std::string text = WaterReasonText(c->reason, ",");
    // "。" is three bytes in UTF-8. This ASSERT keeps text.size() - 3 from wrapping around on a
    // shorter text before substr takes the last three bytes.
    ASSERT_GE(text.size(), std::string("。").size());
    EXPECT_EQ(text.substr(text.size() - std::string("。").size()), "。") << text;
    for (const std::string& named : c->named) {
      EXPECT_NE(text.find(named), std::string::npos) << text << "\n  lacks " << named;
    }
  }
}

// Exact texts with "." as the separator. They fix the layout: a pH written with two decimals (14
// as "14.00"), a limit such as 1.2 written as given, and a computed value shortened
// (1.7672540820229965 as "1.76725").
TEST(WaterWording, SomeTextsWhole) {
  struct Whole {
    WaterReason reason;
    std::string text;
  };
  // The unit follows the goal: ClosedCcpp values carry "mg/L CaCO3", while a pH goal has none. The
  // name of the ClosedCcpp goal appears twice, once for each sentence.
  const std::vector<Whole> wholes = {
      {{.code = WaterReasonCode::ChemicalMovesAway,
        .value = 8.3,
        .reached = 6.8,
        .chemical = DosingChemical::HydrochloricAcid,
        .goal = DosingGoal::Ph},
       "塩酸 (HCl) は pH を下げます。pH を 6.80 から 8.3 へ上げる注入量はありません。"},
      // The water above the target: the chemical raises it.
      {{.code = WaterReasonCode::ChemicalMovesAway,
        .value = 3,
        .reached = 5.25,
        .chemical = DosingChemical::SodiumHydroxide,
        .goal = DosingGoal::ClosedCcpp},
       "水酸化ナトリウム (NaOH) は CCPP 閉鎖系 を上げます。CCPP 閉鎖系 を 5.25 mg/L CaCO3 から "
       "3 mg/L CaCO3 へ下げる注入量はありません。"},
      {{.code = WaterReasonCode::IonicStrengthAboveLimit,
        .limit = 1.2,
        .ph = 14,
        .reached = 1.7672540820229965},
       "pH 14.00 でイオン強度が 1.2 mol/kgw を超えます（1.76725 mol/kgw）。"
       "実際の水のモデルの範囲外です。"},
      {{.code = WaterReasonCode::TemperatureOutOfRange, .value = 120},
       "水温 120 ℃ は範囲外です。水温は 0〜100 ℃ の範囲で入力してください。"},
      {{.code = WaterReasonCode::AmountNotPositive,
        .amount = AmountInput::CcppAlkalinity,
        .value = 0},
       "CCPP のアルカリ度（0）は 0 より大きい値で入力してください。"},
  };
  // The same reason worded with "," would differ only where a number has a decimal part.
  for (const Whole& whole : wholes) EXPECT_EQ(WaterReasonText(whole.reason, "."), whole.text);
}

// The title is the Japanese name followed by the formula in parentheses, the same form the reason
// texts above embed, such as "塩酸 (HCl)".
TEST(WaterWording, ChemicalsByTheirJapaneseNamesAndFormulas) {
  EXPECT_EQ(ChemicalTitle(DosingChemical::SodiumCarbonate), "炭酸ナトリウム (Na2CO3)");
  EXPECT_EQ(ChemicalTitle(DosingChemical::SulphuricAcid), "硫酸 (H2SO4)");
}

}  // namespace
}  // namespace dorvex
