/*
 * Turns the typed inputs into SweepInputs. kNumbers maps each input's place in kInputs to the
 * member holding its number; the Ksp's slot is null, since ReadKsp keeps its value apart and it
 * may hold no number.
 */
#include "run/read_inputs.h"

#include "core/parse_number.h"

namespace dorvex {
namespace {

// The numbers of SweepInputs, each where its input's value is kept.
constexpr std::array<double SweepInputs::*, kInputCount> kNumbers = {nullptr,
                                                                     &SweepInputs::totalCarbonate,
                                                                     &SweepInputs::totalCalcium,
                                                                     &SweepInputs::phMin,
                                                                     &SweepInputs::phMax,
                                                                     &SweepInputs::phStep};

}  // namespace

SweepInputs ReadSweepInputs(const InputTexts& texts, std::string_view decimalSeparator) {
  SweepInputs inputs;
  for (const InputDescription& input : kInputs) {
    // Parsed in kInputs order, so the first bad text is the one RunError names; the null Ksp slot
    // is skipped.
    if (const auto number = kNumbers[InputIndex(input.field)]) {
      inputs.*number = ParseInput(texts[InputIndex(input.field)], decimalSeparator, input.field);
    }
  }
  inputs.ksp = ReadKsp(texts[InputIndex(InputField::Ksp)], decimalSeparator);
  return inputs;
}

std::optional<double> InputValue(const SweepInputs& inputs, InputField field) {
  if (const auto number = kNumbers[InputIndex(field)]) return inputs.*number;
  // A Ksp that did not read as a number holds no double and gives no value.
  if (const double* ksp = std::get_if<double>(&inputs.ksp)) return *ksp;
  return std::nullopt;
}

}  // namespace dorvex
