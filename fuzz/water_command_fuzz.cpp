// Real water's commands on arbitrary texts: no crash, no hang, an outcome
// that agrees with what the view was told, rows only inside a begun sweep
// and never more than it announced, and nothing written as "nan" or "inf"
// in the terminal's tables or the CSV.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "core/parse_number.h"
#include "core/sweep.h"
#include "report/water_csv.h"
#include "report/water_text.h"
#include "tests/support/recording_water_view.h"
#include "ui/commands/water_commands.h"

namespace {

using namespace dorvex;
using testing_support::RecordingWaterView;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Sweeps longer than this are passed over: a row of real water takes
// microseconds, and the fuzzer would spend its time on the few inputs that
// ask for a million. What only such sweeps meet, the refusal above the row
// limit, is held by the unit tests.
constexpr std::uint64_t kMaxFuzzedRows = 300;

// Counted as the command will count them, from the texts as it reads them.
bool LongerThanFuzzed(const WaterInputTexts& texts, std::string_view separator) {
  double phMin = 0;
  double phMax = 0;
  double phStep = 0;
  try {
    phMin = ParseNumber(texts[WaterInput::PhMin], separator);
    phMax = ParseNumber(texts[WaterInput::PhMax], separator);
    phStep = ParseNumber(texts[WaterInput::PhStep], separator);
  } catch (const RunError&) {
    return false;  // the command stops at the text
  }
  // A zero step is refused before its first row, so it costs nothing.
  return phStep != 0 && CountPhSteps(phMax, phMin, phStep, kMaxFuzzedRows) > kMaxFuzzedRows;
}

void RequireNoNonNumber(std::string_view text) {
  Require(text.find("nan") == std::string_view::npos);
  Require(text.find("inf") == std::string_view::npos);
}

bool IsRefusal(const WaterProblem& problem) {
  if (const auto* error = std::get_if<water::WaterError>(&problem)) return error->IsRefusal();
  if (const auto* uncomputed = std::get_if<UncomputedPhs>(&problem)) {
    for (const UncomputedPhRun& run : uncomputed->runs) {
      if (!run.first.IsRefusal()) return false;
    }
    return true;
  }
  return std::holds_alternative<RunRefusal>(problem) ||
         std::holds_alternative<ReversedPhRange>(problem);
}

// The pHs a sweep could not compute, as many as it reported; none where it
// reported something else.
std::uint64_t UncomputedCount(const RecordingWaterView& view) {
  std::uint64_t count = 0;
  for (const WaterProblem& problem : view.problems) {
    if (const auto* uncomputed = std::get_if<UncomputedPhs>(&problem)) {
      Require(!uncomputed->runs.empty());
      for (const UncomputedPhRun& run : uncomputed->runs) count += run.count;
    }
  }
  return count;
}

// The outcome and the problem agree: a completed or stopped calculation
// reports none, any other exactly one, as the last thing it does.
void CheckOutcome(RunOutcome outcome, const RecordingWaterView& view) {
  switch (outcome) {
    case RunOutcome::Completed:
    case RunOutcome::Cancelled: Require(view.problems.empty()); return;
    case RunOutcome::Refused:
    case RunOutcome::Failed:
      Require(view.problems.size() == 1 &&
              std::holds_alternative<testing_support::ProblemReported>(view.log.back()));
      Require(IsRefusal(view.problems.front()) == (outcome == RunOutcome::Refused));
      return;
    case RunOutcome::Ignored: break;
  }
  Require(false);
}

void CheckSweep(RunOutcome outcome, const RecordingWaterView& view, std::string_view separator,
                std::uint64_t stopAfter) {
  CheckOutcome(outcome, view);
  Require(view.sweeps.size() <= 1 && view.ccpps.empty());
  if (view.sweeps.empty()) {
    // A sweep not begun was stopped by its texts or its pH range.
    Require(view.rows.empty() && !view.problems.empty());
    Require(!std::holds_alternative<water::WaterError>(view.problems.front()));
    return;
  }
  const auto* begun = std::get_if<testing_support::WaterSweepBegun>(&view.log.front());
  Require(begun != nullptr);
  const std::uint64_t announced = begun->rowCount;
  Require(view.rows.size() <= announced);
  // Every pH of a sweep that ran to its end has a row or is named.
  const std::uint64_t uncomputed = UncomputedCount(view);
  if (outcome == RunOutcome::Completed || uncomputed != 0) {
    Require(view.rows.size() + uncomputed == announced);
  }
  if (outcome == RunOutcome::Cancelled) Require(view.rows.size() == stopAfter);
  std::string text = WaterSweepTextHeader();
  std::string csv(kWaterSweepCsvHeader);
  for (const water::HeldPhRow& row : view.rows) {
    AppendWaterSweepTextLine(text, row, separator);
    AppendWaterSweepCsvLine(csv, row);
  }
  RequireNoNonNumber(text);
  RequireNoNonNumber(csv);
}

void CheckCcpp(RunOutcome outcome, const RecordingWaterView& view, std::string_view separator) {
  CheckOutcome(outcome, view);
  Require(view.sweeps.empty() && view.rows.empty());
  Require(outcome != RunOutcome::Cancelled);
  Require(view.ccpps.size() == (outcome == RunOutcome::Completed ? 1u : 0u));
  for (const CcppReport& report : view.ccpps) {
    std::string csv(kCcppCsvHeader);
    AppendCcppCsvLine(csv, report.result);
    RequireNoNonNumber(csv);
    RequireNoNonNumber(CcppText(report.result, separator));
  }
}

}  // namespace

// The first byte chooses the calculation (bit 0: the CCPP), the separator
// (bit 1: ","), the background's measure (bits 2 and 3) and, in bits 4 to 7,
// after how many rows the user stops a sweep (0: never). The texts follow,
// separated by newlines, in the order the calculation reads them; those left
// out keep their defaults.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool ccpp = data[0] & 1;
  const std::string separator = (data[0] & 2) ? "," : ".";
  const std::uint64_t stopAfter = data[0] >> 4;
  const std::span<const WaterInput> order =
      ccpp ? std::span<const WaterInput>(kCcppInputs) : kWaterSweepInputs;
  WaterInputTexts texts;
  texts.backgroundMeasure = static_cast<water::BackgroundMeasure>(((data[0] >> 2) & 3) % 3);
  std::size_t next = 0;
  std::string typed;
  for (std::size_t i = 1; i <= size && next < order.size(); ++i) {
    if (i == size || data[i] == '\n') {
      texts[order[next++]] = typed;
      typed.clear();
    } else {
      typed += static_cast<char>(data[i]);
    }
  }

  RecordingWaterView view;
  if (ccpp) {
    CheckCcpp(CcppCommand(view, texts, separator), view, separator);
    return 0;
  }
  if (LongerThanFuzzed(texts, separator)) return 0;
  if (stopAfter != 0) view.stopAfterRows = stopAfter;
  CheckSweep(WaterSweepCommand(view, texts, separator), view, separator, stopAfter);
  return 0;
}
