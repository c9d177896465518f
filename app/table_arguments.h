#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dorvex {

enum class TableOutput { ListLines, Report, Csv, Xlsx };

// Which model the table is of: the default one, or real water's sweep, CCPP,
// analysis file or dose.
enum class TableModel { Default, WaterSweep, Ccpp, Analysis, Dosing };

// --dose's options, as typed: read by the dose's table.
struct DosingArguments {
  std::string_view chemical;  // --dose CHEMICAL
  std::string_view target;    // --target ph=8.3
  bool softening = false;     // --soften
  std::string_view flow;      // --flow, m³/h; empty when not given
  std::string_view strength;  // --strength, %; empty when not given
  bool curve = false;         // --curve
};

struct TableArguments {
  TableOutput output = TableOutput::ListLines;
  TableModel model = TableModel::Default;
  // Real water's options, as typed: read as numbers by the run, like the operands.
  std::optional<std::string_view> temperature;     // --temperature, °C
  std::optional<std::string_view> sodiumChloride;  // --nacl, mol/kgw
  bool help = false;
  bool version = false;
  std::string_view xlsxPath;  // the file of --xlsx FILE
  // The analysis file: of --analysis FILE, or --dose's operand.
  std::string_view analysisPath;
  DosingArguments dosing;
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
// --temperature and --nacl take the next word (or the text after "=") as
// their value, and belong to real water (--water or --ccpp) only.
// --xlsx and --analysis take the word after them as their file, or the text
// after "=". --analysis takes no operands. --dose, --target, --flow and
// --strength take a value the same way; --dose takes the analysis file as
// its one operand and needs --target. No option may be given twice.
std::variant<TableArguments, ArgumentMisuse> ParseTableArguments(
    std::span<const std::string_view> words);

}  // namespace dorvex
