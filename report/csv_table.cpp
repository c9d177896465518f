#include "report/csv_table.h"

#include <charconv>

namespace dorvex {

void AppendCsvLine(std::string& csv, const SweepRow& row) {
  // 24 characters hold the longest shortest form of a double
  // ("-2.2250738585072014e-308"); the line is written in place, not field
  // by field into strings, because a run may have a million rows.
  std::array<char, kResultColumns.size() * 25 + 2> line;
  char* end = line.data();
  for (const ResultColumn& column : kResultColumns) {
    if (end != line.data()) *end++ = ',';
    end = std::to_chars(end, line.data() + line.size(), row.*column.value).ptr;
  }
  *end++ = '\r';
  *end++ = '\n';
  csv.append(line.data(), end);
}

}  // namespace dorvex
