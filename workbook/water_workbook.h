#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "water/held_ph.h"
#include "workbook/workbook_progress.h"

namespace dorvex {

// Writes the rows of a real-water sweep to path as an Excel workbook: one
// sheet, the conditions it was computed for (kWaterConditionColumns, a title
// and a number to a row), an empty row, a row of the titles of
// kWaterSweepColumns, then one row per pH of the columns' numbers, each
// cell a number holding the very double (where libxlsxwriter has its own
// number writer, see result_workbook.h), so that a spreadsheet computes with
// them whatever its number settings. The file is
// replaced whole or not at all. Returns why it failed, or nothing; progress,
// where given, hears how far it got.
std::optional<std::string> WriteWaterWorkbook(const std::filesystem::path& path,
                                              const water::WaterSweepInputs& conditions,
                                              std::span<const water::HeldPhRow> rows,
                                              const WorkbookProgress& progress = {});

// The same workbook made at path itself, for a caller that puts it in place
// whole its own way (the window copies it through its one file writer).
std::optional<std::string> MakeWaterWorkbook(const std::filesystem::path& path,
                                             const water::WaterSweepInputs& conditions,
                                             std::span<const water::HeldPhRow> rows,
                                             const WorkbookProgress& progress = {});

}  // namespace dorvex
