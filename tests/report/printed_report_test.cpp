/*
 * Drives the print path through PlainTextPrintSink. The sink writes each PrintLine to a stream as
 * one text line and turns PrintTab items into spaces up to a 1-based character column. The header
 * and result-row writers are checked against whole expected texts. ReportPageCount is checked on a
 * recording sink, so the header's line count comes from what PrintHeader really emits.
 */
#include "report/printed_report.h"

#include <cstdint>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "report/plain_text_print_sink.h"
#include "tests/support/recording_print_sink.h"

namespace dorvex {
namespace {

// Prints one line of items through a fresh sink and returns what reached the stream, line end
// included.
std::string Render(const PrintLineItems& items) {
  std::ostringstream out;
  PlainTextPrintSink sink(out);
  sink.PrintLine(items);
  return out.str();
}

TEST(PlainTextPrintSink, TabsMoveToCharacterColumns) {
  // Tab 4 puts the next text at column 4, so 3 spaces come before ab. ab ends at column 5, and tab
  // 8 then adds 2 spaces.
  EXPECT_EQ(Render({PrintTab{4}, "ab", PrintTab{8}, "c"}), "   ab  c\n");
  EXPECT_EQ(Render({PrintTab{1}, "x"}), "x\n");
  // A position exactly at the column stays on the line.
  EXPECT_EQ(Render({"abc", PrintTab{4}, "d"}), "abcd\n");
  // Beyond the column, printing continues at that column of the next line.
  EXPECT_EQ(Render({"abcdef", PrintTab{3}, "g"}), "abcdef\n  g\n");
  EXPECT_EQ(Render({std::string()}), "\n");
  // Japanese characters take one column each, like any other character.
  EXPECT_EQ(Render({"全Ca", PrintTab{5}, "x"}), "全Ca x\n");
}

// BeginRun and EndRun write nothing to the stream; the sink only records the settings they make
// and counts the ended document.
TEST(PlainTextPrintSink, KeepsSettingsWithoutPrintingThem) {
  std::ostringstream out;
  PlainTextPrintSink sink(out);
  BeginRun(sink);
  EndRun(sink);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(sink.Setting(PrintSetting::A), 12.0f);
  EXPECT_FALSE(sink.Setting(PrintSetting::B).has_value());
  EXPECT_EQ(sink.DocumentsEnded(), 1);
}

TEST(PrintHeader, WritesTheParameterBlockAndColumnHeaders) {
  std::ostringstream out;
  PlainTextPrintSink sink(out);
  PrintHeader(sink, {"4.7E-9", "0.001", "0.001", {"12.00", "40.00"}});
  const std::string pad39(39, ' ');
  const std::string expected =
      "\n\n\n" + pad39 + "溶解度積Ksp(mol/L)2 = 4.7E-9\n" + pad39 +
      "全炭酸濃度(mol/L)     = 0.001\n" + pad39 + "全炭酸濃度(mg-C/L)  = 12.00\n" + pad39 +
      "全Ca濃度(mol/L)        = 0.001\n" + pad39 + "全Ca濃度(mg-Ca/L)   = 40.00\n" + "\n" +
      std::string(13, ' ') +
      " pH     Dorvex溶解度(mg/l)   Dorvex↓(mg/l)     \u3000溶解性Ca(mg/l)      "
      "\u3000液中CO3--(mg-C/l) \n" +
      std::string(62, ' ') + "(溶解性Dorvex含む)    (溶解性Dorvex含む) \n";
  EXPECT_EQ(out.str(), expected);
  // Printing the header also changes these settings on the sink.
  EXPECT_EQ(sink.Setting(PrintSetting::B), 100.0f);
  EXPECT_EQ(sink.Setting(PrintSetting::C), 50.0f);
}

TEST(PrintResultRow, PutsTheAsteriskFieldsAtTheirColumns) {
  std::ostringstream out;
  PlainTextPrintSink sink(out);
  PrintResultRow(sink,
                 {"12.00", "****6.78356353", "***93.07148819", "****2.77140472", "****0.81402762"});
  EXPECT_EQ(out.str(), std::string(13, ' ') +
                           "12.00   ****6.78356353        ***93.07148819        "
                           "****2.77140472        ****0.81402762\n");
}

TEST(ReportPageCount, CountsTheHeaderAndEveryRow) {
  // Counted on a sink that records the lines, not a copy of the constant.
  testing_support::RecordingPrintSink sink;
  PrintHeader(sink, {"4.7E-9", "0.001", "0.001", {"12.00", "40.00"}});
  ASSERT_EQ(sink.lines.size(), kReportHeaderLines);
  struct Case {
    std::uint64_t rows;
    int linesPerPage;
    std::uint64_t pages;
  };
  // The header's eleven lines share pages with the rows. 49 rows plus 11 make 60, which fits one
  // page of 60, while 50 rows need a second page. 20'001 rows plus 11 at 71 lines a page round up
  // to 282 pages. A page of zero or fewer lines gives zero pages.
  for (const Case& c :
       {Case{0, 60, 1}, Case{49, 60, 1}, Case{50, 60, 2}, Case{7, 18, 1}, Case{20'001, 71, 282},
        Case{1'000'000, 1, 1'000'011}, Case{20'001, 0, 0}, Case{5, -3, 0}}) {
    EXPECT_EQ(ReportPageCount(c.rows, c.linesPerPage), c.pages)
        << c.rows << " rows at " << c.linesPerPage << " lines a page";
  }
}

TEST(PlainTextPrintSink, AnAbandonedDocumentIsNotCountedAsEnded) {
  std::ostringstream out;
  PlainTextPrintSink sink(out);
  BeginRun(sink);
  AbandonRun(sink);
  EXPECT_EQ(sink.DocumentsAbandoned(), 1);
  EXPECT_EQ(sink.DocumentsEnded(), 0);
  EXPECT_EQ(sink.LinesPerPage(), 0);
}

}  // namespace
}  // namespace dorvex
