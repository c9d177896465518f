/*
 * Writes an analysis file's results into one worksheet of a new workbook. ReplaceWhole hands a
 * temporary path to MakeWorkbook, and MakeWorkbook's callback adds the sheet, writes the condition
 * rows, the header and one row per sample, counting each written row for progress. Each
 * libxlsxwriter call's result goes through writing.Check.
 */
#include "workbook/analysis_workbook.h"

#include "workbook/sample_sheet.h"
#include "workbook/workbook_writing.h"

namespace dorvex {
namespace {

using workbook_writing::ProgressCount;
using workbook_writing::Writing;

// Conditions first, one to a row, then an empty row and the header.
constexpr lxw_row_t kConditionRows = 3;
// The three condition rows are rows 0 to 2 and row 3 stays empty, so the header is on zero-based
// row 4 and the first sample on row 5.
constexpr lxw_row_t kHeaderRow = kConditionRows + 1;
constexpr std::span<const AnalysisColumn> kColumns = kAnalysisResultColumns;

void WriteConditions(lxw_workbook* workbook, lxw_worksheet* sheet,
                     const AnalysisConditions& conditions, Writing& writing) {
  // The date-time number format is set only if the format was made; the date is written with
  // whatever pointer Check returns.
  lxw_format* dateTime = writing.Check(workbook_add_format(workbook), "cannot add a cell format");
  if (dateTime) format_set_num_format(dateTime, "yyyy-mm-dd hh:mm:ss");
  writing.Check(worksheet_write_string(sheet, 0, 0, "計算日時", nullptr));
  lxw_datetime computed = workbook_writing::LocalDateTime(conditions.computedAt);
  writing.Check(worksheet_write_datetime(sheet, 0, 1, &computed, dateTime));
  writing.Check(worksheet_write_string(sheet, 1, 0, "分析ファイル", nullptr));
  writing.Check(worksheet_write_string(sheet, 1, 1, conditions.file.c_str(), nullptr));
  writing.Check(worksheet_write_string(sheet, 2, 0, "開放系 CCPP の log pCO2 (atm)", nullptr));
  // The pCO2 shown is the value a default-constructed WaterAnalysis holds, not one taken from the
  // conditions.
  writing.Check(worksheet_write_number(
      sheet, 2, 1, water::WaterAnalysis{}.openLogCarbonDioxidePressure, nullptr));
}

}  // namespace

std::optional<std::string> WriteAnalysisWorkbook(const std::filesystem::path& path,
                                                 const AnalysisConditions& conditions,
                                                 std::span<const AnalysisRow> rows,
                                                 const WorkbookProgress& progress) {
  return workbook_writing::ReplaceWhole(path, [&](const std::filesystem::path& temporary) {
    return workbook_writing::MakeWorkbook(
        temporary, rows.size(), progress,
        [&](lxw_workbook* workbook, Writing& writing, ProgressCount& count) {
          lxw_worksheet* sheet =
              writing.Check(workbook_add_worksheet(workbook, "水質分析"), "cannot add a sheet");
          if (sheet == nullptr) return;
          WriteConditions(workbook, sheet, conditions, writing);
          sample_sheet::WriteHeader(sheet, kHeaderRow, kColumns, writing);
          // Freezing at kHeaderRow + 1 keeps the conditions and the header in view while the
          // samples scroll.
          worksheet_freeze_panes(sheet, kHeaderRow + 1, 0);
          // Once writing has failed, no further row is attempted or counted.
          for (std::size_t index = 0; index < rows.size() && !writing.Failed(); ++index) {
            sample_sheet::WriteRow(sheet, static_cast<lxw_row_t>(kHeaderRow + 1 + index),
                                   rows[index], kColumns, writing);
            count.RowWritten();
          }
        });
  });
}

}  // namespace dorvex
