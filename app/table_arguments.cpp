#include "app/table_arguments.h"

namespace dorvex {
namespace {

bool IsOption(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  const char second = word[1];
  return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

}  // namespace

std::variant<TableArguments, ArgumentMisuse> ParseTableArguments(
    std::span<const std::string_view> words) {
  TableArguments arguments;
  bool report = false;
  bool csv = false;
  bool optionsEnded = false;
  for (const std::string_view word : words) {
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
    } else {
      return ArgumentMisuse{"unknown option " + std::string(word)};
    }
  }
  if (report && csv) return ArgumentMisuse{"--report and --csv exclude each other"};
  arguments.output = report ? TableOutput::Report : csv ? TableOutput::Csv : TableOutput::ListLines;
  return arguments;
}

}  // namespace dorvex
