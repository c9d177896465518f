#pragma once

#include <functional>

#include <QPrinter>

#include "ui/qt_printing/stored_print_lines.h"

namespace dorvex {

// What the three set-up values of a run mean on paper.
struct PageSetup {
  // A: the font size in points; one that is no size at all (zero, negative,
  // not a number) prints at 12. The size shrinks below it when the widest
  // line would not fit across the paper, so that every line comes out whole.
  float fontPoints = 12;
  // B: a margin in tenths of a millimetre added to the left edge of the
  // printer's printable area ...
  float leftMarginTenthsMm = 0;
  // C: ... and one added to its top edge. Each margin takes at most a quarter
  // of the printable area; a negative one counts as none.
  float topMarginTenthsMm = 0;
};

// Told the pages painted so far and the pages the document has, before the
// first page and after each; false stops the painting.
using PageProgress = std::function<bool(int pagesDone, int pageCount)>;

// Paints the lines on the printer, a new page whenever the next row would not
// fit, and ends the document. Throws PrintError when the printer cannot
// start, continue or finish it, and PrintCancelled when progress stops it; a
// document that fails or stops part way is aborted first, so that no part of
// it is printed.
void PaintReport(QPrinter& printer, const StoredPrintLines& lines, const PageSetup& setup,
                 const PageProgress& progress);

// How many rows of paper a page of the printer takes for the given lines: at
// the set-up size, or at the smaller one they are painted in where the widest
// of them would not fit across the paper.
int ReportLinesPerPage(const QPrinter& printer, const StoredPrintLines& lines,
                       const PageSetup& setup);

}  // namespace dorvex
