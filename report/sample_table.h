#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "report/analysis_columns.h"
#include "report/csv_line.h"
#include "report/water_text.h"

namespace dorvex {

// The samples of an analysis file with what was computed of each, as
// dorvex-table writes them: the sample's name, its inputs
// (kAnalysisInputColumns), the result's `columns` and the problem that left
// it without any. An analysis and a dose are such tables, of different columns.

namespace sample_table {

template <class Column>
std::string NameWithUnit(const Column& column) {
  std::string text(column.textName);
  if (!column.unit.empty()) text.append(" ").append(column.unit);
  return text;
}

// A column is at least as wide as its header, and one space apart from the last.
template <class Column>
std::size_t WidthOf(const Column& column) {
  return std::max(column.text.width, CharacterCount(NameWithUnit(column)) + 1);
}

// The fields of a row that was read are its numbers; a row that was not
// keeps the texts it has, as typed.
inline bool WasRead(const AnalysisSample& sample) { return sample.problem.empty(); }

}  // namespace sample_table

// The CSV header line, its line end included.
template <class Result>
std::string SampleCsvHeader(std::span<const WaterColumn<Result>> columns) {
  std::string header(kAnalysisNameColumn);
  for (const AnalysisInputColumn& column : kAnalysisInputColumns) {
    header.append(",").append(column.csvName);
  }
  for (const WaterColumn<Result>& column : columns) header.append(",").append(column.csvName);
  header.append(",").append(kAnalysisProblemColumn).append("\r\n");
  return header;
}

// Appends the CSV line of one row: the numbers as every CSV of the program
// writes them, a field that was not read as typed, no results for a row with
// a problem.
template <class Result>
void AppendSampleCsvLine(std::string& csv, const SampleRow<Result>& row,
                         std::span<const WaterColumn<Result>> columns) {
  const AnalysisSample& sample = row.sample;
  AppendCsvText(csv, sample.name);
  for (std::size_t i = 0; i < kAnalysisInputCount; ++i) {
    csv.push_back(',');
    if (sample_table::WasRead(sample)) {
      AppendCsvNumber(csv, sample.numbers[i]);
    } else {
      AppendCsvText(csv, sample.texts[i]);
    }
  }
  for (const WaterColumn<Result>& column : columns) {
    csv.push_back(',');
    if (row.result) AppendCsvNumber(csv, column.value(*row.result));
  }
  csv.push_back(',');
  AppendCsvText(csv, row.problem);
  csv.append("\r\n");
}

// The width of the name column of aligned text that holds every row's name.
template <class Result>
std::size_t SampleNameWidth(std::span<const SampleRow<Result>> rows) {
  std::size_t width = kAnalysisNameColumn.size();
  for (const SampleRow<Result>& row : rows) {
    width = std::max(width, CharacterCount(row.sample.name));
  }
  return width;
}

// The aligned text's header line: each column's name and unit above its numbers.
template <class Result>
std::string SampleTextHeader(std::size_t nameWidth, std::span<const WaterColumn<Result>> columns) {
  std::string header(kAnalysisNameColumn);
  header.append(nameWidth - kAnalysisNameColumn.size(), ' ');
  for (const AnalysisInputColumn& column : kAnalysisInputColumns) {
    AppendRightAligned(header, sample_table::NameWithUnit(column), sample_table::WidthOf(column));
  }
  for (const WaterColumn<Result>& column : columns) {
    AppendRightAligned(header, sample_table::NameWithUnit(column), sample_table::WidthOf(column));
  }
  header.append("  ").append(kAnalysisProblemColumn).push_back('\n');
  return header;
}

// Appends the aligned text line of one row with the user's decimal separator.
template <class Result>
void AppendSampleTextLine(std::string& text, const SampleRow<Result>& row, std::size_t nameWidth,
                          std::string_view decimalSeparator,
                          std::span<const WaterColumn<Result>> columns) {
  const AnalysisSample& sample = row.sample;
  text.append(sample.name);
  text.append(nameWidth - CharacterCount(sample.name), ' ');
  for (std::size_t i = 0; i < kAnalysisInputCount; ++i) {
    const AnalysisInputColumn& column = kAnalysisInputColumns[i];
    if (sample_table::WasRead(sample)) {
      TextField field = column.text;
      field.width = sample_table::WidthOf(column);
      AppendNumber(text, sample.numbers[i], field, decimalSeparator);
    } else {
      AppendRightAligned(text, sample.texts[i], sample_table::WidthOf(column));
    }
  }
  for (const WaterColumn<Result>& column : columns) {
    if (row.result) {
      TextField field = column.text;
      field.width = sample_table::WidthOf(column);
      AppendNumber(text, column.value(*row.result), field, decimalSeparator);
    } else {
      text.append(sample_table::WidthOf(column), ' ');
    }
  }
  if (!row.problem.empty()) text.append("  ").append(row.problem);
  text.push_back('\n');
}

}  // namespace dorvex
