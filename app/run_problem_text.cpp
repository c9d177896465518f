/*
 * Turns run errors and refusals into the one-line messages that dorvex-table prints after
 * "dorvex-table: ".
 */
#include "app/run_problem_text.h"

namespace dorvex {

std::string DescribeRunError(const RunError& error, std::string_view argument) {
  // The message is built as the kind name, then " in " and the argument when one is named, then ":
  // " and the error text, followed by any hints.
  std::string text = RunErrorKindName(error.Kind());
  if (!argument.empty()) text += " in " + std::string(argument);
  text += std::string(": ") + error.what();
  if (error.FullWidthDigits()) {
    text += "; type half-width (ASCII) digits and decimal point, not full-width ones";
  }
  if (!error.ExpectedSeparator().empty()) {
    text += "; the locale's number settings expect \"" + error.ExpectedSeparator() +
            "\" as the decimal separator";
  }
  return text;
}

std::string DescribeRefusal(RefusalReason reason) {
  if (reason == RefusalReason::ZeroStep) {
    return "refused: PH_STEP is zero, so the pH would never move";
  }
  // Every refusal reason except ZeroStep gets this row-limit message.
  return "refused: the run would produce more than " + std::to_string(kMaxRunRows) +
         " rows; use a larger PH_STEP or a narrower pH range";
}

}  // namespace dorvex
