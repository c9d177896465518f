// The five field texts of a row, rendered once, and every way a row is shown
// (the list line, both padded variants, the printed row) held to them.
#include "report/field_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/table_lines.h"
#include "report/utf16.h"
#include "tests/support/example_run.h"
#include "tests/support/reference_row_texts.h"

namespace dorvex {
namespace {

using Texts = std::array<std::string, FieldTexts::kCount>;

SweepRow Row(double ph, double solubility, double precipitate, double calcium, double carbonate) {
  SweepRow row;
  row.ph = ph;
  row.solubilityMg = solubility;
  row.precipitateMg = precipitate;
  row.dissolvedCaMg = calcium;
  row.carbonateMgC = carbonate;
  return row;
}

Texts TextsOf(const SweepRow& row, std::string_view separator) {
  const FieldTexts texts(row, separator);
  Texts copies;
  for (std::size_t i = 0; i < copies.size(); ++i) copies[i] = std::string(texts.Texts()[i]);
  return copies;
}

std::string AssignedLine(const SweepRow& row, std::string_view separator) {
  std::string line = "left over from an earlier row";
  AssignListLine(line, FieldTexts(row, separator));
  return line;
}

TEST(FieldTexts, ChoosesEachPatternFromItsValue) {
  struct Case {
    SweepRow row;
    std::string_view separator;
    Texts expected;
  };
  const Case cases[] = {
      {Row(12, 6.783563531, 93.071488194, 2.771404722, 0.814027618),
       ".",
       {"12.00", "6.78356353", "93.07148819", "2.77140472", "0.81402762"}},
      // Below one and rounding up to one; nothing (or less) precipitated.
      {Row(0.999, 0.999999996, 0, 0.5, 1e-12),
       ".",
       {"1.00", "1.00000000", "0.00000000", "0.50000000", "0.00000000"}},
      {Row(-1, -0.25, -3, -0.999999996, -1e-9),
       ",",
       {"-1,00", "-0,25000000", "0,00000000", "-1,00000000", "0,00000000"}},
      {Row(0.5, 123456.12345678, -0.0, 1e7, 3),
       "\u066B",
       {"0\u066B50", "123456\u066B12345678", "0\u066B00000000", "10000000\u066B00000000",
        "3\u066B00000000"}},
      // The exact method's texts: a magnitude and a separator the fast path
      // declines.
      {Row(7, 1e300, 2, 3, 4),
       ".",
       {"7.00", "1" + std::string(300, '0') + ".00000000", "2.00000000", "3.00000000",
        "4.00000000"}},
      {Row(7, 1, 2, 3, 4),
       "<sep>",
       {"7<sep>00", "1<sep>00000000", "2<sep>00000000", "3<sep>00000000", "4<sep>00000000"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextsOf(c.row, c.separator), c.expected) << "pH " << c.row.ph;
  }
}

TEST(FieldTexts, EveryTextStandsAfterSpaces) {
  for (const std::string_view separator : {".", "<sep>"}) {  // the fast and the exact way
    const FieldTexts texts(Row(9, 1.5, 1e12, -2, 0), separator);
    for (std::size_t i = 0; i < FieldTexts::kCount; ++i) {
      for (std::size_t spaces : {std::size_t{0}, std::size_t{3}, FieldTexts::kSpacesBefore}) {
        EXPECT_EQ(texts.WithSpacesBefore(i, spaces),
                  std::string(spaces, ' ') + std::string(texts.Texts()[i]))
            << "field " << i << " separator " << separator;
      }
    }
  }
}

// The rows every way of showing a row is held to: short and long fields,
// values below one and rounding up to one, negative values, nothing
// precipitated, and texts of the exact method.
const SweepRow kRows[] = {
    Row(9, 1.44796518, 67.54065583, 12.98373767, 0.17375582),  // a pH of four characters
    Row(8, 0.45528135, 0, 40, 0.05463376),                     // nothing precipitated
    Row(0.5, 0.5, 0.5, 0.999999996, 1e-12),                    // values below one
    Row(0.999, 0.999999996, -2, 1, 0.9999999951),              // values that round to one
    Row(7, 123456.12345678, 1e-9, -0.25, 3),                   // a field wider than 14
    Row(-1, 1e300, 99999.999999999, 1e7, -1e-3),               // the exact method's texts
    Row(123.456, 1, 2, 3, 4),                                  // a pH wider than 5
};
const std::string_view kSeparators[] = {".", ",", "\u066B", "\uFF0C", "<sep>"};

// Where each field ends in the example table, in UTF-16 code units.
std::vector<std::size_t> FieldEnds(std::string_view line) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) ends.push_back(i + 1);
  }
  return ends;
}

// The start of text that holds its first `units` UTF-16 code units.
std::string_view Utf16Prefix(std::string_view text, std::size_t units) {
  std::size_t bytes = 0;
  while (bytes < text.size() && Utf16Length(text.substr(0, bytes)) < units) ++bytes;
  while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
  return text.substr(0, bytes);
}

std::string WithoutSpaces(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ') kept += c;
  }
  return kept;
}

// A padded field: the text, with only fill in front of it, at least width
// UTF-16 code units long and no longer than it needs to be.
void ExpectPadded(std::string_view field, std::string_view text, std::size_t width, char fill) {
  ASSERT_GE(field.size(), text.size());
  const std::string_view front = field.substr(0, field.size() - text.size());
  EXPECT_EQ(field.substr(front.size()), text);
  EXPECT_EQ(front, std::string(front.size(), fill)) << text;
  EXPECT_EQ(Utf16Length(field), std::max(width, Utf16Length(text))) << text;
}

TEST(RowViews, AllAgreeWithTheFieldTexts) {
  const std::vector<std::size_t> exampleEnds = FieldEnds(testing_support::kExampleLines[0]);
  ASSERT_EQ(exampleEnds.size(), FieldTexts::kCount);
  for (const SweepRow& row : kRows) {
    for (const std::string_view separator : kSeparators) {
      SCOPED_TRACE(testing::Message() << "pH " << row.ph << " separator " << separator);
      const Texts texts = TextsOf(row, separator);
      const testing_support::FormattedRow formatted = testing_support::FormatRow(row, separator);
      const RowTexts& screen = formatted.screen;
      const RowTexts print = PrintTexts(FieldTexts(row, separator));
      EXPECT_EQ(print, formatted.print);
      std::vector<std::string> printed;
      for (const PrintItem& item : PrintRow(print)) {
        if (const auto* text = std::get_if<std::string>(&item)) printed.push_back(*text);
      }
      EXPECT_EQ(printed, std::vector<std::string>(print.begin(), print.end()));

      // The line holds the texts and spaces only, each text ending at its
      // column of the example table; a field longer than its width pushes
      // the fields after it right.
      const std::string line = testing_support::ListLine(formatted.screen);
      std::string allTexts;
      std::size_t overflow = 0;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::size_t width = kListColumns[i].width;
        ExpectPadded(screen[i], texts[i], width, ' ');
        ExpectPadded(print[i], texts[i], width, '*');
        const std::size_t units = Utf16Length(texts[i]);
        overflow += units > width ? units - width : 0;
        EXPECT_TRUE(Utf16Prefix(line, exampleEnds[i] + overflow).ends_with(texts[i])) << line;
        allTexts += texts[i];
      }
      EXPECT_EQ(WithoutSpaces(line), allTexts);
      EXPECT_EQ(Utf16Length(line), exampleEnds.back() + overflow);
      EXPECT_EQ(AssignedLine(row, separator), line);
    }
  }
}

TEST(AssignListLine, WritesTheExampleLine) {
  const SweepRow row = Row(12, 6.783563531, 93.071488194, 2.771404722, 0.814027618);
  EXPECT_EQ(AssignedLine(row, "."), testing_support::kExampleLines[0]);
}

// A fill of no UTF-16 units (a stray continuation byte) can never reach the
// width; the text comes back as it is instead of the padding never ending.
TEST(PadLeft, FillWithoutLengthLeavesTheText) {
  EXPECT_EQ(testing_support::PadLeft("abc", 5, "\x80"), "abc");
  EXPECT_EQ(testing_support::PadLeft("abc", 5, ""), "abc");
}

}  // namespace
}  // namespace dorvex
