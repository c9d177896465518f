/*
 * Writes a real-water sweep as a one-sheet workbook by building on workbook_writing.
 * MakeWaterWorkbook passes MakeWorkbook a fill that runs WriteSweep, and WriteWaterWorkbook wraps
 * that call in ReplaceWhole so the workbook is built at a temporary path. WriteSweep writes the
 * condition rows, then the header, then the data rows strictly in row order, which the
 * constant-memory workbook requires. Every libxlsxwriter result goes through Writing, and its
 * first failure is what the caller gets back.
 */
#include "workbook/water_workbook.h"

#include "report/water_columns.h"
#include "workbook/workbook_writing.h"

namespace dorvex {
namespace {

using workbook_writing::ProgressCount;
using workbook_writing::Writing;

// The conditions first, one to a row, then an empty row and the header.
constexpr lxw_row_t kHeaderRow = kWaterConditionColumns.size() + 1;
// Wide enough for every title whole.
constexpr double kColumnWidth = 24;

void WriteSweep(lxw_workbook* workbook, const water::WaterSweepInputs& conditions,
                std::span<const water::HeldPhRow> rows, Writing& writing, ProgressCount& progress) {
  lxw_worksheet* sheet =
      writing.Check(workbook_add_worksheet(workbook, "実際の水"), "cannot add a sheet");
  // Check has already recorded the failure, so returning here leaves MakeWorkbook to report it.
  if (sheet == nullptr) return;
  writing.Check(
      worksheet_set_column(sheet, 0, kWaterSweepColumns.size() - 1, kColumnWidth, nullptr));
  for (std::size_t index = 0; index < kWaterConditionColumns.size(); ++index) {
    const ConditionColumn& condition = kWaterConditionColumns[index];
    // Conditions take rows 0 to N-1, with the title in column A and the value in column B, so
    // kHeaderRow = N+1 leaves row N empty; with 3 conditions, row 3 is blank, the header is row 4
    // and the data starts at row 5.
    const auto row = static_cast<lxw_row_t>(index);
    writing.Check(worksheet_write_string(sheet, row, 0, TitleOf(condition).c_str(), nullptr));
    writing.Check(worksheet_write_number(sheet, row, 1, condition.value(conditions), nullptr));
  }
  for (std::size_t column = 0; column < kWaterSweepColumns.size(); ++column) {
    writing.Check(worksheet_write_string(sheet, kHeaderRow, static_cast<lxw_col_t>(column),
                                         TitleOf(kWaterSweepColumns[column]).c_str(), nullptr));
  }
  // Keeps the conditions and the header in view while the data scrolls.
  worksheet_freeze_panes(sheet, kHeaderRow + 1, 0);
  // Stops at the first failure, including a stop asked for by progress, since Tell turns that into
  // a Writing failure; the cells of the row already under way are still written.
  for (std::size_t index = 0; index < rows.size() && !writing.Failed(); ++index) {
    const auto sheetRow = static_cast<lxw_row_t>(kHeaderRow + 1 + index);
    for (std::size_t column = 0; column < kWaterSweepColumns.size(); ++column) {
      writing.Check(worksheet_write_number(sheet, sheetRow, static_cast<lxw_col_t>(column),
                                           kWaterSweepColumns[column].value(rows[index]), nullptr));
    }
    // Counted only after all of a row's cells, so progress can only stop the writing between rows.
    progress.RowWritten();
  }
}

}  // namespace

std::optional<std::string> MakeWaterWorkbook(const std::filesystem::path& path,
                                             const water::WaterSweepInputs& conditions,
                                             std::span<const water::HeldPhRow> rows,
                                             const WorkbookProgress& progress) {
  return workbook_writing::MakeWorkbook(
      path, rows.size(), progress,
      [&](lxw_workbook* workbook, Writing& writing, ProgressCount& count) {
        WriteSweep(workbook, conditions, rows, writing, count);
      });
}

std::optional<std::string> WriteWaterWorkbook(const std::filesystem::path& path,
                                              const water::WaterSweepInputs& conditions,
                                              std::span<const water::HeldPhRow> rows,
                                              const WorkbookProgress& progress) {
  return workbook_writing::ReplaceWhole(path, [&](const std::filesystem::path& temporary) {
    return MakeWaterWorkbook(temporary, conditions, rows, progress);
  });
}

}  // namespace dorvex
