#pragma once

namespace dorvex::bench {

// Real water: a sweep of 10^4 rows and one CCPP, beside the default model's
// ComputePoint and whole runs.
void RegisterWaterBenchmarks();

}  // namespace dorvex::bench
