#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/equilibrium.h"
#include "report/number_format.h"
#include "report/number_shape.h"

namespace dorvex {

// What a column of the result table is to the program.
enum class ColumnRole {
  Ph,             // the row's pH: the list's first column and the chart's axis
  Concentration,  // a mass concentration: in the list, on paper, in the copy, on the chart
  FileOnly,       // a number for scripts and spreadsheets, written only to files
};

// Everything the program knows about one column of results, so that the
// list, the paper, the clipboard, the files and the chart all read the same
// facts from one place. The fields from shapeBelowOne to printTab describe
// how the list shows the column, and mean nothing for a FileOnly column.
struct ResultColumn {
  double SweepRow::*value = nullptr;
  ColumnRole role = ColumnRole::FileOnly;
  std::string_view csvName{};
  NumberShape shapeBelowOne{};  // for a value below 1
  NumberShape shapeFromOne{};   // for a value of 1 or more
  std::size_t width = 0;        // UTF-16 code units the list pads the text to
  std::size_t gap = 0;          // spaces before it in a list line, whatever its length
  int printTab = 0;             // the print column its printed field starts at
  // Its title with its unit: in the list's header (Label8), and in files
  // that carry titles, which have one for a FileOnly column too.
  std::string_view title{};
  // Nothing precipitated is shown as the text of zero, whatever the sign or
  // rounding of what was computed.
  bool showsNothingAsZero = false;
};

// The four mass concentrations share their shapes and their width.
constexpr ResultColumn Concentration(double SweepRow::*value, std::string_view csvName,
                                     std::size_t gap, int printTab, std::string_view title) {
  return {.value = value,
          .role = ColumnRole::Concentration,
          .csvName = csvName,
          .shapeBelowOne = ShapeOf(kEightDecimals),
          .shapeFromOne = ShapeOf(kEightDecimalsNoLeadingZero),
          .width = 14,
          .gap = gap,
          .printTab = printTab,
          .title = title};
}

constexpr ResultColumn ShowingNothingAsZero(ResultColumn column) {
  column.showsNothingAsZero = true;
  return column;
}

// The columns in the order the files write them; the list shows the ones
// that are not FileOnly in the same order.
inline constexpr std::array kResultColumns = {
    ResultColumn{.value = &SweepRow::ph,
                 .role = ColumnRole::Ph,
                 .csvName = "ph",
                 .shapeBelowOne = ShapeOf(kTwoDecimals),
                 .shapeFromOne = ShapeOf(kTwoDecimalsNoLeadingZero),
                 .width = 5,
                 .gap = 0,
                 .printTab = 14,
                 .title = "pH"},
    ResultColumn{.value = &SweepRow::alpha2, .csvName = "alpha2", .title = "CO3--の割合α2(-)"},
    ResultColumn{.value = &SweepRow::precipitatedMol,
                 .csvName = "precipitated_mol_per_l",
                 .title = "析出Dorvex(mol/L)"},
    Concentration(&SweepRow::solubilityMg, "solubility_mg_per_l", 0, 22, "Dorvex溶解度(mg/L)"),
    ShowingNothingAsZero(
        Concentration(&SweepRow::precipitateMg, "precipitate_mg_per_l", 2, 44, "析出Dorvex(mg/L)")),
    Concentration(&SweepRow::dissolvedCaMg, "dissolved_ca_mg_per_l", 2, 66, "溶解性Ca(mg-Ca/L)"),
    Concentration(&SweepRow::carbonateMgC, "carbonate_mg_c_per_l", 1, 88, "液中CO3--(mg-C/L)"),
};

// The columns of the given roles, in the table's order.
template <ColumnRole... Roles>
constexpr auto ColumnsOf() {
  constexpr auto kept = [](const ResultColumn& column) { return ((column.role == Roles) || ...); };
  constexpr auto count =
      static_cast<std::size_t>(std::count_if(kResultColumns.begin(), kResultColumns.end(), kept));
  std::array<ResultColumn, count> columns{};
  std::copy_if(kResultColumns.begin(), kResultColumns.end(), columns.begin(), kept);
  return columns;
}

// The columns of the list line, the printed row and the copy, in their order.
inline constexpr auto kListColumns = ColumnsOf<ColumnRole::Ph, ColumnRole::Concentration>();
inline constexpr std::size_t kListColumnCount = kListColumns.size();
// The quantities a chart draws against the pH.
inline constexpr auto kConcentrationColumns = ColumnsOf<ColumnRole::Concentration>();

// The position in kListColumns of the column showing value; a value the list
// does not show fails to compile.
consteval std::size_t ListColumnOf(double SweepRow::*value) {
  for (std::size_t i = 0; i < kListColumns.size(); ++i) {
    if (kListColumns[i].value == value) return i;
  }
  throw "not a column of the list";
}

// The number a column shows for a row, and the shape it is shown in.
struct ShownNumber {
  double value;
  NumberShape shape;
};

constexpr ShownNumber ShownNumberOf(const ResultColumn& column, const SweepRow& row) {
  double value = row.*column.value;
  if (column.showsNothingAsZero && value <= 0) value = 0;
  return {value, value < 1 ? column.shapeBelowOne : column.shapeFromOne};
}

}  // namespace dorvex
