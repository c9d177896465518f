#include "app/table_arguments.h"

#include <optional>

namespace dorvex {
namespace {

bool IsOption(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  const char second = word[1];
  return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

// The option of `word` that takes a value ("--temperature" for both
// "--temperature" and "--temperature=60"), if it is one.
std::optional<std::string_view> ValuedOption(std::string_view word) {
  for (const std::string_view option : {"--temperature", "--nacl"}) {
    if (word == option ||
        (word.starts_with(option) && word.size() > option.size() && word[option.size()] == '=')) {
      return option;
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<TableArguments, ArgumentMisuse> ParseTableArguments(
    std::span<const std::string_view> words) {
  TableArguments arguments;
  bool report = false;
  bool csv = false;
  bool optionsEnded = false;
  bool water = false;
  bool ccpp = false;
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
      report = true;
    } else if (word == "--csv") {
      csv = true;
    } else if (word == "--water") {
      water = true;
    } else if (word == "--ccpp") {
      ccpp = true;
    } else if (const auto valued = ValuedOption(word)) {
      std::string_view value;
      if (word.size() > valued->size()) {
        value = word.substr(valued->size() + 1);
      } else if (i + 1 < words.size()) {
        value = words[++i];
      } else {
        return ArgumentMisuse{std::string(*valued) + " needs a value"};
      }
      (*valued == "--temperature" ? arguments.temperature : arguments.sodiumChloride) = value;
    } else {
      return ArgumentMisuse{"unknown option " + std::string(word)};
    }
  }
  if (report && csv) return ArgumentMisuse{"--report and --csv exclude each other"};
  if (water && ccpp) return ArgumentMisuse{"--water and --ccpp exclude each other"};
  if ((water || ccpp) && report) {
    return ArgumentMisuse{"real water (--water, --ccpp) has no printed report"};
  }
  if (!water && !ccpp && (arguments.temperature || arguments.sodiumChloride)) {
    return ArgumentMisuse{"--temperature and --nacl belong to --water or --ccpp"};
  }
  arguments.model = water ? TableModel::WaterSweep : ccpp ? TableModel::Ccpp : TableModel::Default;
  arguments.output = report ? TableOutput::Report : csv ? TableOutput::Csv : TableOutput::ListLines;
  return arguments;
}

}  // namespace dorvex
