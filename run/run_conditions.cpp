#include "run/run_conditions.h"

#include <array>
#include <cstddef>

namespace dorvex {
namespace {

constexpr std::size_t kPartCount = 5;

// An input as typed, by its short name and with its unit.
std::string Named(const RunConditions& conditions, InputField field) {
  const InputDescription& input = InputOf(field);
  std::string part = std::string(input.shortName) + " " + conditions.inputTexts[InputIndex(field)];
  if (!input.unit.empty()) part += " " + std::string(input.unit);
  return part;
}

// Ksp, the two totals, the pH range and the step, each readable alone; the
// range reads from where the sweep starts to where it ends.
std::array<std::string, kPartCount> Parts(const RunConditions& conditions) {
  return {Named(conditions, InputField::Ksp), Named(conditions, InputField::TotalCarbonate),
          Named(conditions, InputField::TotalCalcium),
          Named(conditions, InputField::PhMax) + "→" +
              conditions.inputTexts[InputIndex(InputField::PhMin)],
          Named(conditions, InputField::PhStep)};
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
  if (runs.empty()) return labels;
  std::vector<std::array<std::string, kPartCount>> parts;
  for (const RunConditions& run : runs) parts.push_back(Parts(run));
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
    if (labels.own[run].empty()) labels.own[run] = "計算 " + std::to_string(run + 1);
  }
  return labels;
}

}  // namespace dorvex
