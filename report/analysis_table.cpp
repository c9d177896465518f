/*
 * Produces the analysis table as CSV and as aligned text by passing the analysis result columns to
 * the generic sample-table routines, so both formats share one column list. The text header and
 * lines take a name width, which AnalysisNameWidth derives from the rows.
 */
#include "report/analysis_table.h"

#include "report/sample_table.h"

namespace dorvex {
namespace {

// A column with more decimals than kMaxTextDecimals, input or result, fails the build instead of
// reaching the fixed-size text buffer.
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

// One span over the constexpr array is handed to every sample-table routine.
constexpr std::span<const AnalysisColumn> kColumns = kAnalysisResultColumns;

}  // namespace

std::string AnalysisCsvHeader() { return SampleCsvHeader(kColumns); }

void AppendAnalysisCsvLine(std::string& csv, const AnalysisRow& row) {
  AppendSampleCsvLine(csv, row, kColumns);
}

std::size_t AnalysisNameWidth(std::span<const AnalysisRow> rows) { return SampleNameWidth(rows); }

std::string AnalysisTextHeader(std::size_t nameWidth) {
  return SampleTextHeader(nameWidth, kColumns);
}

void AppendAnalysisTextLine(std::string& text, const AnalysisRow& row, std::size_t nameWidth,
                            std::string_view decimalSeparator) {
  AppendSampleTextLine(text, row, nameWidth, decimalSeparator, kColumns);
}

}  // namespace dorvex
