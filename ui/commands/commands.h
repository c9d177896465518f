#pragma once

#include <string_view>

#include "report/print_sink.h"
#include "ui/commands/run_outcome.h"
#include "ui/commands/window_view.h"

namespace dorvex {

// Reads the six input boxes, shows the derived totals, appends one line per
// pH to the result list and prints the report when asked; a report of more
// than kPagesPrintedWithoutAsking pages is asked about before anything is
// shown. A failure stops the run where it happened, but never costs the user
// a line: what was appended stays, and the window is left ready for the next
// run. Once a row has been printed the print document is ended so that the
// paper holds what the list holds; a run that stops before that, or on a
// failure of the printer itself, abandons the document, so that no header
// without rows and no partial job is printed.
RunOutcome CalculateCommand(WindowView& view, PrintSink& printSink,
                            std::string_view decimalSeparator);

void ClearCommand(WindowView& view);

}  // namespace dorvex
