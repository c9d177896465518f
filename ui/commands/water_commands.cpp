#include "ui/commands/water_commands.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/parse_number.h"
#include "run/run_refusal.h"
#include "water/water_constants.h"

namespace dorvex {
namespace {

// The view asked to stop the sweep.
struct SweepStopped {};

// The inputs' numbers, by WaterInputIndex; only those a calculation read
// are set.
class WaterNumbers {
 public:
  WaterNumbers(const WaterInputTexts& texts, std::span<const WaterInput> order,
               std::string_view separator) {
    for (const WaterInput input : order) {
      try {
        numbers_[WaterInputIndex(input)] = ParseInput(texts[input], separator, std::nullopt);
      } catch (const RunError& error) {
        throw WaterInputError{input, error};
      }
    }
  }
  double operator[](WaterInput input) const { return numbers_[WaterInputIndex(input)]; }

 private:
  std::array<double, kWaterInputCount> numbers_{};
};

double SodiumChloride(const WaterNumbers& numbers, const WaterInputTexts& texts) {
  return water::SodiumChlorideOf(texts.backgroundMeasure, numbers[WaterInput::Background]);
}

// Adds a pH the sweep could not compute to the run of its kind just before
// it, or begins a new run.
class UncomputedCollector {
 public:
  void Add(const water::WaterError& error) {
    std::vector<UncomputedPhRun>& runs = uncomputed_.runs;
    if (adjoins_ && runs.back().first.Reason().code == error.Reason().code) {
      runs.back().lastPh = error.Ph().value_or(runs.back().lastPh);
      ++runs.back().count;
    } else {
      runs.push_back({.first = error, .lastPh = error.Ph().value_or(0), .count = 1});
    }
    adjoins_ = true;
  }
  void RowComputed() { adjoins_ = false; }
  // Raised once the sweep is over, so that every row that could be
  // computed was.
  void ThrowIfAny() const {
    if (!uncomputed_.runs.empty()) throw uncomputed_;
  }

 private:
  UncomputedPhs uncomputed_;
  bool adjoins_ = false;
};

// A refusal at some pH and a failure at another: the failure is what
// needs the user's report, so it decides the outcome.
RunOutcome OutcomeOf(const UncomputedPhs& uncomputed) {
  for (const UncomputedPhRun& run : uncomputed.runs) {
    if (!run.first.IsRefusal()) return RunOutcome::Failed;
  }
  return RunOutcome::Refused;
}

// Runs a calculation and reports through the view what stopped it.
template <class View, class Calculation>
RunOutcome ReportingProblems(View& view, Calculation&& calculate) {
  std::optional<WaterProblem> problem;
  RunOutcome outcome = RunOutcome::Completed;
  try {
    calculate();
  } catch (const WaterInputError& error) {
    problem = error;
    outcome = RunOutcome::Failed;
  } catch (const RunRefusal& refusal) {
    problem = refusal;
    outcome = RunOutcome::Refused;
  } catch (const ReversedPhRange& reversed) {
    problem = reversed;
    outcome = RunOutcome::Refused;
  } catch (const UncomputedPhs& uncomputed) {
    problem = uncomputed;
    outcome = OutcomeOf(uncomputed);
  } catch (const water::WaterError& error) {
    problem = error;
    outcome = error.IsRefusal() ? RunOutcome::Refused : RunOutcome::Failed;
  } catch (const SweepStopped&) {
    outcome = RunOutcome::Cancelled;
  }
  if (problem) view.ReportProblem(*problem);
  return outcome;
}

}  // namespace

std::array<std::string, kWaterInputCount> WaterInputTexts::DefaultTexts() {
  std::array<std::string, kWaterInputCount> texts;
  for (const WaterInputDescription& input : kWaterInputs) {
    texts[WaterInputIndex(input.input)] = input.defaultText;
  }
  return texts;
}

RunOutcome WaterSweepCommand(WaterSweepView& view, const WaterInputTexts& texts,
                             std::string_view decimalSeparator) {
  return ReportingProblems(view, [&] {
    const WaterNumbers numbers(texts, kWaterSweepInputs, decimalSeparator);
    const water::WaterSweepInputs inputs{
        .water = {.totalCarbonate = numbers[WaterInput::TotalCarbonate],
                  .totalCalcium = numbers[WaterInput::TotalCalcium],
                  .sodiumChloride = SodiumChloride(numbers, texts)},
        .phMin = numbers[WaterInput::PhMin],
        .phMax = numbers[WaterInput::PhMax],
        .phStep = numbers[WaterInput::PhStep],
        .celsius = numbers[WaterInput::Temperature]};
    // The same pH walk, and the same limit, as the default model's sweep:
    // RunWaterSweep itself would walk a zero step for ever.
    const std::uint64_t rows = RefuseEndlessOrHugeRuns(inputs.phMax, inputs.phMin, inputs.phStep);
    // A step above zero walks down from PH_MAX: only a range the wrong way
    // round has no pH, and a table of nothing would hide the slip.
    if (rows == 0) {
      throw ReversedPhRange{.phMin = texts[WaterInput::PhMin],
                            .phMax = texts[WaterInput::PhMax],
                            .phStep = texts[WaterInput::PhStep],
                            .negativeStep = inputs.phStep < 0};
    }
    view.BeginWaterSweep(inputs, rows);
    UncomputedCollector uncomputed;
    water::RunWaterSweep(
        inputs,
        [&](const water::HeldPhRow& row) {
          uncomputed.RowComputed();
          view.AppendWaterRow(row);
          if (view.StopRequested()) throw SweepStopped{};
        },
        [&](const water::WaterError& error) { uncomputed.Add(error); });
    uncomputed.ThrowIfAny();
  });
}

RunOutcome CcppCommand(CcppView& view, const WaterInputTexts& texts,
                       std::string_view decimalSeparator) {
  return ReportingProblems(view, [&] {
    const WaterNumbers numbers(texts, kCcppInputs, decimalSeparator);
    const water::CcppWater water{.ph = numbers[WaterInput::Ph],
                                 .calcium = numbers[WaterInput::Calcium],
                                 .alkalinity = numbers[WaterInput::Alkalinity],
                                 .sodiumChloride = SodiumChloride(numbers, texts)};
    const double celsius = numbers[WaterInput::Temperature];
    const water::CcppResult result = water::ComputeCcpp(water::ConstantsAt(celsius), water);
    view.ShowCcpp({.water = water, .celsius = celsius, .result = result});
  });
}

}  // namespace dorvex
