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
  bool conflict = false;
  bool optionsEnded = false;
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
    } else {
      return ArgumentMisuse{"unknown option " + std::string(word)};
    }
  }
  if (conflict) return ArgumentMisuse{"--report, --csv and --xlsx exclude each other"};
  return arguments;
}

}  // namespace dorvex
