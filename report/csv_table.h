#pragma once

#include <string>
#include <string_view>

#include "core/equilibrium.h"
#include "report/csv_line.h"
#include "report/result_columns.h"

namespace dorvex {

// The result table as CSV, for spreadsheets and scripts: every column of
// kResultColumns, in its order.
inline constexpr std::string_view kCsvHeader = kCsvHeaderOf<kResultColumns>;

// Appends the CSV line of one row, its line end included.
void AppendCsvLine(std::string& csv, const SweepRow& row);

}  // namespace dorvex
