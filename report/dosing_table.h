#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "report/dosing_columns.h"

namespace dorvex {

// A dose's results and its titration curves as dorvex-table writes them.
// The results are a table of samples (report/sample_table.h) of
// DosingColumns; the curves a table of their own: the sample's name, then
// kTitrationColumns, one line a point.

// The titration table's CSV header line, its line end included.
std::string TitrationCsvHeader();

// Appends the CSV line of one point.
void AppendTitrationCsvLine(std::string& csv, const TitrationRow& row);

// The width of the name column of aligned text that holds every point's name.
std::size_t TitrationNameWidth(std::span<const TitrationRow> rows);

// The aligned text's header line.
std::string TitrationTextHeader(std::size_t nameWidth);

// Appends the aligned text line of one point with the user's decimal separator.
void AppendTitrationTextLine(std::string& text, const TitrationRow& row, std::size_t nameWidth,
                             std::string_view decimalSeparator);

}  // namespace dorvex
