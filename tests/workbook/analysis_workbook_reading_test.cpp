/*
 * Tests how .xlsx workbooks are read. ReadFirstWorksheet takes a zip archive's bytes and returns
 * either the first worksheet's rows as FieldRecords (a row number and its cells as text) or a
 * WorkbookReadError naming the problem. The helpers build workbooks in memory from sheet XML
 * through the test zip maker, so each case can change a single part or zip field. The fixture
 * gives each test its own temporary folder for files written by libxlsxwriter or by
 * WriteAnalysisWorkbook. ReadAnalysisWorkbook must turn those files into the same AnalysisSamples
 * that ReadAnalysisFile gives for the matching CSV text.
 */
#include "workbook/analysis_workbook_reading.h"

#include <xlsxwriter.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/parse_number.h"
#include "tests/support/zip_making.h"
#include "workbook/analysis_workbook.h"
#include "workbook/detail/zip_archive.h"
#include "workbook/sheet_reading.h"

namespace dorvex {
namespace {

namespace fs = std::filesystem;

using test::Relationship;
using test::RelationshipsXml;
using test::WorkbookXml;
using test::ZipMember;
using test::ZipOf;

// The sheet uses the spreadsheet namespace as its default, with no prefix. The prefixed form is
// tested separately below.
std::string SheetXml(std::string_view rows) {
  return "<worksheet xmlns=\"" + std::string(test::kSpreadsheetNamespace) + "\"><sheetData>" +
         std::string(rows) + "</sheetData></worksheet>";
}

// A non-empty `strings` is wrapped in an sst root in the same namespace. The cases below treat
// member 0 as xl/workbook.xml, member 1 as the sheet and the last member as the relationships.
std::vector<ZipMember> WorkbookMembers(std::string_view rows, std::string_view strings = {}) {
  return test::WorkbookMembers(
      SheetXml(rows), strings.empty() ? std::string()
                                      : "<sst xmlns=\"" + std::string(test::kSpreadsheetNamespace) +
                                            "\">" + std::string(strings) + "</sst>");
}

// The whole workbook as zip bytes, ready for ReadFirstWorksheet.
std::string Workbook(std::string_view rows, std::string_view strings = {}) {
  return ZipOf(WorkbookMembers(rows, strings));
}

// ADD_FAILURE is used instead of an ASSERT so that this non-void helper can still return. The
// empty result then also fails the caller's size check.
std::vector<FieldRecord> RecordsOf(std::string_view bytes) {
  auto read = ReadFirstWorksheet(bytes);
  if (const auto* error = std::get_if<WorkbookReadError>(&read)) {
    ADD_FAILURE() << error->problem;
    return {};
  }
  return std::get<std::vector<FieldRecord>>(read);
}

// The ASSERT on the sizes returns from this helper only. It keeps the loop from indexing past the
// shorter vector.
void ExpectRecords(const std::vector<FieldRecord>& read, const std::vector<FieldRecord>& expected,
                   std::string_view what) {
  ASSERT_EQ(read.size(), expected.size()) << what;
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].line, expected[i].line) << what << ", record " << i;
    EXPECT_EQ(read[i].fields, expected[i].fields) << what << ", record " << i;
  }
}

// Each way a writer may store a cell, as Excel, LibreOffice and openpyxl do.
TEST(SheetReading, ReadsCellsAsWorkbooksStoreThem) {
  // An empty `strings` gives a workbook without shared strings.
  const struct {
    std::string_view what;
    std::string_view rows;
    std::string_view strings;
    std::vector<FieldRecord> expected;
  } cases[] = {
      {"numbers as the text they are stored in, the very doubles",
       R"(<row r="1"><c r="A1"><v>7.2</v></c><c r="B1"><v>0.30000000000000004</v></c>)"
       R"(<c r="C1"><v>1.5E-3</v></c></row>)",
       {},
       {{1, {"7.2", "0.30000000000000004", "1.5E-3"}}}},
      {"shared strings, a rich text's runs joined, Japanese reading guides left out",
       R"(<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2" t="s"><v>0</v></c></row>)",
       R"(<si><t>ph</t></si><si><r><t>井戸</t></r><r><rPr><b/></rPr><t xml:space="preserve"> 3</t></r>)"
       R"(<rPh sb="0" eb="2"><t>イド</t></rPh></si>)",
       {{2, {"井戸 3", "ph"}}}},
      {"inline strings, as a writer keeping little in memory makes them",
       R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Well</t></is></c>)"
       R"(<c r="B1" t="inlineStr"><is><r><t>7</t></r><r><t>.2</t></r></is></c></row>)",
       {},
       {{1, {"Well", "7.2"}}}},
      {"entities and character references",
       R"(<row r="1"><c r="A1" t="inlineStr"><is><t>&lt;A&amp;B&gt; &quot;&apos;&#x6C34;&#27700;</t></is></c>)"
       R"(<c r="B1" t="inlineStr"><is><t><![CDATA[<&>]]></t></is></c></row>)",
       {},
       {{1, {"<A&B> \"'水水", "<&>"}}}},
      {"a formula's value last computed, a formula's text, truth values, an error",
       R"(<row r="1"><c r="A1"><f>B1*2</f><v>14.4</v></c><c r="B1" t="str"><f>"x"</f><v>x</v></c>)"
       R"(<c r="C1" t="b"><v>1</v></c><c r="D1" t="b"><v>0</v></c><c r="E1" t="e"><v>#DIV/0!</v></c></row>)",
       {},
       {{1, {"14.4", "x", "TRUE", "FALSE", "#DIV/0!"}}}},
      {"cells left out, or present with nothing in them, are empty fields; empty rows no records",
       R"(<row r="1"><c r="A1"><v>1</v></c><c r="B1" s="3"/><c r="D1"><v>4</v></c><c r="E1" s="3"/></row>)"
       R"(<row r="2" spans="1:5"><c r="A2" s="3"/></row><row r="7"><c r="C7"><v>3</v></c></row>)",
       {},
       {{1, {"1", "", "", "4"}}, {7, {"", "", "3"}}}},
      {"rows and cells without references follow the ones before",
       R"(<row><c><v>1</v></c><c><v>2</v></c></row><row r="4"><c r="B4"><v>3</v></c><c><v>4</v></c></row><row><c><v>5</v></c></row>)",
       {},
       {{1, {"1", "2"}}, {4, {"", "3", "4"}}, {5, {"5"}}}},
      {"the last columns a sheet has",
       R"(<row r="1048576"><c r="XFD1048576"><v>9</v></c></row>)",
       {},
       {{1048576,
         [] {
           // XFD is column 16384. Every cell before it is read as an empty field, so the record
           // holds 16383 empty strings and then "9".
           std::vector<std::string> fields(16384);
           fields.back() = "9";
           return fields;
         }()}}},
  };
  // Each case is wrapped into a complete workbook before it is read.
  for (const auto& c : cases)
    ExpectRecords(RecordsOf(Workbook(c.rows, c.strings)), c.expected, c.what);
}

// "First" means first in workbook.xml's sheet list, not the lowest sheetId or the first
// relationship. The chartsheet listed before it is skipped.
TEST(SheetReading, TakesAnyNamespacePrefixAndTheFirstWorksheet) {
  // Sheet "First" has r:id rId2, which the relationships resolve to worksheets/sheet2.xml. That
  // part uses the x: prefix and is stored without compression.
  std::vector<ZipMember> members = {
      {.name = "xl/workbook.xml",
       .contents = WorkbookXml("<sheet name=\"Chart\" sheetId=\"3\" r:id=\"rId3\"/>"
                               "<sheet name=\"First\" sheetId=\"2\" r:id=\"rId2\"/>"
                               "<sheet name=\"Second\" sheetId=\"1\" r:id=\"rId1\"/>")},
      {.name = "xl/_rels/workbook.xml.rels",
       .contents = RelationshipsXml(Relationship("rId1", "worksheet", "worksheets/sheet1.xml") +
                                    Relationship("rId3", "chartsheet", "chartsheets/sheet1.xml") +
                                    Relationship("rId2", "worksheet", "worksheets/sheet2.xml"))},
      {.name = "xl/worksheets/sheet1.xml",
       .contents =
           "<worksheet xmlns=\"" + std::string(test::kSpreadsheetNamespace) +
           "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>"},
      {.name = "xl/worksheets/sheet2.xml",
       .contents = "<x:worksheet xmlns:x=\"" + std::string(test::kSpreadsheetNamespace) +
                   "\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\"><x:v>2</x:v></x:c></x:row>"
                   "</x:sheetData></x:worksheet>",
       .deflated = false},
  };
  // Only sheet2.xml holds "2", so this record shows the order of workbook.xml was followed.
  ExpectRecords(RecordsOf(ZipOf(members)), {{1, {"2"}}}, "the second sheet in the file");
}

// at() throws std::out_of_range rather than writing past the end.
std::string WithByte(std::string bytes, std::size_t at, char value) {
  bytes.at(at) = value;
  return bytes;
}

// A file that is not a workbook, or not a whole one, is refused, its problem
// named, and never read past its bounds nor inflated beyond the cap.
TEST(SheetReading, RefusesWhatIsNotAWholeWorkbook) {
  // A valid workbook that serves as the base for the truncation and bit-flip cases.
  const std::string good = Workbook(R"(<row r="1"><c r="A1"><v>1</v></c></row>)");
  std::vector<ZipMember> noWorkbook = WorkbookMembers("");
  // Removes member 0, xl/workbook.xml.
  noWorkbook.erase(noWorkbook.begin());
  std::vector<ZipMember> noRelationships = WorkbookMembers("");
  // Removes the last member, the relationships.
  noRelationships.pop_back();
  std::vector<ZipMember> encrypted = WorkbookMembers("");
  // Bit 0 of a zip entry's general purpose flags marks the entry as encrypted.
  encrypted[1].flags = 1;
  std::vector<ZipMember> stored = WorkbookMembers("");
  // Stored without compression but with a stated size of 3, which disagrees with the bytes
  // actually stored.
  stored[1].deflated = false;
  stored[1].statedSize = 3;
  // One MiB of spaces deflates to very little. Only the stated size exceeds kMaxMemberBytes, so
  // the reader must refuse the member on its stated size alone.
  std::vector<ZipMember> bomb = WorkbookMembers(std::string(1 << 20, ' '));
  bomb[1].statedSize = static_cast<std::uint32_t>(detail::kMaxMemberBytes + 1);
  // States 1000 bytes but inflates to over 1 MiB, so inflation must stop once the output passes
  // the stated size.
  std::vector<ZipMember> growing = WorkbookMembers(std::string(1 << 20, ' '));
  growing[1].statedSize = 1000;
  // A small member that states 100,000,000 bytes, more than its few compressed bytes could
  // produce.
  std::vector<ZipMember> overclaiming = WorkbookMembers("");
  overclaiming[1].statedSize = 100'000'000;
  // Each row holds only an XFD cell, but each stands for 16384 cells. 300 × 16384 = 4,915,200
  // exceeds the 4,194,304 named in the message, while 256 such rows would reach it exactly.
  std::string farRight;
  for (int row = 1; row <= 300; ++row) {
    farRight += "<row r=\"" + std::to_string(row) + "\"><c r=\"XFD" + std::to_string(row) +
                "\"><v>1</v></c></row>";
  }
  // Its only sheet resolves to a chartsheet, so the workbook has a sheet but no worksheet.
  std::vector<ZipMember> chartsOnly = WorkbookMembers("");
  chartsOnly[0].contents = WorkbookXml("<sheet name=\"C\" sheetId=\"1\" r:id=\"rId1\"/>");
  chartsOnly.back().contents =
      RelationshipsXml(Relationship("rId1", "chartsheet", "chartsheets/sheet1.xml"));
  // A workbook.xml whose sheet list is empty.
  std::vector<ZipMember> noSheet = WorkbookMembers("");
  noSheet[0].contents = WorkbookXml("");
  // Entities that multiply when expanded. The expected problem names the document type itself, so
  // the reader must refuse before any expansion.
  const std::string laughs =
      "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
      "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]>"
      "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>&lol2;</t></is></c></row></sheetData>"
      "</worksheet>";
  std::vector<ZipMember> documentType = WorkbookMembers("");
  documentType[1].contents = laughs;
  // 30 is the fixed size of a zip local file header and the name follows it. This is where the
  // first member's data starts when it has no extra field, and +5 flips a byte inside its deflated
  // stream.
  const std::size_t firstData = 30 + std::string_view("xl/workbook.xml").size();

  // `problem` only needs to be a substring of the reported problem.
  const struct {
    std::string_view what;
    std::string bytes;
    std::string_view problem;
  } cases[] = {
      {"an empty file", "", "not an .xlsx workbook: the file is not a zip archive"},
      {"a CSV file", "temperature_c,ph\n12,7\n", "not a zip archive"},
      {"a file with a password to open it (an OLE compound file)",
       std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'), "encrypted"},
      {"a member encrypted by zip", ZipOf(encrypted), "the workbook is encrypted"},
      {"cut short", good.substr(0, good.size() - 10),
       "the workbook is damaged: the end of its zip archive is missing"},
      {"cut in its data", good.substr(0, 40) + good.substr(good.size() - 200), "damaged"},
      {"a bit flipped in a deflated member", WithByte(good, firstData + 5, '\x7F'), "damaged"},
      {"a stored member whose sizes disagree", ZipOf(stored), "stored with two sizes"},
      {"a member that claims more than the cap", ZipOf(bomb), "too large to read"},
      {"a member that inflates beyond what it claims", ZipOf(growing),
       "does not inflate to its size"},
      {"a small member that claims far more", ZipOf(overclaiming),
       "claims more than its compressed bytes can hold"},
      {"short rows standing for more cells than memory should hold", Workbook(farRight),
       "the worksheet is too large to read: more than 4194304 cells"},
      {"a zip of something else", ZipOf({{.name = "a.txt", .contents = "a"}}),
       "not an .xlsx workbook: it has no xl/workbook.xml"},
      {"no workbook part", ZipOf(noWorkbook), "it has no xl/workbook.xml"},
      {"no relationships", ZipOf(noRelationships), "it has no xl/_rels/workbook.xml.rels"},
      {"no sheet", ZipOf(noSheet), "the workbook has no sheet"},
      {"charts only", ZipOf(chartsOnly), "no worksheet"},
      {"a document type, its entities expanding", ZipOf(documentType), "document type"},
      {"tags that do not match", Workbook("<row><c><v>1</c></v></row>"),
       "xl/worksheets/sheet1.xml is not XML"},
      {"an unknown entity", Workbook("<row><c t=\"inlineStr\"><is><t>&nbsp;</t></is></c></row>"),
       "is not XML's own"},
      {"a reference to no character",
       Workbook("<row><c t=\"inlineStr\"><is><t>&#xD800;</t></is></c></row>"), "not a character"},
      {"a shared string the workbook lacks",
       Workbook("<row><c t=\"s\"><v>1</v></c></row>", "<si><t>a</t></si>"),
       "names a shared string it lacks"},
      {"cells out of order", Workbook("<row r=\"1\"><c r=\"B1\"/><c r=\"A1\"/></row>"),
       "a cell out of order"},
      {"a cell in another row's place", Workbook("<row r=\"1\"><c r=\"A2\"/></row>"),
       "a cell out of its row"},
      {"rows out of order", Workbook("<row r=\"2\"/><row r=\"1\"/>"), "a row out of order"},
      {"a column beyond XFD", Workbook("<row r=\"1\"><c r=\"XFE1\"/></row>"), "out of its row"},
  };
  // Every case must be refused. Its problem text must contain the expected words, and the full
  // text is printed when it does not.
  for (const auto& c : cases) {
    const auto read = ReadFirstWorksheet(c.bytes);
    const auto* error = std::get_if<WorkbookReadError>(&read);
    ASSERT_NE(error, nullptr) << c.what;
    EXPECT_NE(error->problem.find(c.problem), std::string::npos)
        << c.what << ": " << error->problem;
  }
}

// Gives each test a fresh folder for the files it writes and removes the folder afterwards.
class AnalysisWorkbookTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    // The random seed and the test name keep concurrent or repeated runs from sharing a folder.
    // The remove_all that follows clears anything a crashed run left behind.
    folder = fs::temp_directory_path() /
             ("dorvex-analysis-workbook-test-" + std::to_string(unit.random_seed()) + "-" +
              unit.current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
};

// A cell as the test writes it: a number, or a text.
struct Cell {
  // When set, the cell is written as a number and `text` is ignored.
  std::optional<double> number;
  // Without a number, empty text writes no cell at all, which the reader must read as an empty
  // field.
  std::string text;
};

// A workbook libxlsxwriter writes of `rows` (the first at row 1), shared
// strings or, keeping little in memory, inline ones; a second sheet after it.
void WriteWorkbook(const fs::path& path, const std::vector<std::vector<Cell>>& rows,
                   bool inlineStrings) {
  // In constant_memory mode libxlsxwriter writes strings inline rather than into the shared string
  // table.
  lxw_workbook_options options{};
  options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
  // Returns null when the file cannot be created, which ends this helper through the ASSERT.
  lxw_workbook* workbook = workbook_new_opt(path.string().c_str(), &options);
  ASSERT_NE(workbook, nullptr);
  // The data sheet is added first. The sheet "other" added at the end must be ignored.
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, "試料");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const Cell& cell = rows[r][c];
      const auto row = static_cast<lxw_row_t>(r);
      const auto column = static_cast<lxw_col_t>(c);
      if (cell.number) {
        worksheet_write_number(sheet, row, column, *cell.number, nullptr);
      } else if (!cell.text.empty()) {
        worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
      }
    }
  }
  worksheet_write_string(workbook_add_worksheet(workbook, "other"), 0, 0, "unknown", nullptr);
  // Closing writes the file. A failure here returns from the helper only, and the caller's read
  // then reports it.
  ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

// The same samples as a CSV file and as a workbook, number cells and text
// cells alike, are read the same: numbers, problems, and the lines of the
// CSV file, which stand where the sheet's rows do.
TEST_F(AnalysisWorkbookTest, ReadsSamplesAsTheCsvFileHoldingThemIsRead) {
  const auto n = [](double value) { return Cell{value, {}}; };
  const auto t = [](std::string text) { return Cell{std::nullopt, std::move(text)}; };
  // Row by row this is the header, a good sample, the same values as text cells, a pH "7,2", an
  // empty row, an empty magnesium, a negative magnesium, a missing alkalinity and two cells beyond
  // the header.
  const std::vector<std::vector<Cell>> rows = {
      {t("name"), t("temperature_c"), t("ph"), t("ca_mg_per_l"), t("mg_mg_per_l"),
       t("alkalinity_mg_per_l_as_caco3")},
      {t("井戸 1"), n(12), n(7.2), n(150), n(40), n(300)},
      {t("text cells"), t("12"), t(" 7.25 "), t("1.5e2"), t(""), t("300")},
      {t("a comma"), n(12), t("7,2"), n(150), n(1), n(300)},
      {},
      {t("no magnesium"), n(25), n(8), n(60), t(""), n(120)},
      {t("negative"), n(12), n(7), n(150), n(-1), n(300)},
      {t("no alkalinity"), n(12), n(7), n(150), n(0)},
      {t("beyond the header"), n(12), n(7), n(150), n(0), n(300), t(""), t("x")},
  };
  // The same rows written as CSV, so that both readers get identical content.
  std::string csv;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i != 0) csv += ',';
      const Cell& cell = row[i];
      if (cell.number) {
        // to_chars writes the shortest text that reads back as the same double, and 32 characters
        // is enough for any double.
        std::string text(32, '\0');
        text.resize(std::to_chars(text.data(), text.data() + text.size(), *cell.number).ptr -
                    text.data());
        csv += text;
      } else if (!cell.text.empty()) {
        // Quoting keeps " 7.25 " with its spaces and "7,2" with its comma as single fields.
        csv += "\"" + cell.text + "\"";
      }
    }
    // A short non-empty row is padded with commas to the header's width: the five cells of "no
    // alkalinity" become six fields, the last one empty. The empty row stays an empty line, and
    // the eight-cell row keeps its extra fields.
    if (!row.empty() && row.size() < rows[0].size()) csv.append(rows[0].size() - row.size(), ',');
    csv += '\n';
  }
  // std::get throws if reading the CSV text fails.
  const auto fromCsv = std::get<std::vector<AnalysisSample>>(ReadAnalysisFile(csv));
  // Both ways libxlsxwriter can store strings. The same path is overwritten each time.
  for (const bool inlineStrings : {false, true}) {
    const fs::path path = folder / "samples.xlsx";
    WriteWorkbook(path, rows, inlineStrings);
    const auto read = ReadAnalysisWorkbook(path);
    const auto* samples = std::get_if<std::vector<AnalysisSample>>(&read);
    // gtest evaluates the streamed message only on failure, which is exactly when the read holds a
    // problem.
    ASSERT_NE(samples, nullptr) << std::get<AnalysisFileProblem>(read).problem;
    ASSERT_EQ(samples->size(), fromCsv.size());
    for (std::size_t i = 0; i < samples->size(); ++i) {
      const AnalysisSample& sample = (*samples)[i];
      SCOPED_TRACE(sample.name + (inlineStrings ? ", inline strings" : ", shared strings"));
      EXPECT_EQ(sample.line, fromCsv[i].line);
      EXPECT_EQ(sample.name, fromCsv[i].name);
      EXPECT_EQ(sample.numbers, fromCsv[i].numbers);
      EXPECT_EQ(sample.problem, fromCsv[i].problem);
      EXPECT_EQ(sample.refused, fromCsv[i].refused);
    }
  }
  // What the rows above mean, that the comparison is not of two wrong readings.
  EXPECT_EQ(fromCsv.at(1).numbers[AnalysisInputIndex(AnalysisInput::Ph)], 7.25);
  EXPECT_EQ(fromCsv.at(2).line, 4u);
  EXPECT_EQ(fromCsv.at(2).problem, "ph \"7,2\" is not a number");
  EXPECT_EQ(fromCsv.at(3).line, 6u);
  EXPECT_TRUE(fromCsv.at(3).problem.empty());
  EXPECT_EQ(fromCsv.at(4).problem, "mg_mg_per_l \"-1\" is negative");
  EXPECT_EQ(fromCsv.at(5).problem, "alkalinity_mg_per_l_as_caco3 \"\" is empty");
  // The 8 counts the empty seventh field as well as "x".
  EXPECT_EQ(fromCsv.at(6).problem, "8 fields, the header has 6");
}

TEST_F(AnalysisWorkbookTest, AWorkbooksProblemIsTheFilesAndTheHeadersIsItsRow) {
  const struct {
    std::string_view what;
    std::string bytes;
    std::size_t line;
    std::string_view problem;
  } cases[] = {
      {"an empty sheet", Workbook(""), 0, "no header row"},
      {"an unknown column in the header on row 3",
       Workbook(R"(<row r="3"><c r="A3" t="inlineStr"><is><t>calcium</t></is></c></row>)"), 3,
       "unknown column \"calcium\""},
      {"a header missing columns",
       Workbook(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>ph</t></is></c></row>)"), 1,
       "missing column(s): temperature_c, ca_mg_per_l, alkalinity_mg_per_l_as_caco3"},
      {"not a workbook", "name,ph\n", 0, "not an .xlsx workbook"},
  };
  for (const auto& c : cases) {
    const fs::path path = folder / "case.xlsx";
    // The temporary stream flushes and closes at the end of this statement, before the file is
    // read.
    std::ofstream(path, std::ios::binary) << c.bytes;
    const auto read = ReadAnalysisWorkbook(path);
    const auto* problem = std::get_if<AnalysisFileProblem>(&read);
    ASSERT_NE(problem, nullptr) << c.what;
    EXPECT_EQ(problem->line, c.line) << c.what;
    EXPECT_NE(problem->problem.find(c.problem), std::string::npos)
        << c.what << ": " << problem->problem;
  }
  // A path that does not exist.
  const auto missing = ReadAnalysisWorkbook(folder / "none.xlsx");
  EXPECT_EQ(std::get<AnalysisFileProblem>(missing).problem, "the file cannot be read");
}

// The program's own workbook of results reads back cell for cell: its file
// name, its titles and each sample's numbers as the very doubles.
TEST_F(AnalysisWorkbookTest, ReadsBackTheProgramsOwnWorkbook) {
  // A name that needs XML escaping, a pH with sixteen significant digits and 0.30000000000000004
  // test that text and doubles round-trip exactly. The second sample has pH "x".
  auto samples = std::get<std::vector<AnalysisSample>>(
      ReadAnalysisFile("name,temperature_c,ph,ca_mg_per_l,alkalinity_mg_per_l_as_caco3\n"
                       "\"A & <B>\",12.3,7.123456789012345,0.30000000000000004,300\n"
                       "Bad,12,x,150,300\n"));
  std::vector<AnalysisRow> rows;
  for (AnalysisSample& sample : samples) {
    AnalysisRow row;
    row.sample = std::move(sample);
    rows.push_back(std::move(row));
  }
  // Copying the sample's problem makes the writer fill its row's problem column.
  rows[1].problem = rows[1].sample.problem;
  const fs::path path = folder / "results.xlsx";
  // nullopt means the workbook was written. The file name given here appears as a title cell.
  ASSERT_EQ(WriteAnalysisWorkbook(path, {"水 & water.csv", {}}, rows), std::nullopt);
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::vector<FieldRecord> records = RecordsOf(bytes);
  // records[3] is the header on sheet row 5, and the two samples follow it on rows 6 and 7.
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[1].fields, (std::vector<std::string>{"分析ファイル", "水 & water.csv"}));
  EXPECT_EQ(records[3].line, 5u);
  EXPECT_EQ(records[3].fields.front(), "name");
  EXPECT_EQ(records[3].fields.at(1), "T (°C)");
  EXPECT_EQ(records[3].fields.back(), "problem");
  const FieldRecord& good = records[4];
  EXPECT_EQ(good.line, 6u);
  EXPECT_EQ(good.fields.front(), "A & <B>");
  // Parsing each written number with "." gives back the very double that was read, so the writer
  // loses no precision.
  for (std::size_t i = 0; i < kAnalysisInputCount; ++i) {
    EXPECT_EQ(ParseNumber(good.fields.at(1 + i), "."), rows[0].sample.numbers[i])
        << kAnalysisInputColumns[i].csvName;
  }
  // The bad row keeps its raw pH text and puts its problem in the last column.
  const FieldRecord& bad = records[5];
  EXPECT_EQ(bad.fields.at(2), "x");
  EXPECT_EQ(bad.fields.back(), "ph \"x\" is not a number");
}

}  // namespace
}  // namespace dorvex
