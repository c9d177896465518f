// PowerOfTen against the platform's std::pow(10, x) over the exponents of a
// long run (pH 12 down to 2.00001 by 0.00001, as dorvex-table walks it), and
// the slow multi-precision path alone, which the fast one rarely needs.
#include <cmath>
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/sweep.h"
#include "numeric/power_of_ten.h"
#include "numeric/power_of_ten_slow.h"

namespace {

const std::vector<double>& SweepExponents() {
  static const std::vector<double> exponents = [] {
    std::vector<double> values;
    dorvex::WalkPh(12, 2.00001, 0.00001, [&](double ph) {
      values.push_back(-ph);
      return true;
    });
    return values;
  }();
  return exponents;
}

template <class Power>
void RunOverSweep(benchmark::State& state, Power power) {
  const std::vector<double>& exponents = SweepExponents();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(power(exponents[i]));
    if (++i == exponents.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_StdPowOverSweep(benchmark::State& state) {
  RunOverSweep(state, [](double x) { return std::pow(10.0, x); });
}
BENCHMARK(BM_StdPowOverSweep);

void BM_PowerOfTenOverSweep(benchmark::State& state) {
  RunOverSweep(state, [](double x) { return dorvex::PowerOfTen(x); });
}
BENCHMARK(BM_PowerOfTenOverSweep);

void BM_PowerOfTenSlowOverSweep(benchmark::State& state) {
  RunOverSweep(state, [](double x) { return dorvex::detail::PowerOfTenSlow(x); });
}
BENCHMARK(BM_PowerOfTenSlowOverSweep);

}  // namespace
