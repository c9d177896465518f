#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/equilibrium.h"
#include "report/result_columns.h"

namespace dorvex {
namespace csv_detail {

constexpr std::size_t HeaderLength() {
  std::size_t length = 2;  // CR LF
  for (const ResultColumn& column : kResultColumns) length += column.csvName.size() + 1;
  return length - 1;  // no comma after the last name
}

inline constexpr std::array<char, HeaderLength()> kHeader = [] {
  std::array<char, HeaderLength()> header{};
  char* next = header.data();
  for (const ResultColumn& column : kResultColumns) {
    if (next != header.data()) *next++ = ',';
    for (const char c : column.csvName) *next++ = c;
  }
  *next++ = '\r';
  *next = '\n';
  return header;
}();

}  // namespace csv_detail

// The result table as CSV (RFC 4180, lines ending in CR LF), for
// spreadsheets and scripts: every column of kResultColumns, in its order. It
// is a data format, not a display: every number is the shortest decimal text
// that reads back as the very same double, with "." as the decimal separator
// whatever the user's number settings.
inline constexpr std::string_view kCsvHeader(csv_detail::kHeader.data(),
                                             csv_detail::kHeader.size());

// Appends the CSV line of one row, its line end included.
void AppendCsvLine(std::string& csv, const SweepRow& row);

}  // namespace dorvex
