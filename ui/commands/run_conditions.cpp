#include "ui/commands/run_conditions.h"

namespace dorvex {

std::string RunConditionsSummary(const RunConditions& conditions) {
  const auto& t = conditions.inputTexts;
  return "Ksp " + t[0] + ", 全炭酸 " + t[1] + ", 全Ca " + t[2] + " mol/L, pH " + t[4] + "→" + t[3] +
         " 刻み " + t[5];
}

}  // namespace dorvex
