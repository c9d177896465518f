#include "app/water_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/run_problem_text.h"
#include "report/water_csv.h"
#include "report/water_text.h"
#include "ui/commands/water_commands.h"

namespace dorvex {
namespace {

// An input as a message names it: an argument by its name and place
// ("TOTAL_CALCIUM (argument 2)"), an option by itself ("--temperature").
std::string ArgumentName(WaterInput input, std::span<const WaterInput> inputs) {
  const std::string_view operand = WaterInputOf(input).operand;
  if (!IsRequired(input)) return std::string(operand);
  const auto place = std::find(inputs.begin(), inputs.end(), input) - inputs.begin();
  return std::string(operand) + " (argument " + std::to_string(place + 1) + ")";
}

// water/'s messages write their numbers with "."; the user reads and typed
// them with the locale's separator. A point between two digits is a
// decimal point in them, never the end of a sentence.
std::string WithSeparator(std::string text, std::string_view separator) {
  if (separator == ".") return text;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '.' && isDigit(text[i - 1]) && isDigit(text[i + 1])) {
      text.replace(i, 1, separator);
      i += separator.size() - 1;
    }
  }
  return text;
}

std::string Describe(const water::WaterError& error) {
  return (error.IsRefusal() ? "refused: " : "calculation failed: ") + std::string(error.what());
}

std::string Describe(const ReversedPhRange& range) {
  const std::string phMin = ArgumentName(WaterInput::PhMin, kWaterSweepInputs);
  const std::string phMax = ArgumentName(WaterInput::PhMax, kWaterSweepInputs);
  if (range.negativeStep) {
    return "refused: " + phMin + " " + range.phMin + " is below " + phMax + " " + range.phMax +
           " while PH_STEP " + range.phStep +
           " is below zero, which walks up from PH_MAX to PH_MIN: no pH lies on that way";
  }
  return "refused: " + phMin + " " + range.phMin + " is above " + phMax + " " + range.phMax +
         "; the sweep walks down from PH_MAX to PH_MIN, so give the lower pH as PH_MIN";
}

// A run of pHs without rows: a single one as its problem says it, several
// with their first and last pH before the problem of the first.
std::string Describe(const UncomputedPhRun& run) {
  if (run.count == 1) return Describe(run.first);
  const std::string kind = run.first.IsRefusal() ? "refused" : "calculation failed";
  return kind + " at " + std::to_string(run.count) + " pH values, pH " +
         water::PhText(run.first.Ph().value_or(0)) + " to " + water::PhText(run.lastPh) +
         ", the first: " + run.first.what();
}

std::vector<std::string> Describe(const WaterProblem& problem, std::span<const WaterInput> inputs,
                                  std::string_view separator) {
  if (const auto* unread = std::get_if<WaterInputError>(&problem)) {
    return {DescribeRunError(unread->error, ArgumentName(unread->input, inputs))};
  }
  if (const auto* refusal = std::get_if<RunRefusal>(&problem)) {
    return {DescribeRefusal(refusal->reason)};
  }
  if (const auto* reversed = std::get_if<ReversedPhRange>(&problem)) return {Describe(*reversed)};
  if (const auto* uncomputed = std::get_if<UncomputedPhs>(&problem)) {
    std::vector<std::string> lines;
    for (const UncomputedPhRun& run : uncomputed->runs) {
      lines.push_back(WithSeparator(Describe(run), separator));
    }
    return lines;
  }
  return {WithSeparator(Describe(std::get<water::WaterError>(problem)), separator)};
}

// The sweep as it is computed: a table begins with its first row, so that
// a sweep without one writes nothing.
class TerminalSweepView final : public WaterSweepView {
 public:
  TerminalSweepView(bool csv, std::string_view separator, std::ostream& out)
      : csv_(csv), separator_(separator), out_(out) {}

  void BeginWaterSweep(const water::WaterSweepInputs&, std::uint64_t) override {}
  // Lines are gathered and written in large pieces: a stream write per line
  // would cost more than formatting the line.
  void AppendWaterRow(const water::HeldPhRow& row) override {
    if (!begun_) BeginTable();
    if (csv_) {
      AppendWaterSweepCsvLine(pending_, row);
    } else {
      AppendWaterSweepTextLine(pending_, row, separator_);
    }
    if (pending_.size() >= kWriteSize) WritePending();
  }
  bool StopRequested() const override { return false; }
  void ReportProblem(const WaterProblem& problem) override { problem_ = problem; }

  void Finish() { WritePending(); }
  const std::optional<WaterProblem>& Problem() const { return problem_; }

 private:
  void BeginTable() {
    begun_ = true;
    pending_ = csv_ ? std::string(kWaterSweepCsvHeader) : WaterSweepTextHeader();
  }
  void WritePending() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
  }

  static constexpr std::size_t kWriteSize = std::size_t{1} << 16;
  bool csv_;
  std::string_view separator_;
  std::ostream& out_;
  bool begun_ = false;
  std::string pending_;
  std::optional<WaterProblem> problem_;
};

class TerminalCcppView final : public CcppView {
 public:
  TerminalCcppView(bool csv, std::string_view separator, std::ostream& out)
      : csv_(csv), separator_(separator), out_(out) {}

  void ShowCcpp(const CcppReport& report) override {
    std::string text;
    if (csv_) {
      text = kCcppCsvHeader;
      AppendCcppCsvLine(text, report.result);
    } else {
      text = CcppText(report.result, separator_);
    }
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  void ReportProblem(const WaterProblem& problem) override { problem_ = problem; }

  const std::optional<WaterProblem>& Problem() const { return problem_; }

 private:
  bool csv_;
  std::string_view separator_;
  std::ostream& out_;
  std::optional<WaterProblem> problem_;
};

// The operands in the order of the model's inputs; an option left out keeps
// its default.
WaterInputTexts TextsOf(const TableArguments& arguments, std::span<const WaterInput> inputs) {
  WaterInputTexts texts;
  for (std::size_t i = 0; i < arguments.operands.size(); ++i) {
    texts[inputs[i]] = arguments.operands[i];
  }
  if (arguments.temperature) texts[WaterInput::Temperature] = *arguments.temperature;
  if (arguments.sodiumChloride) texts[WaterInput::Background] = *arguments.sodiumChloride;
  return texts;
}

template <class View>
WaterTableOutcome OutcomeOf(RunOutcome outcome, const View& view,
                            std::span<const WaterInput> inputs, std::string_view separator) {
  return {outcome, view.Problem() ? Describe(*view.Problem(), inputs, separator)
                                  : std::vector<std::string>()};
}

}  // namespace

std::span<const WaterInput> WaterTableInputs(TableModel model) {
  if (model == TableModel::Ccpp) return kCcppInputs;
  return kWaterSweepInputs;
}

WaterTableOutcome RunWaterTable(const TableArguments& arguments, std::string_view decimalSeparator,
                                std::ostream& out) {
  const std::span<const WaterInput> inputs = WaterTableInputs(arguments.model);
  const WaterInputTexts texts = TextsOf(arguments, inputs);
  const bool csv = arguments.output == TableOutput::Csv;
  if (arguments.model == TableModel::Ccpp) {
    TerminalCcppView view(csv, decimalSeparator, out);
    return OutcomeOf(CcppCommand(view, texts, decimalSeparator), view, inputs, decimalSeparator);
  }
  TerminalSweepView view(csv, decimalSeparator, out);
  const RunOutcome outcome = WaterSweepCommand(view, texts, decimalSeparator);
  view.Finish();
  return OutcomeOf(outcome, view, inputs, decimalSeparator);
}

}  // namespace dorvex
