#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "report/dosing_columns.h"
#include "workbook/workbook_progress.h"

namespace dorvex {

// What the doses of an analysis file were computed for, above them in the workbook.
struct DosingConditions {
  std::string file;  // the analysis file as the user named it
  std::chrono::system_clock::time_point computedAt;
  water::DosingChemical chemical = water::DosingChemical::SodiumHydroxide;
  water::DosingTarget target{};
  bool softening = false;
  std::optional<water::DosingDelivery> delivery{};
};

// Writes the doses of an analysis file to path as an Excel workbook: a sheet
// of the conditions (the time, the file, the chemical, the target,
// softening, the flow and the product's strength where given, the CO2 of
// the air the open CCPP meets), a header row of the titles of the name,
// kAnalysisInputColumns, DosingColumns and the problem, then one row per
// sample; and, where `curves` has points, a second sheet of the titration
// curves (the name, kTitrationColumns). Numbers as numbers holding the
// very doubles, a field that was not read as typed. The file is replaced
// whole or not at all. Returns why it failed, or nothing.
std::optional<std::string> WriteDosingWorkbook(const std::filesystem::path& path,
                                               const DosingConditions& conditions,
                                               std::span<const DosingRow> rows,
                                               std::span<const TitrationRow> curves,
                                               const WorkbookProgress& progress = {});

}  // namespace dorvex
