#include "workbook/analysis_workbook.h"

#include <cmath>

#include "report/csv_line.h"
#include "workbook/workbook_writing.h"

namespace dorvex {
namespace {

using workbook_writing::ProgressCount;
using workbook_writing::Writing;

// Conditions first, one to a row, then an empty row and the header.
constexpr lxw_row_t kConditionRows = 3;
constexpr lxw_row_t kHeaderRow = kConditionRows + 1;

std::string Title(std::string_view name, std::string_view unit) {
  std::string title(name);
  if (!unit.empty()) title.append(" (").append(unit).append(")");
  return title;
}

void WriteConditions(lxw_workbook* workbook, lxw_worksheet* sheet,
                     const AnalysisConditions& conditions, Writing& writing) {
  lxw_format* dateTime = writing.Check(workbook_add_format(workbook), "cannot add a cell format");
  if (dateTime) format_set_num_format(dateTime, "yyyy-mm-dd hh:mm:ss");
  writing.Check(worksheet_write_string(sheet, 0, 0, "計算日時", nullptr));
  lxw_datetime computed = workbook_writing::LocalDateTime(conditions.computedAt);
  writing.Check(worksheet_write_datetime(sheet, 0, 1, &computed, dateTime));
  writing.Check(worksheet_write_string(sheet, 1, 0, "分析ファイル", nullptr));
  writing.Check(worksheet_write_string(sheet, 1, 1, conditions.file.c_str(), nullptr));
  writing.Check(worksheet_write_string(sheet, 2, 0, "開放系 CCPP の log pCO2 (atm)", nullptr));
  writing.Check(worksheet_write_number(
      sheet, 2, 1, water::WaterAnalysis{}.openLogCarbonDioxidePressure, nullptr));
}

void WriteHeader(lxw_worksheet* sheet, Writing& writing) {
  lxw_col_t column = 0;
  const auto write = [&](const std::string& title) {
    writing.Check(worksheet_write_string(sheet, kHeaderRow, column++, title.c_str(), nullptr));
  };
  write(std::string(kAnalysisNameColumn));
  for (const AnalysisInputColumn& input : kAnalysisInputColumns) {
    write(Title(input.textName, input.unit));
  }
  for (const AnalysisColumn& result : kAnalysisResultColumns) write(TitleOf(result));
  write(std::string(kAnalysisProblemColumn));
}

// A cell holds finite numbers only: an infinity (the dolomite of a water
// without magnesium) is written as the CSV writes it, as text.
void WriteNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double value,
                 Writing& writing) {
  if (std::isfinite(value)) {
    writing.Check(worksheet_write_number(sheet, row, column, value, nullptr));
    return;
  }
  std::string text;
  AppendCsvNumber(text, value);
  writing.Check(worksheet_write_string(sheet, row, column, text.c_str(), nullptr));
}

void WriteRow(lxw_worksheet* sheet, lxw_row_t sheetRow, const AnalysisRow& row, Writing& writing) {
  const AnalysisSample& sample = row.sample;
  lxw_col_t column = 0;
  writing.Check(worksheet_write_string(sheet, sheetRow, column++, sample.name.c_str(), nullptr));
  for (std::size_t i = 0; i < kAnalysisInputCount; ++i, ++column) {
    if (sample.problem.empty()) {
      WriteNumber(sheet, sheetRow, column, sample.numbers[i], writing);
    } else if (!sample.texts[i].empty()) {
      writing.Check(
          worksheet_write_string(sheet, sheetRow, column, sample.texts[i].c_str(), nullptr));
    }
  }
  for (const AnalysisColumn& result : kAnalysisResultColumns) {
    if (row.result) {
      WriteNumber(sheet, sheetRow, column, result.value(*row.result), writing);
    }
    ++column;
  }
  if (!row.problem.empty()) {
    writing.Check(worksheet_write_string(sheet, sheetRow, column, row.problem.c_str(), nullptr));
  }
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
          WriteHeader(sheet, writing);
          worksheet_freeze_panes(sheet, kHeaderRow + 1, 0);
          for (std::size_t index = 0; index < rows.size() && !writing.Failed(); ++index) {
            WriteRow(sheet, static_cast<lxw_row_t>(kHeaderRow + 1 + index), rows[index], writing);
            count.RowWritten();
          }
        });
  });
}

}  // namespace dorvex
