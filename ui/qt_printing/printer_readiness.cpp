/*
 * Decides whether the default printer can take a job now, throwing PrintError with the reason when
 * it cannot. The checks run from the print service down to the queue: service, any printer at all,
 * a default printer, its state, then whether it accepts jobs.
 */
#include "ui/qt_printing/printer_readiness.h"

#include "ui/qt_printing/print_service.h"
#include "ui/qt_printing/printer_failure.h"

namespace dorvex {
namespace {

bool HasFailed(QPrinter::PrinterState state) {
  return state == QPrinter::Error || state == QPrinter::Aborted;
}

[[noreturn]] void ExplainMissingDefaultPrinter() {
  // Checked first, because an unreachable service also lists no printers and would otherwise read
  // as none installed.
  CheckPrintServiceReachable();
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    throw PrintError("プリンターがインストールされていないため、印刷できません。");
  }
  throw PrintError("既定のプリンターが設定されていないため、印刷できません。");
}

}  // namespace

QPrinterInfo ReadyDefaultPrinter() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) ExplainMissingDefaultPrinter();
  CheckPrinterReady(printer.printerName());
  return printer;
}

void CheckPrinterReady(const QString& printerName) {
  // A stopped queue would hold the job without printing it.
  if (HasFailed(QPrinterInfo::printerInfo(printerName).state())) {
    throw PrinterFailure("プリンター「%1」が停止しているため、印刷できません。", printerName);
  }
  CheckPrinterAcceptsJobs(printerName);
}

}  // namespace dorvex
