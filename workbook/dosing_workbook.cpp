/*
 * Writes a dosing workbook through the shared workbook helpers. ReplaceWhole has the workbook made
 * at a temporary path, and MakeWorkbook runs the callback with a Writing that every library call's
 * result goes through, plus a ProgressCount. The first sheet holds eight condition rows, an empty
 * row, the header and one row per sample. A second sheet of titration curves is added only when
 * curves are given. Each row loop stops as soon as writing has failed.
 */
#include "workbook/dosing_workbook.h"

#include "report/dosing_table.h"
#include "workbook/sample_sheet.h"
#include "workbook/workbook_writing.h"

namespace dorvex {
namespace {

using workbook_writing::ProgressCount;
using workbook_writing::Writing;

// Conditions first, one to a row, then an empty row and the header; the
// rows of the flow and the strength are there, empty, where none is given,
// so that the table stands in the same place in every workbook.
constexpr lxw_row_t kConditionRows = 8;
// Rows 0 to 7 hold the eight conditions WriteConditions writes, row 8 stays empty, and the header
// is row 9. A further condition would need kConditionRows raised.
constexpr lxw_row_t kHeaderRow = kConditionRows + 1;

void WriteConditions(lxw_workbook* workbook, lxw_worksheet* sheet,
                     const DosingConditions& conditions, Writing& writing) {
  // If the format cannot be added, the time is still written, only without its number format.
  lxw_format* dateTime = writing.Check(workbook_add_format(workbook), "cannot add a cell format");
  if (dateTime) format_set_num_format(dateTime, "yyyy-mm-dd hh:mm:ss");
  lxw_row_t row = 0;
  // label writes column 0 of the current row without moving on, so each label must be written
  // before its value; text and number then advance the row.
  const auto label = [&](const char* text) {
    writing.Check(worksheet_write_string(sheet, row, 0, text, nullptr));
  };
  const auto text = [&](const std::string& value) {
    writing.Check(worksheet_write_string(sheet, row++, 1, value.c_str(), nullptr));
  };
  // The row advances even when the value is absent. The cell stays empty, and every later
  // condition keeps its place.
  const auto number = [&](std::optional<double> value) {
    if (value) writing.Check(worksheet_write_number(sheet, row, 1, *value, nullptr));
    ++row;
  };
  label("計算日時");
  lxw_datetime computed = workbook_writing::LocalDateTime(conditions.computedAt);
  writing.Check(worksheet_write_datetime(sheet, row++, 1, &computed, dateTime));
  label("分析ファイル");
  text(conditions.file);
  label("薬品");
  text(std::string(water::FormulaOf(conditions.chemical).name));
  label("目標");
  text(TargetText(conditions.target));
  label("軟化 (CaCO3 の析出)");
  text(conditions.softening ? "あり" : "なし");
  const auto& delivery = conditions.delivery;
  label("流量 (m³/h)");
  number(delivery ? std::optional(delivery->flowCubicMetresPerHour) : std::nullopt);
  label("製品濃度 (%)");
  number(delivery ? std::optional(delivery->strengthPercent) : std::nullopt);
  label("開放系 CCPP の log pCO2 (atm)");
  // The value written is the one a default-constructed WaterAnalysis holds, not one taken from the
  // conditions.
  number(water::WaterAnalysis{}.openLogCarbonDioxidePressure);
}

void WriteCurves(lxw_workbook* workbook, std::span<const TitrationRow> curves, Writing& writing,
                 ProgressCount& count) {
  lxw_worksheet* sheet =
      writing.Check(workbook_add_worksheet(workbook, "滴定曲線"), "cannot add a sheet");
  // Without the sheet nothing can be written; the failure is already recorded through Check.
  if (sheet == nullptr) return;
  lxw_col_t column = 0;
  writing.Check(worksheet_write_string(sheet, 0, column++, kAnalysisNameColumn.data(), nullptr));
  for (const TitrationColumn& title : kTitrationColumns) {
    writing.Check(worksheet_write_string(sheet, 0, column++, TitleOf(title).c_str(), nullptr));
  }
  // Freezing below row 0 keeps the titles in view.
  worksheet_freeze_panes(sheet, 1, 0);
  // Row 0 holds the titles, so curve point i goes to row i + 1.
  for (std::size_t index = 0; index < curves.size() && !writing.Failed(); ++index) {
    const auto row = static_cast<lxw_row_t>(1 + index);
    column = 0;
    writing.Check(
        worksheet_write_string(sheet, row, column++, curves[index].name.c_str(), nullptr));
    for (const TitrationColumn& value : kTitrationColumns) {
      sample_sheet::WriteNumber(sheet, row, column++, value.value(curves[index].point), writing);
    }
    count.RowWritten();
  }
}

}  // namespace

std::optional<std::string> WriteDosingWorkbook(const std::filesystem::path& path,
                                               const DosingConditions& conditions,
                                               std::span<const DosingRow> rows,
                                               std::span<const TitrationRow> curves,
                                               const WorkbookProgress& progress) {
  // The column set depends on whether a flow and strength were given. The header and every row use
  // this one span, so titles and values line up.
  const std::span<const DosingColumn> columns = DosingColumns(conditions.delivery.has_value());
  return workbook_writing::ReplaceWhole(path, [&](const std::filesystem::path& temporary) {
    // The progress total is the sample rows plus the curve rows, matching the RowWritten calls
    // made on both sheets.
    return workbook_writing::MakeWorkbook(
        temporary, rows.size() + curves.size(), progress,
        [&](lxw_workbook* workbook, Writing& writing, ProgressCount& count) {
          lxw_worksheet* sheet =
              writing.Check(workbook_add_worksheet(workbook, "薬品注入"), "cannot add a sheet");
          if (sheet == nullptr) return;
          WriteConditions(workbook, sheet, conditions, writing);
          sample_sheet::WriteHeader(sheet, kHeaderRow, columns, writing);
          // Freezing below the header keeps the conditions and the titles in view while scrolling.
          worksheet_freeze_panes(sheet, kHeaderRow + 1, 0);
          for (std::size_t index = 0; index < rows.size() && !writing.Failed(); ++index) {
            // Sample i goes to row 10 + i, just below the header.
            sample_sheet::WriteRow(sheet, static_cast<lxw_row_t>(kHeaderRow + 1 + index),
                                   rows[index], columns, writing);
            count.RowWritten();
          }
          if (!curves.empty()) WriteCurves(workbook, curves, writing, count);
        });
  });
}

}  // namespace dorvex
