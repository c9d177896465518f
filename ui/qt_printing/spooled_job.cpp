#include "ui/qt_printing/spooled_job.h"

#include <algorithm>

#include <QDir>

#include "ui/qt_printing/cups_queue.h"
#include "ui/qt_printing/printer_failure.h"
#include "ui/qt_printing/printer_readiness.h"

namespace dorvex {
namespace {

// Qt's printer writes PDF for CUPS, and a PDF document ends with this marker
// once it has been written whole; a write that failed on the way (a full
// disk, a file size limit) leaves it off.
constexpr QByteArrayView kEndOfDocument = "%%EOF";
constexpr qint64 kTailBytes = 16;

bool HoldsWholeDocument(QFile& file) {
  if (!file.seek(std::max<qint64>(0, file.size() - kTailBytes))) return false;
  return file.readAll().trimmed().endsWith(kEndOfDocument);
}

}  // namespace

SpooledJob::SpooledJob(QPrinter& printer) : printer_(printer) {
  // Qt names no directory when the temporary one is missing, and the file
  // would land wherever the program was started.
  const QString directory = QDir::tempPath();
  if (!directory.isEmpty()) {
    file_.setFileTemplate(QDir(directory).filePath(QStringLiteral("dorvex-print-XXXXXX")));
  }
  if (directory.isEmpty() || !file_.open()) {
    throw PrinterFailure("プリンター「%1」で印刷を始められませんでした。", printer.printerName());
  }
  // The file loses its name at once, so that no spool file outlives the
  // program, however it ends; the printer and CUPS reach it through the
  // handle held open here. A name without the .pdf suffix keeps the
  // printer's own engine, with its page size and printable area, writing
  // into the file instead of the queue.
  handlePath_ = QStringLiteral("/dev/fd/%1").arg(file_.handle());
  file_.setAutoRemove(false);
  if (!QFile::exists(handlePath_) || !QFile::remove(file_.fileName())) {
    throw PrinterFailure("プリンター「%1」で印刷を始められませんでした。", printer.printerName());
  }
  printer.setOutputFileName(handlePath_);
}

void SpooledJob::Submit() {
  if (!HoldsWholeDocument(file_)) {
    printer_.abort();
    throw PrinterFailure("プリンター「%1」に送る印刷データを最後まで書き出せませんでした。",
                         printer_.printerName());
  }
  // The queue may have been stopped while the document was painted; it
  // would hold the job without a word.
  CheckPrinterReady(printer_.printerName());
  const QString media = printer_.pageLayout().pageSize().key();
  if (const auto failure =
          CupsPrintFile(printer_.printerName(), handlePath_, printer_.docName(), media)) {
    throw PrinterFailure("プリンター「%1」が印刷ジョブを受け付けませんでした (%2)。",
                         printer_.printerName(), QString::fromStdString(*failure));
  }
}

}  // namespace dorvex
