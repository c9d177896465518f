/*
 * Turns CSV text, or records already split from a sheet, into analysis samples. ReadAnalysisFile
 * splits the text with ReadCsvRecords and passes the records to ReadAnalysisRecords. That function
 * places the header's columns once with PlacesOf, then reads each later record through SampleOf
 * and ReadAnalysisSample. A header problem stops the whole file, while a row's problem stays on
 * that row's sample, so the other rows are still read. WaterAnalysisOf turns a sample without a
 * problem into the water model's input.
 */
#include "sample_files/analysis_file.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "core/parse_number.h"
#include "core/run_error.h"
#include "sample_files/csv_reading.h"

namespace dorvex {
namespace {

// Where each column of the file goes: the name, an input, or (at the end of
// the file's line) nowhere, for a column the file has but the header does not.
struct ColumnPlaces {
  std::optional<std::size_t> name;
  // Column index of each input, by AnalysisInputIndex; empty for an optional input the header does
  // not name.
  std::array<std::optional<std::size_t>, kAnalysisInputCount> inputs{};
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::variant<ColumnPlaces, AnalysisFileProblem> PlacesOf(const FieldRecord& header) {
  ColumnPlaces places;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::string& title = header.fields[i];
    std::optional<std::size_t>* place = nullptr;
    if (title == kAnalysisNameColumn) place = &places.name;
    for (const AnalysisInputColumn& column : kAnalysisInputColumns) {
      if (title == column.csvName) place = &places.inputs[AnalysisInputIndex(column.input)];
    }
    // A title that matches neither the name column nor any input column stops the file at the
    // header's line, and so does a title placed twice.
    if (place == nullptr) {
      return AnalysisFileProblem{header.line, "unknown column " + Quoted(title)};
    }
    if (*place) return AnalysisFileProblem{header.line, "column " + Quoted(title) + " given twice"};
    *place = i;
  }
  std::string missing;
  // Every required column the header lacks is named in the one problem, as "missing column(s): A,
  // B", rather than only the first.
  for (const AnalysisInputColumn& column : kAnalysisInputColumns) {
    if (column.required && !places.inputs[AnalysisInputIndex(column.input)]) {
      missing += (missing.empty() ? "" : ", ") + std::string(column.csvName);
    }
  }
  if (!missing.empty()) return AnalysisFileProblem{header.line, "missing column(s): " + missing};
  return places;
}

// Why a number is outside its column's range, if it is.
std::optional<std::string> OutsideOf(const AnalysisRange& range, double value) {
  // A range with a finite top is closed at both ends; a range open upward checks only its bottom,
  // inclusive or strict as lowestAllowed says. With lowest 0 not allowed, 0 gives "must be above
  // 0" and -1 gives "is negative".
  if (range.highest != std::numeric_limits<double>::infinity()) {
    if (value >= range.lowest && value <= range.highest) return std::nullopt;
    return "is outside " + water::NumberText(range.lowest) + " to " +
           water::NumberText(range.highest);
  }
  if (range.lowestAllowed ? value >= range.lowest : value > range.lowest) return std::nullopt;
  if (value < 0) return std::string("is negative");
  return "must be above " + water::NumberText(range.lowest);
}

// Places the fields of one row and reads them; a row of another count of
// fields than the header's is not read.
AnalysisSample SampleOf(const FieldRecord& record, const ColumnPlaces& places,
                        std::size_t headerSize) {
  AnalysisSample sample;
  // A row of the wrong width keeps default numbers and gets only its problem and line, as "3
  // fields, the header has 4".
  if (record.fields.size() != headerSize) {
    sample.problem = std::to_string(record.fields.size()) + " fields, the header has " +
                     std::to_string(headerSize);
  } else {
    std::array<std::string, kAnalysisInputCount> texts{};
    for (std::size_t index = 0; index < kAnalysisInputCount; ++index) {
      // An optional column the header lacks leaves its text empty, which ReadAnalysisSample reads
      // as left out.
      if (const auto place = places.inputs[index]) texts[index] = record.fields[*place];
    }
    // File rows always use "." as the decimal separator; the name is empty when the file has no
    // name column.
    sample = ReadAnalysisSample(places.name ? record.fields[*places.name] : std::string(),
                                std::move(texts), ".");
  }
  sample.line = record.line;
  return sample;
}

}  // namespace

std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> ReadAnalysisFile(
    std::string_view text) {
  auto read = ReadCsvRecords(text);
  if (const auto* error = std::get_if<CsvReadError>(&read)) {
    return AnalysisFileProblem{error->line, error->problem};
  }
  return ReadAnalysisRecords(std::get<std::vector<FieldRecord>>(read));
}

std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> ReadAnalysisRecords(
    std::span<const FieldRecord> records) {
  if (records.empty()) return AnalysisFileProblem{0, "no header row: the file is empty"};
  const auto places = PlacesOf(records.front());
  if (const auto* problem = std::get_if<AnalysisFileProblem>(&places)) return *problem;
  std::vector<AnalysisSample> samples;
  samples.reserve(records.size() - 1);
  for (const FieldRecord& record : records.subspan(1)) {
    samples.push_back(
        SampleOf(record, std::get<ColumnPlaces>(places), records.front().fields.size()));
  }
  return samples;
}

bool IsAnalysisWorkbook(const std::filesystem::path& path) {
  const std::u8string extension = path.extension().u8string();
  // Lowers only ASCII A to Z in the extension, so ".XLSX" and ".Xlsx" both match; an extension
  // that is not five code units long never matches.
  return extension.size() == 5 &&
         std::equal(extension.begin(), extension.end(), u8".xlsx", [](char8_t a, char8_t b) {
           return (a >= u8'A' && a <= u8'Z' ? a - u8'A' + u8'a' : a) == b;
         });
}

AnalysisSample ReadAnalysisSample(std::string name,
                                  std::array<std::string, kAnalysisInputCount> texts,
                                  std::string_view decimalSeparator) {
  AnalysisSample sample;
  sample.name = std::move(name);
  sample.texts = std::move(texts);
  // The first field that is not a number, or is outside its range, is the
  // sample's problem.
  for (const AnalysisInputColumn& column : kAnalysisInputColumns) {
    const std::size_t index = AnalysisInputIndex(column.input);
    const std::string& text = sample.texts[index];
    const auto problem = [&](std::string_view what) {
      sample.problem = std::string(column.csvName) + " " + Quoted(text) + " " + std::string(what);
    };
    if (text.empty()) {
      if (column.required) {
        problem("is empty");
        return sample;
      }
      // An empty optional field is not an error: PhTemperature takes the sample's Temperature, and
      // any other optional input takes 0.
      sample.numbers[index] =
          column.input == AnalysisInput::PhTemperature ? sample[AnalysisInput::Temperature] : 0;
      continue;
    }
    try {
      sample.numbers[index] = ParseNumber(text, decimalSeparator);
    } catch (const RunError& error) {
      // Only overflow is told apart; every other kind of RunError reads as not a number.
      problem(error.Kind() == RunErrorKind::Overflow ? "is beyond the range of a double"
                                                     : "is not a number");
      return sample;
    }
    if (const auto outside = OutsideOf(column.range, sample.numbers[index])) {
      problem(*outside);
      // refused marks a number that parsed but lies outside its range, unlike an empty or
      // unparsable field.
      sample.refused = true;
      return sample;
    }
  }
  return sample;
}

water::WaterAnalysis WaterAnalysisOf(const AnalysisSample& sample) {
  const double celsius = sample[AnalysisInput::Temperature];
  const double phCelsius = sample[AnalysisInput::PhTemperature];
  // The pH's own temperature is left out when it equals the sample's, as it does when that field
  // was blank.
  return {.temperatureC = celsius,
          .ph = sample[AnalysisInput::Ph],
          .phTemperatureC = phCelsius == celsius ? std::nullopt : std::optional(phCelsius),
          .calcium = sample[AnalysisInput::Calcium],
          .magnesium = sample[AnalysisInput::Magnesium],
          .sodium = sample[AnalysisInput::Sodium],
          .potassium = sample[AnalysisInput::Potassium],
          .chloride = sample[AnalysisInput::Chloride],
          .sulphate = sample[AnalysisInput::Sulphate],
          .nitrate = sample[AnalysisInput::Nitrate],
          .alkalinity = sample[AnalysisInput::Alkalinity]};
}

}  // namespace dorvex
