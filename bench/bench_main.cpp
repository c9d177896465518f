#include <benchmark/benchmark.h>

#include "bench/format_benchmarks.h"
#include "bench/sweep_benchmarks.h"
#include "bench/water_benchmarks.h"

int main(int argc, char** argv) {
  dorvex::bench::RegisterRowBenchmarks();
  dorvex::bench::RegisterSweepBenchmarks();
  dorvex::bench::RegisterWaterBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
