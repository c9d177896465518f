#pragma once

namespace dorvex::bench {

// dorvex-table --analysis --xlsx without the process: 10^4 samples read from
// CSV text or from a workbook, analysed and written as a workbook; and the
// reading of such a workbook alone.
void RegisterAnalysisBenchmarks();

}  // namespace dorvex::bench
