#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "water/ccpp.h"
#include "water/held_ph.h"

namespace dorvex {

// How dorvex-table writes a number of real water: right-aligned in `width`
// characters, fixed or scientific with `decimals` digits after the point.
// The real-water window shows the sweep's numbers in the same notation.
struct TextField {
  std::chars_format notation = std::chars_format::fixed;
  int decimals = 0;
  std::size_t width = 0;
};

// One column of a real-water table: everything the terminal, the CSV and
// the workbook read about it, and what the real-water window's table needs,
// in one place. A column reads its
// value from the row through a function, so that a quantity derived from
// the row's own (the CCPP in mg/L) is a column like any other.
template <class Row>
struct WaterColumn {
  double (*value)(const Row&) = nullptr;
  std::string_view csvName{};
  // The window's and the workbook's name, and dorvex-table's: "析出CaCO3",
  // "CaCO3". Each is said with the unit, where there is one.
  std::string_view name{};
  std::string_view textName{};
  std::string_view unit{};
  TextField text{};
};

// Tables of columns of the same row joined, in order, into one.
template <class Column, std::size_t... N>
constexpr std::array<Column, (N + ...)> JoinColumns(const std::array<Column, N>&... parts) {
  std::array<Column, (N + ...)> joined{};
  auto next = joined.begin();
  ((next = std::copy(parts.begin(), parts.end(), next)), ...);
  return joined;
}

// The place of the column named `csvName` in a table: code that reads one
// column of a table finds it by its name, and a name not there does not
// compile.
template <class Column, std::size_t N>
consteval std::size_t ColumnNamed(const std::array<Column, N>& columns, std::string_view csvName) {
  for (std::size_t i = 0; i < N; ++i) {
    if (columns[i].csvName == csvName) return i;
  }
  throw "no column of this name";
}

// The window's and the workbook's title: "析出CaCO3 (mol/kgw)", "pH".
template <class Row>
std::string TitleOf(const WaterColumn<Row>& column) {
  std::string title(column.name);
  if (!column.unit.empty()) title.append(" (").append(column.unit).append(")");
  return title;
}

using SweepColumn = WaterColumn<water::HeldPhRow>;
using ConditionColumn = WaterColumn<water::WaterSweepInputs>;

// What a sweep was computed for, the same for all its rows: the window's
// files name it, so that a file read later says which water it holds.
inline constexpr std::array kWaterConditionColumns = {
    ConditionColumn{.value = [](const water::WaterSweepInputs& inputs) { return inputs.celsius; },
                    .csvName = "temperature_c",
                    .name = "水温",
                    .textName = "temperature",
                    .unit = "℃"},
    ConditionColumn{
        .value = [](const water::WaterSweepInputs& inputs) { return inputs.water.sodiumChloride; },
        .csvName = "nacl_mol_per_kgw",
        .name = "背景塩 NaCl",
        .textName = "NaCl",
        .unit = "mol/kgw"},
    ConditionColumn{
        .value = [](const water::WaterSweepInputs& inputs) { return inputs.water.totalCarbonate; },
        .csvName = "total_carbonate_mol_per_kgw",
        .name = "全炭酸濃度",
        .textName = "total carbonate",
        .unit = "mol/kgw"},
    ConditionColumn{
        .value = [](const water::WaterSweepInputs& inputs) { return inputs.water.totalCalcium; },
        .csvName = "total_calcium_mol_per_kgw",
        .name = "全Ca濃度",
        .textName = "total calcium",
        .unit = "mol/kgw"},
};

// The four amounts span many powers of ten, so they are written in
// scientific notation, all alike.
constexpr SweepColumn Amount(double (*value)(const water::HeldPhRow&), std::string_view csvName,
                             std::string_view name, std::string_view textName) {
  return {.value = value,
          .csvName = csvName,
          .name = name,
          .textName = textName,
          .unit = "mol/kgw",
          .text = {std::chars_format::scientific, 5, 16}};
}

// The columns of the real-water sweep, in the order every reader shows them.
inline constexpr std::array kWaterSweepColumns = {
    SweepColumn{.value = [](const water::HeldPhRow& row) { return row.ph; },
                .csvName = "ph",
                .name = "pH",
                .textName = "pH",
                .text = {std::chars_format::fixed, 2, 6}},
    SweepColumn{.value = [](const water::HeldPhRow& row) { return row.saturationIndex; },
                .csvName = "saturation_index",
                .name = "飽和指数",
                .textName = "SI",
                .text = {std::chars_format::fixed, 4, 9}},
    Amount([](const water::HeldPhRow& row) { return row.precipitated; }, "precipitated_mol_per_kgw",
           "析出CaCO3", "CaCO3"),
    Amount([](const water::HeldPhRow& row) { return row.calcium; }, "calcium_mol_per_kgw", "溶存Ca",
           "Ca"),
    Amount([](const water::HeldPhRow& row) { return row.carbonateIon; },
           "carbonate_ion_mol_per_kgw", "CO3イオン", "CO3--"),
    Amount([](const water::HeldPhRow& row) { return row.ionicStrength; }, "ionic_strength",
           "イオン強度", "I"),
};

using CcppColumn = WaterColumn<water::CcppResult>;

// The figures of the CCPP, in the order dorvex-table and the CSV give them;
// dorvex-table writes each on a line of its own, after its textName.
inline constexpr std::array kCcppColumns = {
    CcppColumn{.value = [](const water::CcppResult& result) { return result.ccpp; },
               .csvName = "ccpp_mol_per_kgw",
               .name = "CCPP",
               .textName = "CCPP",
               .unit = "mol/kgw",
               .text = {std::chars_format::scientific, 5, 12}},
    CcppColumn{.value =
                   [](const water::CcppResult& result) {
                     return result.ccpp * water::kCalciumCarbonateMgPerMol;
                   },
               .csvName = "ccpp_mg_per_l_as_caco3",
               .name = "CCPP",
               .textName = "CCPP",
               .unit = "mg/L as CaCO3",
               .text = {std::chars_format::fixed, 4, 12}},
    CcppColumn{.value = [](const water::CcppResult& result) { return result.phAtEquilibrium; },
               .csvName = "ph_at_equilibrium",
               .name = "平衡時の pH",
               .textName = "pH at equilibrium",
               .text = {std::chars_format::fixed, 4, 12}},
    CcppColumn{.value = [](const water::CcppResult& result) { return result.saturationIndex; },
               .csvName = "saturation_index",
               .name = "飽和指数",
               .textName = "saturation index",
               .text = {std::chars_format::fixed, 4, 12}},
};

}  // namespace dorvex
