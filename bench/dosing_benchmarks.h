#pragma once

namespace dorvex::bench {

// Dosing's goals: one dose with the water it makes in at most 1 ms, a
// titration curve of 200 points in at most 20 ms.
void RegisterDosingBenchmarks();

}  // namespace dorvex::bench
