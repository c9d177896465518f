/*
 * Reads comma-separated reference tables from the data directory into either numeric cells keyed
 * by column name or one text column. Both public readers rely on ReadRawTable, which reopens and
 * reparses the file on every call and guarantees that every data line has exactly as many fields
 * as the header.
 */
#include "tests/water/reference_table.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dorvex::water::testing {
namespace {

// std::getline drops a trailing empty field, so "a,b," yields two fields and an empty line yields
// none.
std::vector<std::string> SplitCommas(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, ',')) fields.push_back(field);
  return fields;
}

// The header's columns and every later line's fields.
struct RawTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> lines;
};

RawTable ReadRawTable(const std::string& fileName) {
  const std::string path = std::string(DORVEX_WATER_DATA_DIR) + "/" + fileName;
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  RawTable table;
  std::string line;
  while (std::getline(file, line)) {
    // Stripping the carriage return lets CRLF files parse like LF files, and it keeps line.back()
    // below looking at the real last character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (table.columns.empty()) {
      table.columns = SplitCommas(line);
      continue;
    }
    std::vector<std::string> fields = SplitCommas(line);
    // A last field left empty is no field to getline.
    if (fields.size() + 1 == table.columns.size() && line.back() == ',') fields.emplace_back();
    // Any other mismatch throws, so later code can index every line by a header position.
    if (fields.size() != table.columns.size()) throw std::runtime_error("ragged line in " + path);
    table.lines.push_back(std::move(fields));
  }
  return table;
}

}  // namespace

std::vector<ReferenceCell> ReadReferenceTable(const std::string& fileName) {
  const RawTable table = ReadRawTable(fileName);
  std::vector<ReferenceCell> cells;
  for (const std::vector<std::string>& fields : table.lines) {
    ReferenceCell cell;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // With no end pointer, a field that does not start with a number becomes 0. A repeated
      // column name keeps the later field's value.
      cell[table.columns[i]] = std::strtod(fields[i].c_str(), nullptr);
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

std::vector<std::string> ReadReferenceTexts(const std::string& fileName,
                                            const std::string& column) {
  const RawTable table = ReadRawTable(fileName);
  const auto found = std::find(table.columns.begin(), table.columns.end(), column);
  if (found == table.columns.end()) throw std::runtime_error("no column " + column);
  // The index fits every line because ReadRawTable rejected ragged ones.
  const auto index = static_cast<std::size_t>(found - table.columns.begin());
  std::vector<std::string> texts;
  for (const std::vector<std::string>& fields : table.lines) texts.push_back(fields[index]);
  return texts;
}

}  // namespace dorvex::water::testing
