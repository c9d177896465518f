#include "ui/water_analysis/sample_file.h"

#include <QFile>

#include <filesystem>
#include <string>

#include "sample_files/analysis_file.h"
#include "workbook/analysis_workbook_reading.h"

namespace dorvex {
namespace {

using SamplesRead = std::variant<std::vector<AnalysisSample>, QString>;

// A sheet's rows and a CSV file's lines are numbered alike from 1, so one
// message serves both.
SamplesRead SamplesOrProblem(std::variant<std::vector<AnalysisSample>, AnalysisFileProblem> read) {
  if (const auto* problem = std::get_if<AnalysisFileProblem>(&read)) {
    const QString why = QString::fromStdString(problem->problem);
    if (problem->line == 0)
      return QStringLiteral("水質分析のファイルとして読めません: %1").arg(why);
    return QStringLiteral("水質分析のファイルとして読めません（%1 行目）: %2")
        .arg(problem->line)
        .arg(why);
  }
  return std::move(std::get<std::vector<AnalysisSample>>(read));
}

SamplesRead ReadCsvSamples(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return QStringLiteral("ファイルを開けません（%1）。").arg(file.errorString());
  }
  const QByteArray bytes = file.readAll();
  return SamplesOrProblem(ReadAnalysisFile(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

}  // namespace

// Each kind of file has its reader here, chosen by the file's suffix; a file
// of no known kind is read as CSV, as dorvex-table reads it.
std::variant<std::vector<AnalysisSample>, QString> ReadSampleFile(const QString& path) {
  const QByteArray utf8 = path.toUtf8();
  const std::filesystem::path file(std::u8string(utf8.begin(), utf8.end()));
  if (IsAnalysisWorkbook(file)) return SamplesOrProblem(ReadAnalysisWorkbook(file));
  return ReadCsvSamples(path);
}

}  // namespace dorvex
