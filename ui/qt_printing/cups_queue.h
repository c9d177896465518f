#pragma once

#include <optional>
#include <string>

#include <QString>

namespace dorvex {

// What CUPS knows about a print queue that Qt's printing classes do not tell.

// False when the CUPS scheduler cannot be reached at all.
bool CupsSchedulerReachable();

// False when the queue has been told to reject jobs (cupsreject) or is gone;
// printerName may name an instance as "queue/instance".
bool CupsQueueAcceptsJobs(const QString& printerName);

// Sends the document in the file at path to the queue as one job with the
// given title and paper size (a page size key such as "A4"), printed on one
// side. Returns the scheduler's own words when the queue did not take it.
std::optional<std::string> CupsPrintFile(const QString& printerName, const QString& path,
                                         const QString& title, const QString& media);

}  // namespace dorvex
