/*
 * Declares the column tables that dosing and titration results are written from. Each column pairs
 * a function that reads one double from a result with a CSV name, a display name, a text name, an
 * optional unit and a TextField for aligned text. kDosingResultColumns joins three groups in
 * order: the columns before the minerals, the dosed mineral columns and the columns after them.
 * The delivery columns come after these only when DosingColumns is asked for them. kDosingGoals
 * ties each dosing goal to the names under which it is written, and titration rows pair a sample
 * name with one point, read through kTitrationColumns.
 */
#pragma once

#include <array>
#include <charconv>
#include <span>
#include <string>

#include "report/analysis_columns.h"
#include "report/water_columns.h"
#include "water/ccpp.h"
#include "water/dosing.h"

namespace dorvex {

// A target as it is named: on dorvex-table's command line ("ph=8.3") and
// in a table's conditions ("pH 8.3").
struct DosingGoalName {
  // The goal that TargetText matches against the target's goal.
  water::DosingGoal goal;
  // The command-line key, for example "ph" in "ph=8.3".
  std::string_view key;
  // The title written before the number in a table's conditions.
  std::string_view title;
  // Written after the number with a space before it. An empty unit adds nothing, as for pH and SI.
  std::string_view unit;
};

// TargetText returns the first entry whose goal matches, so each goal should appear only once.
inline constexpr std::array<DosingGoalName, 3> kDosingGoals = {{
    {water::DosingGoal::Ph, "ph", "pH", ""},
    {water::DosingGoal::CalciteSaturationIndex, "si", "SI calcite", ""},
    {water::DosingGoal::ClosedCcpp, "ccpp", "CCPP closed", "mg/L CaCO3"},
}};

// "pH 8.3", "CCPP closed 3 mg/L CaCO3": the number as the CSV writes it.
std::string TargetText(const water::DosingTarget& target);

// A sample of an analysis file with the dose it takes, or why none.
using DosingRow = SampleRow<water::DosingResult>;
using DosingColumn = WaterColumn<water::DosingResult>;

// Shared by the mg/L dose and dosed-calcium columns of the dosing table and by the titration dose
// column, so these are written alike.
inline constexpr TextField kDosedMilligrams{std::chars_format::fixed, 3, 12};
// Shared by the pH and index columns. Its width also sizes the dosed mineral columns that
// DosedMineralColumns builds.
inline constexpr TextField kDosedIndex{std::chars_format::fixed, 4, 10};

namespace detail {

// Passed as a template argument to DosedMineralColumns, which therefore reads the saturation
// indices of the dosed water. The returned reference lives only as long as r.
inline const water::SaturationIndices& DosedIndicesOf(const water::DosingResult& r) {
  return r.water.analysis.saturationIndices;
}

// The dose columns that come before the dosed mineral columns. dose is multiplied by 1000 to give
// mmol/kgw, so a dose of 0.0025 is written as 2.5. The titration table uses the same CSV names and
// the same fields, so the two tables read alike.
inline constexpr std::array kDosingColumnsBeforeMinerals = {
    DosingColumn{.value = [](const water::DosingResult& r) { return r.dose * 1000; },
                 .csvName = "dose_mmol_per_kgw",
                 .name = "注入量",
                 .textName = "dose",
                 .unit = "mmol/kgw",
                 .text = {std::chars_format::fixed, 5, 15}},
    DosingColumn{.value = [](const water::DosingResult& r) { return r.doseMilligramsPerLitre; },
                 .csvName = "dose_mg_per_l",
                 .name = "注入量",
                 .textName = "dose",
                 .unit = "mg/L",
                 .text = kDosedMilligrams},
    DosingColumn{.value = [](const water::DosingResult& r) { return r.water.analysis.ph; },
                 .csvName = "ph_dosed",
                 .name = "注入後の pH",
                 .textName = "pH dosed",
                 .text = kDosedIndex},
};

// The water after the dose, placed after the mineral columns. The pH, index and CCPP values come
// from the dosed analysis, while Ca, alkalinity and hardness come from its reported values.
inline constexpr std::array kDosingColumnsAfterMinerals = {
    DosingColumn{.value =
                     [](const water::DosingResult& r) {
                       // The precipitated calcite converted by CalciteMilligramsPerLitre, shown
                       // under the mg/L CaCO3 unit.
                       return water::CalciteMilligramsPerLitre(r.calcitePrecipitated);
                     },
                 .csvName = "calcite_precipitated_mg_per_l_as_caco3",
                 .name = "析出CaCO3",
                 .textName = "CaCO3 precipitated",
                 .unit = "mg/L CaCO3",
                 .text = {std::chars_format::fixed, 3, 30}},
    DosingColumn{.value = [](const water::DosingResult& r) { return r.water.reported.calcium; },
                 .csvName = "ca_dosed_mg_per_l",
                 .name = "注入後の Ca",
                 .textName = "Ca dosed",
                 .unit = "mg/L",
                 .text = kDosedMilligrams},
    DosingColumn{.value = [](const water::DosingResult& r) { return r.water.reported.alkalinity; },
                 .csvName = "alkalinity_dosed_mg_per_l_as_caco3",
                 .name = "注入後のアルカリ度",
                 .textName = "Alk dosed",
                 .unit = "mg/L CaCO3",
                 .text = {std::chars_format::fixed, 3, 21}},
    DosingColumn{.value =
                     [](const water::DosingResult& r) {
                       // Hardness is computed from the reported values of the dosed water, not
                       // stored in the result.
                       return water::HardnessAsCalciumCarbonate(r.water.reported);
                     },
                 .csvName = "hardness_dosed_mg_per_l_as_caco3",
                 .name = "注入後の硬度",
                 .textName = "hardness dosed",
                 .unit = "mg/L CaCO3",
                 .text = {std::chars_format::fixed, 3, 26}},
    DosingColumn{
        .value = [](const water::DosingResult& r) { return r.water.analysis.scaling.langelier; },
        .csvName = "langelier_index_dosed",
        .name = "注入後のランゲリア指数",
        .textName = "LSI dosed",
        .text = kDosedIndex},
    DosingColumn{
        .value = [](const water::DosingResult& r) { return r.water.analysis.scaling.ryznar; },
        .csvName = "ryznar_index_dosed",
        .name = "注入後のライズナー指数",
        .textName = "RSI dosed",
        .text = kDosedIndex},
    DosingColumn{.value =
                     [](const water::DosingResult& r) {
                       // The closed-system CCPP of the dosed water. The next column gives the
                       // open-system value.
                       return r.water.analysis.closedCcpp.milligramsPerLitreAsCalciumCarbonate;
                     },
                 .csvName = "ccpp_closed_mg_per_l_as_caco3",
                 .name = "注入後の CCPP 閉鎖系",
                 .textName = "CCPP closed",
                 .unit = "mg/L CaCO3",
                 .text = {std::chars_format::fixed, 4, 23}},
    DosingColumn{.value =
                     [](const water::DosingResult& r) {
                       // The open-system CCPP. It shares its decimals with the closed column but
                       // takes its own width.
                       return r.water.analysis.openCcpp.milligramsPerLitreAsCalciumCarbonate;
                     },
                 .csvName = "ccpp_open_mg_per_l_as_caco3",
                 .name = "注入後の CCPP 開放系",
                 .textName = "CCPP open",
                 .unit = "mg/L CaCO3",
                 .text = {std::chars_format::fixed, 4, 21}},
    DosingColumn{
        .value = [](const water::DosingResult& r) { return r.water.analysis.ionicStrength; },
        .csvName = "ionic_strength_dosed",
        .name = "注入後のイオン強度",
        .textName = "I dosed",
        .unit = "mol/kgw",
        .text = {std::chars_format::scientific, 4, 12}},
};

}  // namespace detail

// The results of a dose, after the sample's inputs, in the order every
// reader shows them: the dose, then the water after it.
inline constexpr std::array kDosingResultColumns = JoinColumns(
    detail::kDosingColumnsBeforeMinerals,
    DosedMineralColumns<water::DosingResult, &detail::DosedIndicesOf>(kDosedIndex.width),
    detail::kDosingColumnsAfterMinerals);

// The result columns of a dosing table: with the delivery's where a flow is
// given.
std::span<const DosingColumn> DosingColumns(bool withDelivery);

// The product and sludge of a flow, after the results where a flow is given.
inline constexpr std::array kDosingDeliveryColumns = {
    DosingColumn{
        .value = [](const water::DosingResult& r) { return r.delivery->productKilogramsPerHour; },
        .csvName = "product_kg_per_h",
        .name = "製品注入量",
        .textName = "product",
        .unit = "kg/h",
        .text = {std::chars_format::fixed, 3, 13}},
    DosingColumn{
        .value = [](const water::DosingResult& r) { return r.delivery->productKilogramsPerDay; },
        .csvName = "product_kg_per_day",
        .name = "製品注入量",
        .textName = "product",
        .unit = "kg/day",
        .text = {std::chars_format::fixed, 2, 15}},
    DosingColumn{
        .value = [](const water::DosingResult& r) { return r.delivery->sludgeKilogramsPerDay; },
        .csvName = "sludge_kg_per_day",
        .name = "汚泥 (CaCO3)",
        .textName = "sludge",
        .unit = "kg/day",
        .text = {std::chars_format::fixed, 2, 14}},
};

// One point of a sample's titration curve, named by the sample.
struct TitrationRow {
  // The sample's name, repeated on every point of its curve.
  std::string name;
  // The values that kTitrationColumns read.
  water::TitrationPoint point;
};
using TitrationColumn = WaterColumn<water::TitrationPoint>;

// The titration table: after the sample's name, per point.
inline constexpr std::array kTitrationColumns = {
    TitrationColumn{.value = [](const water::TitrationPoint& p) { return p.dose * 1000; },
                    .csvName = "dose_mmol_per_kgw",
                    .name = "注入量",
                    .textName = "dose",
                    .unit = "mmol/kgw",
                    .text = {std::chars_format::fixed, 5, 15}},
    TitrationColumn{
        .value = [](const water::TitrationPoint& p) { return p.doseMilligramsPerLitre; },
        .csvName = "dose_mg_per_l",
        .name = "注入量",
        .textName = "dose",
        .unit = "mg/L",
        .text = kDosedMilligrams},
    TitrationColumn{.value = [](const water::TitrationPoint& p) { return p.ph; },
                    .csvName = "ph",
                    .name = "pH",
                    .textName = "pH",
                    .text = kDosedIndex},
    TitrationColumn{.value = [](const water::TitrationPoint& p) { return p.saturationIndex; },
                    .csvName = "saturation_index",
                    .name = "飽和指数 方解石",
                    .textName = "SI",
                    .text = kDosedIndex},
    TitrationColumn{.value = [](const water::TitrationPoint& p) { return p.ccppClosed; },
                    .csvName = "ccpp_closed_mg_per_l_as_caco3",
                    .name = "CCPP 閉鎖系",
                    .textName = "CCPP closed",
                    .unit = "mg/L CaCO3",
                    .text = {std::chars_format::fixed, 4, 23}},
    TitrationColumn{.value =
                        [](const water::TitrationPoint& p) {
                          // The same conversion and CSV name as the dosing table's precipitated
                          // calcite column.
                          return water::CalciteMilligramsPerLitre(p.calcitePrecipitated);
                        },
                    .csvName = "calcite_precipitated_mg_per_l_as_caco3",
                    .name = "析出CaCO3",
                    .textName = "CaCO3 precipitated",
                    .unit = "mg/L CaCO3",
                    .text = {std::chars_format::fixed, 3, 30}},
};

}  // namespace dorvex
