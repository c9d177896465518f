#include "app/table_arguments.h"

#include <optional>

#include "run/water_input_table.h"

namespace dorvex {
namespace {

bool IsOption(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  const char second = word[1];
  return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

// The real-water input whose option `word` is ("--temperature" and
// "--temperature=60" both give the temperature), if it is one.
std::optional<WaterInput> ValuedOption(std::string_view word) {
  for (const WaterInput input : {WaterInput::Temperature, WaterInput::Background}) {
    const std::string_view option = WaterInputOf(input).operand;
    if (word == option ||
        (word.starts_with(option) && word.size() > option.size() && word[option.size()] == '=')) {
      return input;
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<TableArguments, ArgumentMisuse> ParseTableArguments(
    std::span<const std::string_view> words) {
  TableArguments arguments;
  bool conflict = false;
  bool optionsEnded = false;
  bool water = false;
  bool ccpp = false;
  const auto choose = [&](TableOutput output) {
    conflict =
        conflict || (arguments.output != TableOutput::ListLines && arguments.output != output);
    arguments.output = output;
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (optionsEnded || !IsOption(word)) {
      arguments.operands.push_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (word == "--help" || word == "-h") {
      arguments.help = true;
    } else if (word == "--version") {
      arguments.version = true;
    } else if (word == "--report") {
      choose(TableOutput::Report);
    } else if (word == "--csv") {
      choose(TableOutput::Csv);
    } else if (word == "--xlsx" || word.starts_with("--xlsx=")) {
      if (word == "--xlsx") {
        if (i + 1 == words.size()) return ArgumentMisuse{"--xlsx needs a file name"};
        arguments.xlsxPath = words[++i];
      } else {
        arguments.xlsxPath = word.substr(word.find('=') + 1);
      }
      if (arguments.xlsxPath.empty()) return ArgumentMisuse{"--xlsx needs a file name"};
      choose(TableOutput::Xlsx);
    } else if (word == "--water") {
      water = true;
    } else if (word == "--ccpp") {
      ccpp = true;
    } else if (const auto valued = ValuedOption(word)) {
      const std::string_view option = WaterInputOf(*valued).operand;
      std::string_view value;
      if (word.size() > option.size()) {
        value = word.substr(option.size() + 1);
      } else if (i + 1 < words.size()) {
        value = words[++i];
      } else {
        return ArgumentMisuse{std::string(option) + " needs a value"};
      }
      (*valued == WaterInput::Temperature ? arguments.temperature : arguments.sodiumChloride) =
          value;
    } else {
      return ArgumentMisuse{"unknown option " + std::string(word)};
    }
  }
  if (conflict) return ArgumentMisuse{"--report, --csv and --xlsx exclude each other"};
  if (water && ccpp) return ArgumentMisuse{"--water and --ccpp exclude each other"};
  if ((water || ccpp) && arguments.output == TableOutput::Report) {
    return ArgumentMisuse{"real water (--water, --ccpp) has no printed report"};
  }
  if ((water || ccpp) && arguments.output == TableOutput::Xlsx) {
    return ArgumentMisuse{"real water (--water, --ccpp) writes text or --csv, not --xlsx"};
  }
  if (!water && !ccpp && (arguments.temperature || arguments.sodiumChloride)) {
    return ArgumentMisuse{"--temperature and --nacl belong to --water or --ccpp"};
  }
  arguments.model = water ? TableModel::WaterSweep : ccpp ? TableModel::Ccpp : TableModel::Default;
  return arguments;
}

}  // namespace dorvex
