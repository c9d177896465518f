#pragma once

namespace dorvex::bench {

// Whole runs of the Calculate command into a discarding window, against the
// floors.
void RegisterSweepBenchmarks();

}  // namespace dorvex::bench
