#pragma once

#include <map>
#include <string>
#include <vector>

namespace dorvex::water::testing {

// One line of a PHREEQC reference table, by column name.
using ReferenceCell = std::map<std::string, double, std::less<>>;

// Reads a reference table of tests/water/data: "#" lines are comments, the
// first other line names the columns, every later line is a cell. Text
// columns (the counter-ion, the reagent) are read as zero. Throws
// std::runtime_error when the file cannot be read.
std::vector<ReferenceCell> ReadReferenceTable(const std::string& fileName);

}  // namespace dorvex::water::testing
