#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dorvex {

enum class TableOutput { ListLines, Report, Csv, Xlsx };

struct TableArguments {
  TableOutput output = TableOutput::ListLines;
  bool help = false;
  bool version = false;
  std::string_view xlsxPath;               // the file of --xlsx FILE
  std::vector<std::string_view> operands;  // in the order given
};

// Why the command line cannot be used, for the usage message.
struct ArgumentMisuse {
  std::string problem;
};

// Reads dorvex-table's command line (without the program name). Options may
// stand anywhere among the operands, and "--" makes everything after it an
// operand. A word is an option when it begins with "--" or with "-" and a
// letter; "-4.7E-9", "-.5" and "-" are numbers (or texts to be read as one).
// --xlsx takes the word after it as its file, or the text after "--xlsx=".
std::variant<TableArguments, ArgumentMisuse> ParseTableArguments(
    std::span<const std::string_view> words);

}  // namespace dorvex
