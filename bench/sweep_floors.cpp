/*
 * Both floors drive the same RunSweep a run uses; the arithmetic one only copies each row and
 * keeps the copy observable, so it costs the sweep alone.
 */
#include "bench/sweep_floors.h"

#include <benchmark/benchmark.h>

#include "bench/to_chars_floor.h"

namespace dorvex::bench {

void ArithmeticFloor(const SweepInputs& inputs) {
  RunSweep(inputs, [](const SweepRow& row) {
    SweepRow computed = row;
    benchmark::DoNotOptimize(computed);
  });
}

void ToCharsFloor(const SweepInputs& inputs, DiscardingBuffer& buffer) {
  RunSweep(inputs, [&](const SweepRow& row) { WriteToCharsFloor(row, buffer); });
  benchmark::DoNotOptimize(buffer);
}

}  // namespace dorvex::bench
