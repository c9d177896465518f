/*
 * Reads dorvex-table's command line in one pass, storing options in TableArguments and operands in
 * the order given. Only after every word is seen does it check the combinations, in a fixed order,
 * so the first rule broken is the one misuse reported. The helpers decide whether a word is an
 * option, strip any "=value" from it, and find the field a value-taking option fills.
 */
#include "app/table_arguments.h"

#include <algorithm>
#include <optional>

#include "run/water_input_table.h"

namespace dorvex {
namespace {

bool IsOption(std::string_view word) {
  // Only the second character decides. "-4.7E-9", "-.5" and "-" stay operands, while "-x" counts
  // as an option and later falls to "unknown option".
  if (word.size() < 2 || word[0] != '-') return false;
  const char second = word[1];
  return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

// The real-water input whose option `word` is ("--temperature" and
// "--temperature=60" both give the temperature), if it is one.
std::optional<WaterInput> ValuedOption(std::string_view word) {
  for (const WaterInput input : {WaterInput::Temperature, WaterInput::Background}) {
    const std::string_view option = WaterInputOf(input).operand;
    // The '=' must come right after the name, so a longer word that only begins with the option,
    // such as "--temperatures", matches no input.
    if (word == option ||
        (word.starts_with(option) && word.size() > option.size() && word[option.size()] == '=')) {
      return input;
    }
  }
  return std::nullopt;
}

// The option a word is, without the value it may carry ("--xlsx=a.xlsx").
std::string_view OptionName(std::string_view word) { return word.substr(0, word.find('=')); }

// Where the value of a --dose option that takes one goes, if `name` is one.
std::string_view* DosingValue(DosingArguments& dosing, std::string_view name) {
  if (name == "--dose") return &dosing.chemical;
  if (name == "--target") return &dosing.target;
  if (name == "--flow") return &dosing.flow;
  if (name == "--strength") return &dosing.strength;
  // The flags --soften and --curve give null here and are matched by their own branch.
  return nullptr;
}

}  // namespace

std::variant<TableArguments, ArgumentMisuse> ParseTableArguments(
    std::span<const std::string_view> words) {
  TableArguments arguments;
  bool conflict = false;
  bool optionsEnded = false;
  bool water = false;
  bool ccpp = false;
  bool analysis = false;
  bool dosingOption = false;
  std::optional<std::string_view> repeated;
  std::vector<std::string_view> seen;
  // ListLines stands for no output chosen yet. Choosing the same output again is no conflict, but
  // a different one is: --csv then --xlsx sets conflict, and output still takes the last choice.
  const auto choose = [&](TableOutput output) {
    conflict =
        conflict || (arguments.output != TableOutput::ListLines && arguments.output != output);
    arguments.output = output;
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (!optionsEnded && IsOption(word) && word != "--") {
      // Names are compared without their "=value", so "--xlsx a" and "--xlsx=b" count as the same
      // option. Only the first repeat is kept for the message. Neither "--" nor the words after it
      // are tracked.
      if (std::find(seen.begin(), seen.end(), OptionName(word)) != seen.end() && !repeated) {
        repeated = OptionName(word);
      }
      seen.push_back(OptionName(word));
    }
    // After "--" every word, even "--csv", is an operand.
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
    } else if (const std::string_view name = OptionName(word);
               name == "--xlsx" || name == "--analysis") {
      std::string_view& path = name == "--xlsx" ? arguments.xlsxPath : arguments.analysisPath;
      // With no '=' the file is the next word, taken even if it looks like an option.
      if (word == name) {
        if (i + 1 == words.size()) return ArgumentMisuse{std::string(name) + " needs a file name"};
        path = words[++i];
      } else {
        path = word.substr(name.size() + 1);
      }
      // An empty file name, as in "--xlsx=", is refused like a missing one.
      if (path.empty()) return ArgumentMisuse{std::string(name) + " needs a file name"};
      if (name == "--xlsx") {
        choose(TableOutput::Xlsx);
      } else {
        analysis = true;
      }
    } else if (std::string_view* value = DosingValue(arguments.dosing, name)) {
      if (word != name) {
        *value = word.substr(name.size() + 1);
      } else if (i + 1 < words.size()) {
        *value = words[++i];
      } else {
        return ArgumentMisuse{std::string(name) + " needs a value"};
      }
      if (value->empty()) return ArgumentMisuse{std::string(name) + " needs a value"};
      dosingOption = true;
    } else if (word == "--soften" || word == "--curve") {
      (word == "--soften" ? arguments.dosing.softening : arguments.dosing.curve) = true;
      dosingOption = true;
    } else if (word == "--water") {
      water = true;
    } else if (word == "--ccpp") {
      ccpp = true;
    } else if (const auto valued = ValuedOption(word)) {
      const std::string_view option = WaterInputOf(*valued).operand;
      std::string_view value;
      // A word longer than the option means ValuedOption saw an '=', so the value starts one past
      // it. An empty value after '=' is kept as given.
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
  // The last of two values would win unseen, and which one the user meant
  // cannot be known.
  if (repeated) return ArgumentMisuse{std::string(*repeated) + " is given twice"};
  // --dose is marked by a non-empty chemical, which the empty-value check above ensures whenever
  // --dose was given.
  const bool dose = !arguments.dosing.chemical.empty();
  if (dose) {
    if (water || ccpp || analysis) {
      return ArgumentMisuse{"--dose excludes --water, --ccpp and --analysis"};
    }
    if (arguments.output == TableOutput::Report) {
      return ArgumentMisuse{"--dose has no printed report"};
    }
    if (arguments.temperature || arguments.sodiumChloride) {
      return ArgumentMisuse{"--temperature and --nacl belong to --water or --ccpp"};
    }
    if (arguments.dosing.target.empty()) return ArgumentMisuse{"--dose needs --target"};
    if (!arguments.dosing.strength.empty() && arguments.dosing.flow.empty()) {
      return ArgumentMisuse{"--strength goes with --flow"};
    }
    if (arguments.operands.size() != 1) {
      return ArgumentMisuse{"--dose takes one argument: the analysis file"};
    }
    // The one operand moves into analysisPath, so the later checks see no operands, and the file
    // sits where --analysis would put it.
    arguments.analysisPath = arguments.operands.front();
    arguments.operands.clear();
  } else if (dosingOption) {
    return ArgumentMisuse{"--target, --soften, --flow, --strength and --curve belong to --dose"};
  }
  if (analysis) {
    if (water || ccpp) return ArgumentMisuse{"--analysis excludes --water and --ccpp"};
    if (arguments.output == TableOutput::Report) {
      return ArgumentMisuse{"--analysis has no printed report"};
    }
    if (arguments.temperature || arguments.sodiumChloride) {
      return ArgumentMisuse{"--temperature and --nacl belong to --water or --ccpp"};
    }
    if (!arguments.operands.empty()) {
      return ArgumentMisuse{"--analysis takes no arguments besides its file"};
    }
  }
  // This check comes after the model rules, so a model misuse is reported ahead of an output
  // conflict.
  if (conflict) return ArgumentMisuse{"--report, --csv and --xlsx exclude each other"};
  if (water && ccpp) return ArgumentMisuse{"--water and --ccpp exclude each other"};
  if ((water || ccpp) && arguments.output == TableOutput::Report) {
    return ArgumentMisuse{"real water (--water, --ccpp) has no printed report"};
  }
  if ((water || ccpp) && arguments.output == TableOutput::Xlsx) {
    return ArgumentMisuse{"real water (--water, --ccpp) writes text or --csv, not --xlsx"};
  }
  // Reached with --dose or --analysis already checked, so this catches the two options in the
  // default model.
  if (!water && !ccpp && (arguments.temperature || arguments.sodiumChloride)) {
    return ArgumentMisuse{"--temperature and --nacl belong to --water or --ccpp"};
  }
  // By this point the checks leave at most one of dose, analysis, water and ccpp set. Default is
  // chosen when none is.
  arguments.model = dose       ? TableModel::Dosing
                    : analysis ? TableModel::Analysis
                    : water    ? TableModel::WaterSweep
                    : ccpp     ? TableModel::Ccpp
                               : TableModel::Default;
  return arguments;
}

}  // namespace dorvex
