/*
 * Checks how a sweep row becomes the screen list line and the printer's texts. ExampleRows runs
 * RunSweep and turns each row into a FormattedRow through FormatRow; ListLine joins its screen
 * texts, and its print texts carry asterisk fill. The list lines must equal kExampleLines
 * character for character, also with a decimal comma. AssignListLine and PrintTexts, which work
 * from one FieldTexts, must agree with that plain composition.
 */
#include "report/table_lines.h"

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/sweep.h"
#include "report/field_texts.h"
#include "tests/support/example_run.h"
#include "tests/support/reference_row_texts.h"

namespace dorvex {
namespace {

using testing_support::FormatRow;
using testing_support::FormattedRow;
using testing_support::kExampleLines;
using testing_support::ListLine;
using testing_support::PadLeft;

// Indices of each quantity's column in kListColumns, so the tests below name fields by the row
// member rather than by position.
constexpr std::size_t kPh = ListColumnOf(&SweepRow::ph);
constexpr std::size_t kSolubility = ListColumnOf(&SweepRow::solubilityMg);
constexpr std::size_t kPrecipitate = ListColumnOf(&SweepRow::precipitateMg);
constexpr std::size_t kDissolvedCalcium = ListColumnOf(&SweepRow::dissolvedCaMg);
constexpr std::size_t kCarbonateIon = ListColumnOf(&SweepRow::carbonateMgC);

// The Ksp text is read with the same separator the row texts use. The rows come from pH 12
// downward in steps of 1, so index 3 is pH 9 and index 4 is pH 8.
std::vector<FormattedRow> ExampleRows(std::string_view separator, const char* ksp) {
  std::vector<FormattedRow> rows;
  RunSweep({ReadKsp(ksp, separator), 0.001, 0.001, 6, 12, 1},
           [&](const SweepRow& row) { rows.push_back(FormatRow(row, separator)); });
  return rows;
}

TEST(ListLine, ReproducesTheExampleTable) {
  const std::vector<FormattedRow> rows = ExampleRows(".", "4.7E-9");
  ASSERT_EQ(rows.size(), kExampleLines.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(ListLine(rows[i].screen), kExampleLines[i]);
    // With the point separator every character of these lines is one byte, so 66 bytes is the
    // line's full width.
    EXPECT_EQ(ListLine(rows[i].screen).size(), 66u);
  }
}

TEST(ListLine, FollowsADecimalCommaInEveryColumn) {
  const std::vector<FormattedRow> rows = ExampleRows(",", "4,7E-9");
  ASSERT_EQ(rows.size(), kExampleLines.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string expected = kExampleLines[i];
    // The example lines hold only numbers and spaces, so swapping each point for a comma gives the
    // expected decimal-comma line.
    for (char& c : expected) c = c == '.' ? ',' : c;
    EXPECT_EQ(ListLine(rows[i].screen), expected);
  }
}

TEST(FormatRow, PrintVariantFillsWithAsterisks) {
  const std::vector<FormattedRow> rows = ExampleRows(".", "4.7E-9");
  const RowTexts& ph9 = rows[3].print;
  EXPECT_EQ(ph9[kPh], "*9.00");
  EXPECT_EQ(ph9[kDissolvedCalcium], "***12.98373767");
  const RowTexts& ph8 = rows[4].print;
  EXPECT_EQ(ph8[kPrecipitate], "****0.00000000");
  EXPECT_EQ(ph8[kSolubility], "****0.45528135");
}

TEST(FormatRow, ChoosesThePatternFromTheValue) {
  SweepRow row;
  row.ph = 0.5;
  row.solubilityMg = 123456.12345678;
  row.precipitateMg = 0.5;
  row.dissolvedCaMg = 1;
  row.carbonateMgC = 0.999999996;
  const FormattedRow formatted = FormatRow(row, ".");
  // pH 0.5 keeps its leading zero and is padded to its five-unit column, while the 15-character
  // solubility text is wider than its column and is left uncut.
  EXPECT_EQ(formatted.screen[kPh], " 0.50");
  EXPECT_EQ(formatted.screen[kSolubility], "123456.12345678");
  EXPECT_EQ(formatted.screen[kPrecipitate], "    0.50000000");
  EXPECT_EQ(formatted.screen[kDissolvedCalcium], "    1.00000000");
  EXPECT_EQ(formatted.screen[kCarbonateIon], "    1.00000000");
  // The long field is not cut; it pushes the rest of the line right.
  EXPECT_EQ(ListLine(formatted.screen),
            " 0.50123456.12345678      0.50000000      1.00000000     1.00000000");
}

TEST(FormatRow, NothingPrecipitatedIsTheFixedZeroTextInTheUsersSeparator) {
  SweepRow row;
  row.ph = 7;
  row.precipitateMg = -0.0;
  // Negative zero precipitate is written without a sign, and the print variant uses the user's
  // separator with asterisk fill.
  EXPECT_EQ(FormatRow(row, ".").screen[kPrecipitate], "    0.00000000");
  EXPECT_EQ(FormatRow(row, ",").print[kPrecipitate], "****0,00000000");
}

TEST(PadLeft, CountsUtf16CodeUnitsAndNeverCuts) {
  struct Case {
    const char* text;
    std::size_t width;
    const char* expected;
  };
  for (const Case& c :
       {Case{"9.00", 5, " 9.00"}, Case{"12.00", 5, "12.00"}, Case{"123456", 5, "123456"},
        Case{"", 3, "   "}, Case{"\u20AC", 3, "  \u20AC"},  // one unit
        Case{"\U0001D11E", 3, " \U0001D11E"}}) {            // two units
    // Width counts UTF-16 code units: the euro sign is one unit and gets two spaces, while U+1D11E
    // is a surrogate pair of two units and gets one.
    EXPECT_EQ(PadLeft(c.text, c.width, " "), c.expected) << c.text;
  }
  EXPECT_EQ(PadLeft("1.5", 6, "*"), "***1.5");
}

TEST(PrintRow, PlacesTheFieldsAtTheirColumns) {
  const RowTexts print{"12.00", "a", "b", "c", "d"};
  const PrintLineItems items = PrintRow(print);
  // Each column gives a tab item followed by its text, so the items alternate and number twice the
  // column count.
  ASSERT_EQ(items.size(), 2 * kListColumns.size());
  for (std::size_t i = 0; i < kListColumns.size(); ++i) {
    EXPECT_EQ(std::get<PrintTab>(items[2 * i]), PrintTab{kListColumns[i].printTab});
    EXPECT_EQ(std::get<std::string>(items[2 * i + 1]), print[i]);
  }
}

// The program composes the list line and the printer's texts from one set of
// field texts; they are what the plain composition gives.
TEST(AssignListLine, AndPrintTextsMatchThePlainComposition) {
  // The line starts with stale text, so the check shows that AssignListLine replaces the whole
  // line rather than adding to it.
  std::string line = "left over from an earlier row";
  RunSweep({4.7E-9, 0.001, 0.001, 6, 12, 1}, [&](const SweepRow& row) {
    const FieldTexts texts(row, ".");
    AssignListLine(line, texts);
    const FormattedRow plain = FormatRow(row, ".");
    EXPECT_EQ(line, ListLine(plain.screen));
    EXPECT_EQ(PrintTexts(texts), plain.print);
  });
}

}  // namespace
}  // namespace dorvex
