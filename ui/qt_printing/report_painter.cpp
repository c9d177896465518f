#include "ui/qt_printing/report_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "ui/qt_common/fixed_pitch_font.h"
#include "ui/qt_printing/line_placement.h"
#include "ui/qt_printing/printer_failure.h"
#include "ui/qt_printing/row_glyph_run.h"

namespace dorvex {
namespace {

constexpr float kDefaultFontPoints = 12;
constexpr qreal kMillimetresPerInch = 25.4;
// A margin may take at most this share of the printable area, so that a
// stray set-up value cannot push the report off the paper.
constexpr qreal kMaxMarginShare = 0.25;
// Text advances are not exactly proportional to the point size, so shrinking
// to fit may take a second look; each try shrinks by the measured overshoot.
constexpr int kMaxFitAttempts = 8;

qreal UsablePoints(float points) {
  return std::isfinite(points) && points > 0 ? points : kDefaultFontPoints;
}

qreal MarginPixels(float tenthsMm, int resolution, qreal printableExtent) {
  if (!std::isfinite(tenthsMm)) return 0;
  const qreal pixels = tenthsMm / 10.0 / kMillimetresPerInch * resolution;
  return std::clamp(pixels, qreal{0}, printableExtent * kMaxMarginShare);
}

// The part of the printable area the text may use, in the painter's
// coordinates, whose origin is the printable area's top left corner.
QRectF TextArea(const QPrinter& printer, const PageSetup& setup) {
  const QSizeF printable = printer.pageRect(QPrinter::DevicePixel).size();
  const qreal left =
      MarginPixels(setup.leftMarginTenthsMm, printer.resolution(), printable.width());
  const qreal top = MarginPixels(setup.topMarginTenthsMm, printer.resolution(), printable.height());
  return {left, top, printable.width() - left, printable.height() - top};
}

QFont SetUpFont(qreal points) {
  QFont font(FixedPitchJapaneseFamily());
  font.setPointSizeF(points);
  return font;
}

// The report's font at one size on the printer, with what placing and drawing
// the lines take from it.
struct PrintFont {
  PrintFont(qreal points, const QPrinter& printer)
      : font(SetUpFont(points)), metrics(font, &printer), rowGlyphs(font, &printer) {}

  // Row texts are measured from their shaped glyphs, any other by Qt.
  qreal TextWidth(std::string_view text) const {
    if (const std::optional<qreal> advance = rowGlyphs.Advance(text)) return *advance;
    return metrics.horizontalAdvance(QString::fromUtf8(text));
  }

  QFont font;
  QFontMetricsF metrics;
  RowGlyphRun rowGlyphs;
};

// Each text of each line at its place; the lines are placed afresh for every
// pass, as keeping a million placed rows would cost far more than placing.
template <class Visit>
void ForEachPlacedRow(const StoredPrintLines& lines, const PrintFont& font, Visit&& visit) {
  const qreal columnWidth = font.metrics.averageCharWidth();
  const auto width = [&font](std::string_view text) { return font.TextWidth(text); };
  lines.ForEach([&](const PrintLineItems& line) {
    for (const PlacedRow& row : PlaceLine(line, columnWidth, width)) visit(row);
  });
}

// The size the lines are painted in, and the rows of paper they take at it.
struct FittedSize {
  qreal points = 0;
  int rows = 0;
};

// The set-up size, or a smaller one when the widest row would run off the
// right edge.
FittedSize FitToWidth(const QPrinter& printer, const StoredPrintLines& lines, qreal points,
                      qreal width) {
  for (int attempt = 1;; ++attempt) {
    qreal widest = 0;
    int rows = 0;
    ForEachPlacedRow(lines, PrintFont(points, printer), [&](const PlacedRow& row) {
      widest = std::max(widest, RightEdge(row));
      ++rows;
    });
    if (widest <= width || attempt == kMaxFitAttempts) return {points, rows};
    points *= width / widest;
  }
}

// Throws the document away before saying why: a painter still active would
// end it on its way out, and an ended document goes to the printer.
template <class Why>
[[noreturn]] void AbortAndThrow(QPrinter& printer, QPainter& painter, const Why& failure) {
  printer.abort();
  painter.end();
  throw failure;
}

// The rows a text area takes: the first always, each further one while it
// ends above the bottom.
int RowsPerPage(const QRectF& area, const QFontMetricsF& metrics) {
  const qreal further = (area.height() - metrics.height()) / metrics.lineSpacing();
  return 1 + std::max(0, static_cast<int>(std::floor(further)));
}

}  // namespace

void PaintReport(QPrinter& printer, const StoredPrintLines& lines, const PageSetup& setup,
                 const PageProgress& progress) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    throw PrinterFailure("プリンター「%1」で印刷を始められませんでした。", printer.printerName());
  }
  const QRectF area = TextArea(printer, setup);
  const FittedSize size = FitToWidth(printer, lines, UsablePoints(setup.fontPoints), area.width());
  PrintFont font(size.points, printer);
  painter.setFont(font.font);
  const QFontMetricsF& metrics = font.metrics;

  const int rowsPerPage = RowsPerPage(area, metrics);
  const int pageCount = std::max(1, (size.rows + rowsPerPage - 1) / rowsPerPage);
  int pagesDone = 0;
  const auto reportProgress = [&] {
    if (!progress(pagesDone, pageCount)) {
      AbortAndThrow(printer, painter, PrintCancelled{});
    }
  };
  reportProgress();
  qreal top = area.top();
  ForEachPlacedRow(lines, font, [&](const PlacedRow& row) {
    if (top > area.top() && top + metrics.height() > area.bottom()) {
      ++pagesDone;
      reportProgress();
      if (!printer.newPage()) {
        AbortAndThrow(printer, painter,
                      PrinterFailure("プリンター「%1」で次のページを始められませんでした。",
                                     printer.printerName()));
      }
      top = area.top();
    }
    const qreal baseline = top + metrics.ascent();
    for (const PlacedText& placed : row) {
      if (!font.rowGlyphs.Add(placed.text, placed.x)) {
        painter.drawText(QPointF(area.left() + placed.x, baseline), QString::fromUtf8(placed.text));
      }
    }
    font.rowGlyphs.DrawAndClear(painter, QPointF(area.left(), baseline));
    top += metrics.lineSpacing();
  });
  // The last page too may be turned down: nothing has been sent yet.
  pagesDone = pageCount;
  reportProgress();
  if (!painter.end()) {
    throw PrinterFailure("プリンター「%1」への印刷を終えられませんでした。", printer.printerName());
  }
}

int ReportLinesPerPage(const QPrinter& printer, const StoredPrintLines& lines,
                       const PageSetup& setup) {
  const QRectF area = TextArea(printer, setup);
  const qreal points =
      FitToWidth(printer, lines, UsablePoints(setup.fontPoints), area.width()).points;
  return RowsPerPage(area, QFontMetricsF(SetUpFont(points), &printer));
}

}  // namespace dorvex
