#pragma once

#include <QPrinter>
#include <QPrinterInfo>

namespace dorvex {

// The system's default printer when it can take a job now; otherwise throws
// PrintError saying why not: no print service, no printer, no default
// printer, or a default printer that is stopped or refuses jobs.
QPrinterInfo ReadyDefaultPrinter();

// Throws PrintError when the printer is stopped or refuses jobs now.
void CheckPrinterReady(const QString& printerName);

}  // namespace dorvex
