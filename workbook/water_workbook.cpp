#include "workbook/water_workbook.h"

#include "report/water_columns.h"
#include "workbook/workbook_writing.h"

namespace dorvex {
namespace {

using workbook_writing::ProgressCount;
using workbook_writing::Writing;

void WriteSweep(lxw_workbook* workbook, std::span<const water::HeldPhRow> rows, Writing& writing,
                ProgressCount& progress) {
  lxw_worksheet* sheet =
      writing.Check(workbook_add_worksheet(workbook, "実際の水"), "cannot add a sheet");
  if (sheet == nullptr) return;
  for (std::size_t column = 0; column < kWaterSweepColumns.size(); ++column) {
    writing.Check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column),
                                         TitleOf(kWaterSweepColumns[column]).c_str(), nullptr));
  }
  for (std::size_t index = 0; index < rows.size() && !writing.Failed(); ++index) {
    const auto sheetRow = static_cast<lxw_row_t>(1 + index);
    for (std::size_t column = 0; column < kWaterSweepColumns.size(); ++column) {
      writing.Check(worksheet_write_number(sheet, sheetRow, static_cast<lxw_col_t>(column),
                                           kWaterSweepColumns[column].value(rows[index]), nullptr));
    }
    progress.RowWritten();
  }
}

}  // namespace

std::optional<std::string> MakeWaterWorkbook(const std::filesystem::path& path,
                                             std::span<const water::HeldPhRow> rows,
                                             const WorkbookProgress& progress) {
  return workbook_writing::MakeWorkbook(
      path, rows.size(), progress,
      [&](lxw_workbook* workbook, Writing& writing, ProgressCount& count) {
        WriteSweep(workbook, rows, writing, count);
      });
}

std::optional<std::string> WriteWaterWorkbook(const std::filesystem::path& path,
                                              std::span<const water::HeldPhRow> rows,
                                              const WorkbookProgress& progress) {
  return workbook_writing::ReplaceWhole(path, [&](const std::filesystem::path& temporary) {
    return MakeWaterWorkbook(temporary, rows, progress);
  });
}

}  // namespace dorvex
