/*
 * Asks the CUPS scheduler through libcups whether it answers at all, whether a named queue takes
 * jobs, and sends a spool file to a queue as one job. A printer name of the form "queue/instance"
 * is split at its first slash: the instance only picks a destination's options, so printing uses
 * the queue part alone. Each function frees what libcups allocated before it returns.
 */
#include "ui/qt_printing/cups_queue.h"

#include <cstring>

#include <cups/cups.h>

namespace dorvex {

bool CupsSchedulerReachable() {
  // Blocking, with a 5000 ms timeout, so a scheduler that does not answer holds the caller for
  // about five seconds at most.
  http_t* connection =
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
  if (connection == nullptr) return false;
  httpClose(connection);
  return true;
}

bool CupsQueueAcceptsJobs(const QString& printerName) {
  const QByteArray name = printerName.section(u'/', 0, 0).toUtf8();
  const QByteArray instance = printerName.section(u'/', 1).toUtf8();
  cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                              instance.isEmpty() ? nullptr : instance.constData());
  if (destination == nullptr) return false;
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", destination->num_options, destination->options);
  // A destination without the option counts as accepting; only the exact value "false" marks a
  // rejecting queue.
  const bool accepts = accepting == nullptr || std::strcmp(accepting, "false") != 0;
  cupsFreeDests(1, destination);
  return accepts;
}

std::optional<std::string> CupsPrintFile(const QString& printerName, const QString& path,
                                         const QString& title, const QString& media) {
  // The queue's own name: an instance ("queue/instance") only chooses options.
  const QByteArray queue = printerName.section(u'/', 0, 0).toUtf8();
  const QByteArray file = path.toLocal8Bit();
  const QByteArray name = title.toUtf8();
  const QByteArray paper = media.toUtf8();
  cups_option_t* options = nullptr;
  int optionCount = cupsAddOption("sides", "one-sided", 0, &options);
  if (!paper.isEmpty())
    optionCount = cupsAddOption("media", paper.constData(), optionCount, &options);
  const int job =
      cupsPrintFile(queue.constData(), file.constData(), name.constData(), optionCount, options);
  cupsFreeOptions(optionCount, options);
  // A job id above 0 means the queue took the file; otherwise the last libcups error says why.
  if (job > 0) return std::nullopt;
  return std::string(cupsLastErrorString());
}

}  // namespace dorvex
