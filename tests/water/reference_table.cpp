#include "tests/water/reference_table.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dorvex::water::testing {
namespace {

std::vector<std::string> SplitCommas(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, ',')) fields.push_back(field);
  return fields;
}

}  // namespace

std::vector<ReferenceCell> ReadReferenceTable(const std::string& fileName) {
  const std::string path = std::string(DORVEX_WATER_DATA_DIR) + "/" + fileName;
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> columns;
  std::vector<ReferenceCell> cells;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (columns.empty()) {
      columns = SplitCommas(line);
      continue;
    }
    const std::vector<std::string> fields = SplitCommas(line);
    if (fields.size() != columns.size()) throw std::runtime_error("ragged line in " + path);
    ReferenceCell cell;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      cell[columns[i]] = std::strtod(fields[i].c_str(), nullptr);
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace dorvex::water::testing
