#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "report/water_columns.h"
#include "water/ccpp.h"
#include "water/held_ph.h"

namespace dorvex {

// Real water's tables as dorvex-table writes them for people: the columns of
// kWaterSweepColumns and kCcppColumns, each number with the user's decimal
// separator.

// The characters of a UTF-8 text, which is what an aligned column counts.
std::size_t CharacterCount(std::string_view text);

// Appends `field` right-aligned in `width` characters. Widths count
// characters, not the bytes of a separator beyond ASCII.
void AppendRightAligned(std::string& line, std::string_view field, std::size_t width);

// The most decimals a column's notation may ask for.
inline constexpr int kMaxTextDecimals = 16;

// Appends a number in the column's notation, right-aligned in its width,
// with the user's decimal separator.
void AppendNumber(std::string& line, double value, const TextField& format,
                  std::string_view separator);

// The sweep's header line: each column's name and unit, right-aligned above
// its numbers.
std::string WaterSweepTextHeader();

// Appends the sweep's line of one row, its line end included.
void AppendWaterSweepTextLine(std::string& text, const water::HeldPhRow& row,
                              std::string_view decimalSeparator);

// The CCPP as one line per figure: its name, its number and its unit.
std::string CcppText(const water::CcppResult& result, std::string_view decimalSeparator);

}  // namespace dorvex
