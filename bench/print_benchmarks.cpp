// What printing a run costs the program itself: the print sink keeping the
// report's lines and painting them into a PDF on a local file, the format
// Qt sends to CUPS, without the queue. Beside the same sweep's floors.
//
//   dorvex-print-benchmark [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/against_floors.h"
#include "bench/reference_sweep.h"
#include "bench/sweep_floors.h"
#include "report/field_texts.h"
#include "report/printed_report.h"
#include "report/table_lines.h"
#include "tests/support/recording_print_sink.h"
#include "ui/qt_printing/report_painter.h"
#include "ui/qt_printing/stored_print_lines.h"

namespace dorvex::bench {
namespace {

void PrintFigure(benchmark::State& state) {
  const auto rows = static_cast<std::uint64_t>(state.range(0));
  const SweepInputs inputs = ReadSweepInputs(ReferenceBoxTexts(rows), ".");
  // The lines a printed run hands its sink, to be handed again as often as
  // the figure is timed.
  testing_support::RecordingPrintSink report;
  PrintHeader(report, {"4.7E-9", "0.001", "0.001", {"12.00", "40.00"}});
  RunSweep(inputs,
           [&](const SweepRow& row) { PrintResultRow(report, PrintTexts(FieldTexts(row, "."))); });
  QTemporaryDir directory;
  const QString file = directory.filePath(QStringLiteral("report.pdf"));
  // B and C as a run sets them.
  const PageSetup setup{12, 100, 50};
  DiscardingBuffer buffer;
  std::size_t bytesHeld = 0;
  MeasureAgainstFloors(
      state, {rows, 0},
      [&] {
        StoredPrintLines lines;
        for (const PrintLineItems& line : report.lines) lines.Append(line);
        bytesHeld = lines.BytesHeld();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        PaintReport(printer, lines, setup, [](int, int) { return true; });
      },
      [&] { ArithmeticFloor(inputs); }, [&] { ToCharsFloor(inputs, buffer); });
  state.counters["us_per_row"] = state.counters["ns_per_row"] / 1000;
  state.counters["bytes_held_per_row"] = static_cast<double>(bytesHeld) / static_cast<double>(rows);
}

}  // namespace
}  // namespace dorvex::bench

int main(int argc, char** argv) {
  // Painting needs fonts, not a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::RegisterBenchmark("Print/PaintReport", dorvex::bench::PrintFigure)
      ->Arg(10'000)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
