#pragma once

#include <xlsxwriter.h>

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "report/analysis_columns.h"
#include "report/csv_line.h"
#include "workbook/workbook_writing.h"

// A sheet of the samples of an analysis file with what was computed of
// each: a header row of the titles of the name, kAnalysisInputColumns, the
// result's columns and the problem, then one row per sample. Used inside
// workbook/ only.
namespace dorvex::sample_sheet {

inline std::string Title(std::string_view name, std::string_view unit) {
  std::string title(name);
  if (!unit.empty()) title.append(" (").append(unit).append(")");
  return title;
}

// A cell holds finite numbers only: an infinity (the dolomite of a water
// without magnesium) is written as the CSV writes it, as text.
inline void WriteNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double value,
                        workbook_writing::Writing& writing) {
  if (std::isfinite(value)) {
    writing.Check(worksheet_write_number(sheet, row, column, value, nullptr));
    return;
  }
  std::string text;
  AppendCsvNumber(text, value);
  writing.Check(worksheet_write_string(sheet, row, column, text.c_str(), nullptr));
}

template <class Result>
void WriteHeader(lxw_worksheet* sheet, lxw_row_t headerRow,
                 std::span<const WaterColumn<Result>> columns, workbook_writing::Writing& writing) {
  lxw_col_t column = 0;
  const auto write = [&](const std::string& title) {
    writing.Check(worksheet_write_string(sheet, headerRow, column++, title.c_str(), nullptr));
  };
  write(std::string(kAnalysisNameColumn));
  for (const AnalysisInputColumn& input : kAnalysisInputColumns) {
    write(Title(input.textName, input.unit));
  }
  for (const WaterColumn<Result>& result : columns) write(TitleOf(result));
  write(std::string(kAnalysisProblemColumn));
}

template <class Result>
void WriteRow(lxw_worksheet* sheet, lxw_row_t sheetRow, const SampleRow<Result>& row,
              std::span<const WaterColumn<Result>> columns, workbook_writing::Writing& writing) {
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
  for (const WaterColumn<Result>& result : columns) {
    if (row.result) WriteNumber(sheet, sheetRow, column, result.value(*row.result), writing);
    ++column;
  }
  if (!row.problem.empty()) {
    writing.Check(worksheet_write_string(sheet, sheetRow, column, row.problem.c_str(), nullptr));
  }
}

}  // namespace dorvex::sample_sheet
