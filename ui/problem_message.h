#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/run_error.h"
#include "ui/window_view.h"

namespace dorvex {

// The caption of the label beside an input's box. The window shows it there
// and a message names the box by it, so the two always read the same.
constexpr std::string_view InputCaption(InputField field) {
  switch (field) {
    case InputField::Ksp: return "溶解度積Ksp(mol/L)2";
    case InputField::TotalCarbonate: return "全炭酸濃度(mol/L)";
    case InputField::TotalCalcium: return "全Ca濃度(mol/L)";
    case InputField::PhMin: return "pH(計算最小値)";
    case InputField::PhMax: return "pH(計算最大値)";
    case InputField::PhStep: return "刻みpH";
  }
  return {};
}

// The text of the message box that tells the user why a run stopped: what
// went wrong, which boxes to look at where it is known, and, when the result
// list holds lines, that they are kept. A pH is written with the given
// decimal separator.
std::string ProblemMessage(const RunProblem& problem, bool listHasLines,
                           std::string_view decimalSeparator = ".");

// The input whose box the user most likely has to mend; none for a problem
// of the printer.
std::optional<InputField> InputToMend(const RunProblem& problem);

}  // namespace dorvex
