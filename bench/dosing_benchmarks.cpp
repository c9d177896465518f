#include "bench/dosing_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/example_waters.h"
#include "water/dosing.h"

namespace dorvex::bench {
namespace {

// A soft, aggressive water, as a utility conditions it.
constexpr water::WaterAnalysis kSoftWater{
    .temperatureC = 15, .ph = 6.8, .calcium = 8, .magnesium = 2, .alkalinity = 15};

// The requests measured, by the benchmark's argument: caustic soda to pH
// 8.3, lime softening to pH 10.3, caustic soda to a closed CCPP of 3 mg/L
// as CaCO3 (each step of its search a CCPP of its own), CO2 to saturation.
water::DosingRequest RequestOf(std::int64_t which) {
  using water::DosingChemical;
  using water::DosingGoal;
  switch (which) {
    case 0: return {kHardWater, DosingChemical::SodiumHydroxide, {DosingGoal::Ph, 8.3}};
    case 1: return {kHardWater, DosingChemical::CalciumHydroxide, {DosingGoal::Ph, 10.3}, true};
    case 2: return {kSoftWater, DosingChemical::SodiumHydroxide, {DosingGoal::ClosedCcpp, 3}};
    default:
      return {kHardWater, DosingChemical::CarbonDioxide, {DosingGoal::CalciteSaturationIndex, 0}};
  }
}

// The dose and everything the water after it reports: the analysis of the
// water included, its temperature's constants, the search and both CCPPs
// of the dosed water.
void DoseFigure(benchmark::State& state) {
  const water::DosingRequest request = RequestOf(state.range(0));
  for (auto _ : state) {
    const water::DosingResult result = water::DoseWater(request);
    benchmark::DoNotOptimize(result);
  }
}

// 200 doses from none to twice the dose the request finds, each point's pH,
// saturation index and closed CCPP.
void TitrationCurveFigure(benchmark::State& state) {
  const water::DosingRequest request = RequestOf(state.range(0));
  const double highest = 2 * water::DoseWater(request).dose;
  std::size_t points = 0;
  for (auto _ : state) {
    const std::vector<water::TitrationPoint> curve = water::TitrationCurve(request, highest, 200);
    points = curve.size();
    benchmark::DoNotOptimize(curve.data());
  }
  if (points != 200) state.SkipWithError("the curve does not have 200 points");
}

}  // namespace

void RegisterDosingBenchmarks() {
  benchmark::RegisterBenchmark("Dosing/Dose", DoseFigure)
      ->ArgName("request")
      ->DenseRange(0, 3)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Dosing/TitrationCurve200Points", TitrationCurveFigure)
      ->ArgName("request")
      ->DenseRange(0, 1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace dorvex::bench
