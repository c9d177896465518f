#include "ui/qt_printing/print_service.h"

#include "ui/qt_printing/cups_queue.h"
#include "ui/qt_printing/printer_failure.h"
#include "ui/qt_printing/spooled_job.h"

namespace dorvex {

void CheckPrintServiceReachable() {
  // Without its scheduler CUPS lists no printers, which Qt cannot tell apart
  // from a system that has none.
  if (!CupsSchedulerReachable()) {
    throw PrintError("印刷サービス (CUPS) に接続できないため、印刷できません。");
  }
}

void CheckPrinterAcceptsJobs(const QString& printerName) {
  // Qt does not say whether a CUPS queue accepts jobs; one that rejects them
  // would make the job vanish without a word from Qt.
  if (!CupsQueueAcceptsJobs(printerName)) {
    throw PrinterFailure("プリンター「%1」が印刷ジョブを受け付けていないため、印刷できません。",
                         printerName);
  }
}

void PrintAsOneJob(QPrinter& printer, const std::function<void()>& paint) {
  // Qt's abort() does not stop a document on its way to CUPS, which would
  // print the part painted before a failure; a spool file of the job's own
  // goes to the queue only once it holds the whole document.
  SpooledJob job(printer);
  paint();
  job.Submit();
}

}  // namespace dorvex
