#pragma once

namespace dorvex::bench {

// dorvex-table --analysis --xlsx without the process: 10^4 samples read from
// CSV text, analysed and written as a workbook.
void RegisterAnalysisBenchmarks();

}  // namespace dorvex::bench
