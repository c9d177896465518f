#pragma once

#include <functional>

#include <QPrinter>
#include <QString>

namespace dorvex {

// How a document reaches the system's printers, and what the print service
// tells about them that Qt's printing classes do not. The build takes one of
// two implementations: print_service_cups.cpp talks to CUPS through libcups
// (Linux and the BSDs), print_service_qt.cpp leaves everything to Qt's own
// print support (Windows, macOS).

// Throws PrintError when the print service itself cannot be reached.
void CheckPrintServiceReachable();

// Throws PrintError when the printer has been told to refuse jobs; printerName
// may name a CUPS instance as "queue/instance".
void CheckPrinterAcceptsJobs(const QString& printerName);

// Has paint draw the document on printer and sends it as one job, whole or
// not at all. Throws PrintError, sending nothing, when the job cannot be
// prepared, when the document did not come out whole, and when the printer
// turns the job away; paint's own PrintError and PrintCancelled pass
// through, sending nothing.
void PrintAsOneJob(QPrinter& printer, const std::function<void()>& paint);

}  // namespace dorvex
