#pragma once

#include <string>
#include <string_view>

#include "water/ccpp.h"
#include "water/held_ph.h"

namespace dorvex {

// Real water's tables as dorvex-table writes them for people: the columns of
// kWaterSweepColumns and kCcppColumns, each number with the user's decimal
// separator.

// The sweep's header line: each column's name and unit, right-aligned above
// its numbers.
std::string WaterSweepTextHeader();

// Appends the sweep's line of one row, its line end included.
void AppendWaterSweepTextLine(std::string& text, const water::HeldPhRow& row,
                              std::string_view decimalSeparator);

// The CCPP as one line per figure: its name, its number and its unit.
std::string CcppText(const water::CcppResult& result, std::string_view decimalSeparator);

}  // namespace dorvex
