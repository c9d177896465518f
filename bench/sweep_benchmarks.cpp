// Whole runs: the Calculate command over a sweep of 10^4 and 10^6 rows, its
// lines counted and dropped by the scripted window, beside the same sweep's
// floors.
#include "bench/sweep_benchmarks.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "bench/against_floors.h"
#include "bench/discarding_buffer.h"
#include "bench/reference_sweep.h"
#include "bench/sweep_floors.h"
#include "tests/support/recording_print_sink.h"
#include "tests/support/scripted_window.h"
#include "ui/commands/commands.h"

namespace dorvex::bench {
namespace {

// Times whole Calculate runs over the reference sweep of state.range(0) rows, with the two floors
// measured beside it.
void SweepFigure(benchmark::State& state) {
  const auto rows = static_cast<std::uint64_t>(state.range(0));
  const InputTexts boxes = ReferenceBoxTexts(rows);
  const SweepInputs inputs = ReadSweepInputs(boxes, ".");
  // If the parsed texts would not walk exactly the asked number of rows, the figure is skipped
  // rather than timing a different run.
  if (CountPhSteps(inputs.phMax, inputs.phMin, inputs.phStep, rows) != rows) {
    state.SkipWithError("the reference sweep does not have the expected number of rows");
    return;
  }
  DiscardingBuffer buffer;
  testing_support::RecordingPrintSink printSink;  // printing stays unticked
  bool failed = false;
  MeasureAgainstFloors(
      state, {rows, 0},
      [&] {
        // A fresh window each pass, so every timed run starts from an empty list.
        testing_support::ScriptedWindow view;
        view.Type(boxes);
        view.keepLines = false;
        CalculateCommand(view, printSink, ".");
        // Sticky across passes: a problem in any one of them marks the whole figure as skipped.
        failed = failed || !view.problems.empty();
        benchmark::DoNotOptimize(view.listLength);
      },
      [&] { ArithmeticFloor(inputs); }, [&] { ToCharsFloor(inputs, buffer); });
  if (failed) state.SkipWithError("the run did not complete");
}

}  // namespace

// Manual time: the reported times are the ones set by MeasureAgainstFloors, not the loop's own
// clock.
void RegisterSweepBenchmarks() {
  benchmark::RegisterBenchmark("Sweep/CalculateCommand", SweepFigure)
      ->Arg(10'000)
      ->Arg(1'000'000)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace dorvex::bench
