#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "report/analysis_columns.h"

namespace dorvex {

// An analysis file's results as dorvex-table writes them: the sample's name,
// its inputs (kAnalysisInputColumns), its results (kAnalysisResultColumns)
// and the problem that left it without any.

// The CSV header line, its line end included.
std::string AnalysisCsvHeader();

// Appends the CSV line of one row: the numbers as every CSV of the program
// writes them, a field that was not read as typed, no results for a row with
// a problem.
void AppendAnalysisCsvLine(std::string& csv, const AnalysisRow& row);

// The width of the name column of aligned text that holds every row's name.
std::size_t AnalysisNameWidth(std::span<const AnalysisRow> rows);

// The aligned text's header line: each column's name and unit above its numbers.
std::string AnalysisTextHeader(std::size_t nameWidth);

// Appends the aligned text line of one row with the user's decimal separator.
void AppendAnalysisTextLine(std::string& text, const AnalysisRow& row, std::size_t nameWidth,
                            std::string_view decimalSeparator);

}  // namespace dorvex
