/*
 * Reads the dosing options, doses each sample of the analysis file, and writes either the
 * per-sample results or their titration curves as text, as CSV, or as a workbook. The options are
 * checked before the file is opened, so an unusable option is a misuse and no samples are read.
 * The curves are computed from the dosing rows, and only with --curve. A workbook failure outranks
 * the samples' status; otherwise the samples' status stands.
 */
#include "app/dosing_table.h"

#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/parse_number.h"
#include "core/run_error.h"
#include "report/dosing_table.h"
#include "report/sample_table.h"
#include "ui/commands/dosing_commands.h"
#include "water/water_error.h"
#if defined(DORVEX_HAS_WORKBOOK)
#include "sample_file_reader/sample_file.h"
#include "workbook/dosing_workbook.h"
#endif

namespace dorvex {
namespace {

// Option problems use the same status, 2, as command-line misuse in dorvex-table.
constexpr int kMisuse = 2;

// Why an option's value cannot be used.
struct OptionProblem {
  std::string problem;
};

std::string ChemicalNames() {
  std::string names;
  for (const water::ChemicalFormula& formula : water::kChemicals) {
    if (!names.empty()) names += ", ";
    names += formula.name;
  }
  return names;
}

std::string GoalKeys() {
  std::string keys;
  for (const DosingGoalName& goal : kDosingGoals) {
    if (!keys.empty()) keys += ", ";
    keys.append(goal.key).append("=VALUE");
  }
  return keys;
}

// ParseNumber reports unreadable text by throwing RunError; here that becomes a message such as
// "--flow abc is not a number", with the option and text as given.
std::variant<double, OptionProblem> NumberOf(std::string_view option, std::string_view text,
                                             std::string_view separator) {
  try {
    return ParseNumber(text, separator);
  } catch (const RunError&) {
    return OptionProblem{std::string(option) + " " + std::string(text) + " is not a number"};
  }
}

// The order the options give; a value that cannot be read is a misuse.
std::variant<DosingOrder, OptionProblem> OrderOf(const DosingArguments& arguments,
                                                 std::string_view separator) {
  // Softening is copied first, but it is checked against the goal only after the target has been
  // read.
  DosingOrder order{.softening = arguments.softening};
  const std::optional<water::DosingChemical> chemical = water::ChemicalNamed(arguments.chemical);
  // An unknown chemical is answered with every name in water::kChemicals, so the message always
  // matches the names that are accepted.
  if (!chemical) {
    return OptionProblem{"unknown chemical " + std::string(arguments.chemical) + ": one of " +
                         ChemicalNames()};
  }
  order.chemical = *chemical;
  const std::string_view target = arguments.target;
  const std::size_t equals = target.find('=');
  // For "ph=7.5", `equals` is 2, the key is "ph" and the value text is "7.5". Without an '=',
  // `equals` is npos and the key is the whole text, but the check below refuses it anyway.
  const std::string_view key = target.substr(0, equals);
  const DosingGoalName* goal = nullptr;
  // The loop does not stop at the first match, so if a key appeared twice, the last entry would be
  // used.
  for (const DosingGoalName& name : kDosingGoals) {
    if (name.key == key) goal = &name;
  }
  if (equals == std::string_view::npos || goal == nullptr) {
    return OptionProblem{"--target " + std::string(target) + ": one of " + GoalKeys()};
  }
  // Only the text after the first '=' is read as the number, so "ph=7=8" fails as a number rather
  // than as a key.
  const auto value = NumberOf("--target", target.substr(equals + 1), separator);
  if (const auto* problem = std::get_if<OptionProblem>(&value)) return *problem;
  order.target = {goal->goal, std::get<double>(value)};
  // This comes after the value has been read, so a target such as "si=abc" with --soften is
  // reported as not being a number.
  if (order.softening && goal->goal != water::DosingGoal::Ph) {
    return OptionProblem{"--soften: softening holds a pH, so its target is ph=VALUE"};
  }
  // The flow and strength are read only when a flow is given; without a flow, a strength plays no
  // part here.
  if (!arguments.flow.empty()) {
    water::DosingDelivery delivery;
    const auto flow = NumberOf("--flow", arguments.flow, separator);
    if (const auto* problem = std::get_if<OptionProblem>(&flow)) return *problem;
    delivery.flowCubicMetresPerHour = std::get<double>(flow);
    if (!arguments.strength.empty()) {
      const auto strength = NumberOf("--strength", arguments.strength, separator);
      if (const auto* problem = std::get_if<OptionProblem>(&strength)) return *problem;
      delivery.strengthPercent = std::get<double>(strength);
    }
    // Every water would be refused alike: the command line is wrong.
    try {
      // RequireDelivery reports an unusable flow or strength by throwing WaterError; its message
      // becomes the misuse text.
      water::RequireDelivery(delivery);
    } catch (const water::WaterError& error) {
      return OptionProblem{error.what()};
    }
    order.delivery = delivery;
  }
  return order;
}

// The columns depend on whether a delivery was given. Text lines are padded to the widest sample
// name and use the locale separator, while CSV lines take no separator.
std::string ResultTable(std::span<const DosingRow> rows, std::span<const DosingColumn> columns,
                        bool csv, std::string_view separator) {
  std::string text;
  if (csv) {
    text = SampleCsvHeader(columns);
    for (const DosingRow& row : rows) AppendSampleCsvLine(text, row, columns);
  } else {
    const std::size_t nameWidth = SampleNameWidth(rows);
    text = SampleTextHeader(nameWidth, columns);
    for (const DosingRow& row : rows) {
      AppendSampleTextLine(text, row, nameWidth, separator, columns);
    }
  }
  return text;
}

// Curve rows are laid out the same way as result rows: padded text with the locale separator, or
// CSV with a header.
std::string CurveTable(std::span<const TitrationRow> curves, bool csv, std::string_view separator) {
  std::string text;
  if (csv) {
    text = TitrationCsvHeader();
    for (const TitrationRow& row : curves) AppendTitrationCsvLine(text, row);
  } else {
    const std::size_t nameWidth = TitrationNameWidth(curves);
    text = TitrationTextHeader(nameWidth);
    for (const TitrationRow& row : curves) {
      AppendTitrationTextLine(text, row, nameWidth, separator);
    }
  }
  return text;
}

int WriteWorkbook(const TableArguments& arguments, const DosingOrder& order,
                  std::span<const DosingRow> rows, std::span<const TitrationRow> curves,
                  std::ostream& errors, int outputFailure) {
#if defined(DORVEX_HAS_WORKBOOK)
  const DosingConditions conditions{.file = std::string(arguments.analysisPath),
                                    .computedAt = std::chrono::system_clock::now(),
                                    .chemical = order.chemical,
                                    .target = order.target,
                                    .softening = order.softening,
                                    .delivery = order.delivery};
  const auto failure = WriteDosingWorkbook(PathOf(arguments.xlsxPath), conditions, rows, curves);
  if (!failure) return 0;
  errors << "dorvex-table: cannot write " << arguments.xlsxPath << ": " << *failure << "\n";
#else
  (void)order;
  (void)rows;
  (void)curves;
  errors << "dorvex-table: cannot write " << arguments.xlsxPath
         << ": this build writes no .xlsx files (it was built without libxlsxwriter)\n";
#endif
  return outputFailure;
}

}  // namespace

int RunDosingTable(const TableArguments& arguments, std::string_view decimalSeparator,
                   std::ostream& out, std::ostream& errors, int outputFailure) {
  // The options are checked before the file is read, so a bad option never opens the file.
  const auto read = OrderOf(arguments.dosing, decimalSeparator);
  if (const auto* problem = std::get_if<OptionProblem>(&read)) {
    errors << "dorvex-table: " << problem->problem << "\n";
    return kMisuse;
  }
  const DosingOrder& order = std::get<DosingOrder>(read);
  const std::string_view path = arguments.analysisPath;
  std::optional<std::vector<AnalysisSample>> samples = ReadSamples(path, errors);
  if (!samples) return kAnalysisFileRefused;
  const std::vector<DosingRow> rows = DoseSamples(std::move(*samples), order);
  const int status = TellProblems<water::DosingResult>(rows, path, errors);
  // Without --curve, no curves are computed, and the workbook gets an empty curve list.
  const std::vector<TitrationRow> curves =
      arguments.dosing.curve ? TitrationCurves(rows, order) : std::vector<TitrationRow>{};
  if (arguments.output == TableOutput::Xlsx) {
    const int written = WriteWorkbook(arguments, order, rows, curves, errors, outputFailure);
    // A workbook failure replaces the samples' status; a written workbook leaves that status
    // unchanged.
    return written != 0 ? written : status;
  }
  const bool csv = arguments.output == TableOutput::Csv;
  // With --curve only the curves reach `out`, and the results table is not written.
  const std::string table =
      arguments.dosing.curve
          ? CurveTable(curves, csv, decimalSeparator)
          : ResultTable(rows, DosingColumns(order.delivery.has_value()), csv, decimalSeparator);
  out.write(table.data(), static_cast<std::streamsize>(table.size()));
  return status;
}

}  // namespace dorvex
