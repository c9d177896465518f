/*
 * Registers every benchmark group, the analysis group only where the workbook is built, before
 * Google Benchmark parses its flags and runs the registered benchmarks they select.
 */
#include <benchmark/benchmark.h>

#if defined(DORVEX_HAS_WORKBOOK)
#include "bench/analysis_benchmarks.h"
#endif
#include "bench/dosing_benchmarks.h"
#include "bench/format_benchmarks.h"
#include "bench/sweep_benchmarks.h"
#include "bench/water_benchmarks.h"

int main(int argc, char** argv) {
  dorvex::bench::RegisterRowBenchmarks();
  dorvex::bench::RegisterSweepBenchmarks();
  dorvex::bench::RegisterWaterBenchmarks();
  dorvex::bench::RegisterDosingBenchmarks();
#if defined(DORVEX_HAS_WORKBOOK)
  dorvex::bench::RegisterAnalysisBenchmarks();
#endif
  benchmark::Initialize(&argc, argv);
  // An unrecognised argument ends the program with 1 before anything runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
