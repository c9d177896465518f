#include "report/analysis_table.h"

#include <algorithm>

#include "report/csv_line.h"
#include "report/water_text.h"

namespace dorvex {
namespace {

static_assert(
    [] {
      for (const AnalysisInputColumn& column : kAnalysisInputColumns) {
        if (column.text.decimals > kMaxTextDecimals) return false;
      }
      for (const AnalysisColumn& column : kAnalysisResultColumns) {
        if (column.text.decimals > kMaxTextDecimals) return false;
      }
      return true;
    }(),
    "every number of the table fits its text buffer");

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
bool WasRead(const AnalysisSample& sample) { return sample.problem.empty(); }

}  // namespace

std::string AnalysisCsvHeader() {
  std::string header(kAnalysisNameColumn);
  for (const AnalysisInputColumn& column : kAnalysisInputColumns) {
    header.append(",").append(column.csvName);
  }
  for (const AnalysisColumn& column : kAnalysisResultColumns) {
    header.append(",").append(column.csvName);
  }
  header.append(",").append(kAnalysisProblemColumn).append("\r\n");
  return header;
}

void AppendAnalysisCsvLine(std::string& csv, const AnalysisRow& row) {
  const AnalysisSample& sample = row.sample;
  AppendCsvText(csv, sample.name);
  for (std::size_t i = 0; i < kAnalysisInputCount; ++i) {
    csv.push_back(',');
    if (WasRead(sample)) {
      AppendCsvNumber(csv, sample.numbers[i]);
    } else {
      AppendCsvText(csv, sample.texts[i]);
    }
  }
  for (const AnalysisColumn& column : kAnalysisResultColumns) {
    csv.push_back(',');
    if (row.result) AppendCsvNumber(csv, column.value(*row.result));
  }
  csv.push_back(',');
  AppendCsvText(csv, row.problem);
  csv.append("\r\n");
}

std::size_t AnalysisNameWidth(std::span<const AnalysisRow> rows) {
  std::size_t width = kAnalysisNameColumn.size();
  for (const AnalysisRow& row : rows) width = std::max(width, CharacterCount(row.sample.name));
  return width;
}

std::string AnalysisTextHeader(std::size_t nameWidth) {
  std::string header(kAnalysisNameColumn);
  header.append(nameWidth - kAnalysisNameColumn.size(), ' ');
  for (const AnalysisInputColumn& column : kAnalysisInputColumns) {
    AppendRightAligned(header, NameWithUnit(column), WidthOf(column));
  }
  for (const AnalysisColumn& column : kAnalysisResultColumns) {
    AppendRightAligned(header, NameWithUnit(column), WidthOf(column));
  }
  header.append("  ").append(kAnalysisProblemColumn).push_back('\n');
  return header;
}

void AppendAnalysisTextLine(std::string& text, const AnalysisRow& row, std::size_t nameWidth,
                            std::string_view decimalSeparator) {
  const AnalysisSample& sample = row.sample;
  text.append(sample.name);
  text.append(nameWidth - CharacterCount(sample.name), ' ');
  for (std::size_t i = 0; i < kAnalysisInputCount; ++i) {
    const AnalysisInputColumn& column = kAnalysisInputColumns[i];
    if (WasRead(sample)) {
      TextField field = column.text;
      field.width = WidthOf(column);
      AppendNumber(text, sample.numbers[i], field, decimalSeparator);
    } else {
      AppendRightAligned(text, sample.texts[i], WidthOf(column));
    }
  }
  for (const AnalysisColumn& column : kAnalysisResultColumns) {
    if (row.result) {
      TextField field = column.text;
      field.width = WidthOf(column);
      AppendNumber(text, column.value(*row.result), field, decimalSeparator);
    } else {
      text.append(WidthOf(column), ' ');
    }
  }
  if (!row.problem.empty()) text.append("  ").append(row.problem);
  text.push_back('\n');
}

}  // namespace dorvex
