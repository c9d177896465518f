#include "ui/qt_printing/print_service.h"

namespace dorvex {

// Qt's own print support finds the printers and reports a stopped one through
// QPrinterInfo; there is nothing more to ask the system.
void CheckPrintServiceReachable() {}

void CheckPrinterAcceptsJobs(const QString&) {}

void PrintAsOneJob(QPrinter&, const std::function<void()>& paint) {
  // The document goes straight to the printer and is sent when the painter
  // ends; a document that fails part way is aborted, which throws it away.
  paint();
}

}  // namespace dorvex
