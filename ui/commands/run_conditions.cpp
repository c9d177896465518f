/*
 * Names a run by its inputs. Parts cuts the typed texts into five labelled pieces. AppendPart
 * joins pieces with commas, both for the one-line summary and for the labels that tell several
 * runs apart.
 */
#include "ui/commands/run_conditions.h"

#include <cstddef>

namespace dorvex {
namespace {

constexpr std::size_t kPartCount = 5;

// Ksp, the two totals, the pH range and the step, each readable alone.
std::array<std::string, kPartCount> Parts(const RunConditions& conditions) {
  const auto& t = conditions.inputTexts;
  return {"Ksp " + t[0], "全炭酸 " + t[1] + " mol/L", "全Ca " + t[2] + " mol/L",
          "pH " + t[4] + "→" + t[3], "刻み " + t[5]};
}

void AppendPart(std::string& text, const std::string& part) {
  if (!text.empty()) text += ", ";
  text += part;
}

}  // namespace

std::string RunConditionsSummary(const RunConditions& conditions) {
  std::string summary;
  for (const std::string& part : Parts(conditions)) AppendPart(summary, part);
  return summary;
}

RunLabels LabelRuns(std::span<const RunConditions> runs) {
  RunLabels labels;
  labels.own.resize(runs.size());
  // own is sized before this return, so its length always equals the number of runs, even zero.
  if (runs.empty()) return labels;
  std::vector<std::array<std::string, kPartCount>> parts;
  for (const RunConditions& run : runs) parts.push_back(Parts(run));
  // A part that every run shares goes once into the shared label, and a part that differs goes
  // into each run's own label. For example, two runs that differ only in step share four parts and
  // each keeps just its step.
  for (std::size_t part = 0; part < kPartCount; ++part) {
    bool shared = true;
    for (const auto& runParts : parts) shared = shared && runParts[part] == parts.front()[part];
    if (shared) {
      AppendPart(labels.shared, parts.front()[part]);
    } else {
      for (std::size_t run = 0; run < runs.size(); ++run) {
        AppendPart(labels.own[run], parts[run][part]);
      }
    }
  }
  for (std::size_t run = 0; run < runs.size(); ++run) {
    // Runs equal in every part have no own text, so they are numbered from 1.
    if (labels.own[run].empty()) labels.own[run] = "計算 " + std::to_string(run + 1);
  }
  return labels;
}

}  // namespace dorvex
