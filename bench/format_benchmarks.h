#pragma once

namespace dorvex::bench {

// FormatNumber on each pattern and the ways a computed row becomes its texts,
// each against the floors.
void RegisterRowBenchmarks();

}  // namespace dorvex::bench
