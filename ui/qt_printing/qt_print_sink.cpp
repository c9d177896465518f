#include "ui/qt_printing/qt_print_sink.h"

#include <utility>

#include <QPrinter>

#include "ui/qt_printing/print_service.h"
#include "ui/qt_printing/printer_readiness.h"

namespace dorvex {

void QtPrintSink::ApplySetting(PrintSetting which, float value) {
  switch (which) {
    case PrintSetting::A: pageSetup_.fontPoints = value; break;
    case PrintSetting::B: pageSetup_.leftMarginTenthsMm = value; break;
    case PrintSetting::C: pageSetup_.topMarginTenthsMm = value; break;
  }
}

void QtPrintSink::PrintLine(const PrintLineItems& items) { lines_.Append(items); }

void QtPrintSink::EndDocument() {
  // Taken before anything can fail, so that the lines of a failed document
  // never turn up in the next run's job; they are freed on the way out.
  const StoredPrintLines lines = std::exchange(lines_, {});
  if (lines.Empty()) return;
  QPrinter printer(ReadyDefaultPrinter(), QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Dorvex"));
  PrintAsOneJob(printer, [&] { PaintReport(printer, lines, pageSetup_); });
}

void QtPrintSink::AbandonDocument() { lines_ = {}; }

int QtPrintSink::LinesPerPage() const {
  try {
    const QPrinter printer(ReadyDefaultPrinter(), QPrinter::HighResolution);
    return ReportLinesPerPage(printer, pageSetup_);
  } catch (const PrintError&) {
    return 0;
  }
}

}  // namespace dorvex
