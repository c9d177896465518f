// An analysis file of arbitrary bytes: reading it must never crash, and every
// row read must come back the same through the CSV the program writes of it:
// its name, its numbers as the same doubles, a row not read with its fields
// as typed and its problem, however they are quoted.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/parse_number.h"
#include "report/analysis_table.h"
#include "sample_files/analysis_file.h"
#include "sample_files/csv_reading.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dorvex;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = ReadAnalysisFile(text);
  const auto* samples = std::get_if<std::vector<AnalysisSample>>(&read);
  if (samples == nullptr) return 0;
  std::string written = AnalysisCsvHeader();
  for (const AnalysisSample& sample : *samples) {
    AnalysisRow row;
    row.sample = sample;
    row.problem = sample.problem;
    AppendAnalysisCsvLine(written, row);
  }
  const auto records = std::get<std::vector<FieldRecord>>(ReadCsvRecords(written));
  Require(records.size() == samples->size() + 1);
  const std::size_t columns = records.front().fields.size();
  for (std::size_t i = 0; i < samples->size(); ++i) {
    const AnalysisSample& sample = (*samples)[i];
    const std::vector<std::string>& fields = records[i + 1].fields;
    Require(fields.size() == columns && fields.front() == sample.name &&
            fields.back() == sample.problem);
    for (std::size_t j = 0; j < kAnalysisInputCount; ++j) {
      if (sample.problem.empty()) {
        Require(ParseNumber(fields[1 + j], ".") == sample.numbers[j]);
      } else {
        Require(fields[1 + j] == sample.texts[j]);
      }
    }
  }
  return 0;
}
