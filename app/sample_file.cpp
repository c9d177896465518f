#include "app/sample_file.h"

#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "report/analysis_file.h"

namespace dorvex {
namespace {

std::optional<std::string> ReadWhole(std::string_view path) {
  std::ifstream file(PathOf(path), std::ios::binary);
  if (!file) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return text;
}

}  // namespace

std::filesystem::path PathOf(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::optional<std::vector<AnalysisSample>> ReadSamples(std::string_view path,
                                                       std::ostream& errors) {
  const std::optional<std::string> text = ReadWhole(path);
  if (!text) {
    errors << "dorvex-table: cannot read " << path << "\n";
    return std::nullopt;
  }
  auto read = ReadAnalysisFile(*text);
  if (const auto* problem = std::get_if<AnalysisFileProblem>(&read)) {
    errors << "dorvex-table: " << path;
    if (problem->line != 0) errors << " line " << problem->line;
    errors << ": " << problem->problem << "\n";
    return std::nullopt;
  }
  return std::move(std::get<std::vector<AnalysisSample>>(read));
}

}  // namespace dorvex
