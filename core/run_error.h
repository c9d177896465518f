#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dorvex {

enum class RunErrorKind { Conversion, InvalidArgument, DivisionByZero, Overflow };

// The six inputs of a run, in the order a run reads them.
enum class InputField { Ksp, TotalCarbonate, TotalCalcium, PhMin, PhMax, PhStep };

// Why a run stopped. The field names the input whose text did not convert, so
// that every front end can point the user at the right box or argument.
class RunError : public std::runtime_error {
 public:
  RunError(RunErrorKind kind, const std::string& message,
           std::optional<InputField> field = std::nullopt, std::string expectedSeparator = {});

  RunErrorKind Kind() const noexcept { return kind_; }
  std::optional<InputField> Field() const noexcept { return field_; }
  // Set on a conversion error whose text would have converted with another
  // decimal separator: the separator the user's number settings expect. A
  // "0.001" typed under a decimal comma is the commonest slip, and a message
  // that names the separator lets the user mend it at once.
  const std::string& ExpectedSeparator() const noexcept { return expectedSeparator_; }

  // Set on a conversion error whose text holds full-width digits or a
  // full-width point, as a Japanese input method types them by default: the
  // text looks right, and only saying so shows the user what to change.
  bool FullWidthDigits() const noexcept { return fullWidthDigits_; }
  void SetFullWidthDigits() noexcept { fullWidthDigits_ = true; }

  // The pH of the row whose computation failed; set by the sweep, so that a
  // message can say where in the range the arithmetic gave out.
  std::optional<double> Ph() const noexcept { return ph_; }
  void SetPh(double ph) noexcept { ph_ = ph; }

  // The inputs whose values led to a failure that is not a conversion, the
  // one most likely to need mending first; added by whoever knows the inputs.
  const std::vector<InputField>& InputsToCheck() const noexcept { return inputsToCheck_; }
  void AddInputToCheck(InputField field) { inputsToCheck_.push_back(field); }

 private:
  RunErrorKind kind_;
  std::optional<InputField> field_;
  std::string expectedSeparator_;
  bool fullWidthDigits_ = false;
  std::optional<double> ph_;
  std::vector<InputField> inputsToCheck_;
};

// English name of a kind, for messages meant for terminals and logs.
const char* RunErrorKindName(RunErrorKind kind) noexcept;

}  // namespace dorvex
