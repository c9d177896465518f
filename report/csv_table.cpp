#include "report/csv_table.h"

#include <array>
#include <charconv>

namespace dorvex {

void AppendCsvLine(std::string& csv, const SweepRow& row) {
  const std::array<double, 7> values = {row.ph,           row.alpha2,        row.precipitatedMol,
                                        row.solubilityMg, row.precipitateMg, row.dissolvedCaMg,
                                        row.carbonateMgC};
  // 24 characters hold the longest shortest form of a double
  // ("-2.2250738585072014e-308"); the line is written in place, not field
  // by field into strings, because a run may have a million rows.
  std::array<char, values.size() * 25 + 2> line;
  char* end = line.data();
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) *end++ = ',';
    end = std::to_chars(end, line.data() + line.size(), values[i]).ptr;
  }
  *end++ = '\r';
  *end++ = '\n';
  csv.append(line.data(), end);
}

}  // namespace dorvex
