#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dorvex {

// One record of a table read from a file, its fields as text, and where it
// stands there (the line a CSV record begins on, a sheet's row number, from
// 1), so that a message can point the user to it.
struct FieldRecord {
  std::size_t line = 0;
  std::vector<std::string> fields;
};

}  // namespace dorvex
