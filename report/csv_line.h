#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace dorvex {
namespace csv_detail {

template <const auto& Columns>
constexpr std::size_t HeaderLength() {
  std::size_t length = 2;  // CR LF
  for (const auto& column : Columns) length += column.csvName.size() + 1;
  return length - 1;  // no comma after the last name
}

template <const auto& Columns>
inline constexpr std::array<char, HeaderLength<Columns>()> kHeader = [] {
  std::array<char, HeaderLength<Columns>()> header{};
  char* next = header.data();
  for (const auto& column : Columns) {
    if (next != header.data()) *next++ = ',';
    for (const char c : column.csvName) *next++ = c;
  }
  *next++ = '\r';
  *next = '\n';
  return header;
}();

}  // namespace csv_detail

// Every table the program writes as CSV is written the same way (RFC 4180,
// lines ending in CR LF), from a table of columns that each have a csvName
// and a value read from the row. It is a data format, not a display: every
// number is the shortest decimal text that reads back as the very same
// double, with "." as the decimal separator whatever the user's number
// settings.

// The header line of the columns' names, its line end included.
template <const auto& Columns>
inline constexpr std::string_view kCsvHeaderOf(csv_detail::kHeader<Columns>.data(),
                                               csv_detail::kHeader<Columns>.size());

// Appends one number as every CSV of the program writes it, without a comma.
inline void AppendCsvNumber(std::string& csv, double value) {
  std::array<char, 24> text;
  csv.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

// Appends one text field, in double quotes (its quotes doubled) where it
// holds a comma, a quote or a line end.
inline void AppendCsvText(std::string& csv, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    csv.append(text);
    return;
  }
  csv.push_back('"');
  for (const char c : text) {
    if (c == '"') csv.push_back('"');
    csv.push_back(c);
  }
  csv.push_back('"');
}

// Appends the CSV line of one row, its line end included.
template <const auto& Columns, class Row>
void AppendCsvLineOf(std::string& csv, const Row& row) {
  // 24 characters hold the longest shortest form of a double
  // ("-2.2250738585072014e-308"); the line is written in place, not field
  // by field into strings, because a run may have a million rows.
  std::array<char, Columns.size() * 25 + 2> line;
  char* end = line.data();
  for (const auto& column : Columns) {
    if (end != line.data()) *end++ = ',';
    const double value = std::invoke(column.value, row);
    end = std::to_chars(end, line.data() + line.size(), value).ptr;
  }
  *end++ = '\r';
  *end++ = '\n';
  csv.append(line.data(), end);
}

}  // namespace dorvex
