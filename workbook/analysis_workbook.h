#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "report/analysis_columns.h"
#include "workbook/workbook_progress.h"

namespace dorvex {

// What an analysis file's results were computed for, above them in the workbook.
struct AnalysisConditions {
  std::string file;  // the analysis file as the user named it
  std::chrono::system_clock::time_point computedAt;
};

// Writes the results of an analysis file to path as an Excel workbook: one
// sheet, the conditions (the time, the file, the CO2 of the air the open
// CCPP meets), a header row of the titles of the name, kAnalysisInputColumns,
// kAnalysisResultColumns and the problem, then one row per sample: numbers
// as numbers holding the very doubles (see result_workbook.h), a field that
// was not read as typed, no results for a sample with a problem. The file is
// replaced whole or not at all. Returns why it failed, or nothing.
std::optional<std::string> WriteAnalysisWorkbook(const std::filesystem::path& path,
                                                 const AnalysisConditions& conditions,
                                                 std::span<const AnalysisRow> rows,
                                                 const WorkbookProgress& progress = {});

}  // namespace dorvex
