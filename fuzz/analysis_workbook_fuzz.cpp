// A workbook of arbitrary bytes, and a workbook whose worksheet is arbitrary
// text (its zip whole, so that the text reaches the XML reader past the CRC
// check): reading either must never crash nor read out of bounds, and what is
// read must be what a sheet can hold, each row read a sample on its row.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tests/support/zip_making.h"
#include "workbook/analysis_workbook_reading.h"
#include "workbook/sheet_reading.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void Check(std::string_view bytes) {
  using namespace dorvex;
  const auto read = ReadFirstWorksheet(bytes);
  const auto* records = std::get_if<std::vector<FieldRecord>>(&read);
  const auto samples = ReadAnalysisWorkbookBytes(bytes);
  if (records == nullptr) {
    Require(!std::get<WorkbookReadError>(read).problem.empty());
    Require(std::get<AnalysisFileProblem>(samples).line == 0);
    return;
  }
  std::size_t lastLine = 0;
  for (const FieldRecord& record : *records) {
    Require(record.line > lastLine && record.line <= 1048576);
    Require(!record.fields.empty() && record.fields.size() <= 16384);
    Require(!record.fields.back().empty());
    lastLine = record.line;
  }
  if (const auto* analysed = std::get_if<std::vector<AnalysisSample>>(&samples)) {
    Require(analysed->size() + 1 == records->size());
    for (std::size_t i = 0; i < analysed->size(); ++i) {
      Require((*analysed)[i].line == (*records)[i + 1].line);
    }
  }
}

}  // namespace

// The first byte chooses: even, the bytes are the file; odd, the rest is the
// worksheet's XML, a NUL byte between it and the shared strings' XML.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    Check(rest);
    return 0;
  }
  const std::size_t nul = rest.find('\0');
  const std::string sheet(rest.substr(0, nul));
  const std::string strings(nul == std::string_view::npos ? "" : rest.substr(nul + 1));
  Check(dorvex::test::ZipOf(dorvex::test::WorkbookMembers(sheet, strings)));
  return 0;
}
