#pragma once

#include <string>
#include <string_view>

#include "report/csv_line.h"
#include "report/water_columns.h"

namespace dorvex {

// Real water's tables as CSV: the columns of kWaterSweepColumns and of
// kCcppColumns, in their order.
inline constexpr std::string_view kWaterSweepCsvHeader = kCsvHeaderOf<kWaterSweepColumns>;
inline constexpr std::string_view kCcppCsvHeader = kCsvHeaderOf<kCcppColumns>;

// Appends the CSV line of one row of the sweep, or of the CCPP, its line end
// included.
void AppendWaterSweepCsvLine(std::string& csv, const water::HeldPhRow& row);
void AppendCcppCsvLine(std::string& csv, const water::CcppResult& result);

}  // namespace dorvex
