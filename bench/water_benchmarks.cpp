// Real water's goals: a sweep of 10^4 rows in at most 50 ms (5 µs a row), a
// CCPP in at most 50 µs and a water analysis, everything its report shows,
// in at most 100 µs.
#include "bench/water_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/example_waters.h"
#include "water/ccpp.h"
#include "water/held_ph.h"
#include "water/water_analysis.h"
#include "water/water_constants.h"

namespace dorvex::bench {
namespace {

// The example water, pH 12 down to 6 in 10^4 steps: rows with calcite and
// rows without, at 25 °C and in a hot-water pipe.
void WaterSweepFigure(benchmark::State& state) {
  const water::WaterSweepInputs inputs{
      .water = {.totalCarbonate = 1e-3, .totalCalcium = 1e-3, .sodiumChloride = 0.02},
      .phMin = 6,
      .phMax = 12,
      .phStep = 6.0 / 9'999,
      .celsius = static_cast<double>(state.range(0))};
  std::uint64_t rows = 0;
  double precipitated = 0;
  for (auto _ : state) {
    rows = 0;
    water::RunWaterSweep(
        inputs,
        [&](const water::HeldPhRow& row) {
          ++rows;
          precipitated += row.precipitated;
        },
        [](const water::WaterError&) {});
    benchmark::DoNotOptimize(precipitated);
  }
  if (rows != 10'000) state.SkipWithError("the sweep does not have 10^4 rows");
  state.counters["rows"] = static_cast<double>(rows);
}

// A hard water in a hot-water pipe: pH 8, Ca 2e-3, alkalinity 3e-3 at 60 °C, temperature
// constants included.
void CcppFigure(benchmark::State& state) {
  for (auto _ : state) {
    const water::CcppResult result =
        water::ComputeCcpp(water::ConstantsAt(60), {.ph = 8, .calcium = 2e-3, .alkalinity = 3e-3});
    benchmark::DoNotOptimize(result);
  }
}

// A hard water with every ion of the model (V13 of the reference waters):
// its speciation, saturation indices, pHs with the Langelier and Ryznar
// indices, and both CCPPs, temperature constants included.
void AnalysisFigure(benchmark::State& state) {
  for (auto _ : state) {
    const water::AnalysisResult result = water::AnalyseWater(kHardWater);
    benchmark::DoNotOptimize(result);
  }
}

}  // namespace

void RegisterWaterBenchmarks() {
  benchmark::RegisterBenchmark("RealWater/Sweep10000Rows", WaterSweepFigure)
      ->ArgName("celsius")
      ->Arg(25)
      ->Arg(90)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RealWater/Ccpp", CcppFigure)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("RealWater/Analysis", AnalysisFigure)->Unit(benchmark::kMicrosecond);
}

}  // namespace dorvex::bench
