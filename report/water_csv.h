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
// The window's file of a sweep: after the sweep's columns, those of
// kWaterConditionColumns, the same numbers on every line, so that the file
// says what it was computed for and a script still reads one table.
// dorvex-table's CSV keeps the sweep's columns alone: its command line says
// the conditions.
std::string WaterSweepCsvHeaderWithConditions();
// Appends the line of one row followed by the conditions' fields.
void AppendWaterSweepCsvLineWithConditions(std::string& csv, const water::HeldPhRow& row,
                                           const water::WaterSweepInputs& conditions);
void AppendCcppCsvLine(std::string& csv, const water::CcppResult& result);

}  // namespace dorvex
