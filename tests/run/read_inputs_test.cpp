/*
 * Tests how the six typed inputs become numbers. ReadSweepInputs parses the texts with the user's
 * decimal separator and throws a RunError naming the first bad box among the five non-Ksp inputs.
 * A Ksp that does not read is not thrown; it is kept inside the result as its own RunError.
 * RefuseEndlessOrHugeRuns then counts the rows that a pH range and step give, and refuses a zero
 * step or more rows than kMaxRunRows.
 */
#include "run/read_inputs.h"

#include <optional>
#include <variant>

#include <gtest/gtest.h>

#include "run/run_refusal.h"

namespace dorvex {
namespace {

TEST(ReadSweepInputs, ReadsEveryInputInTheUsersNumberSettings) {
  // With "," as the separator, "4,7E-9" reads as 4.7e-9; an exponent is accepted with either
  // separator.
  const SweepInputs inputs = ReadSweepInputs({"4,7E-9", "0,001", "0,002", "6", "12", "0,5"}, ",");
  const std::optional<double> expected[] = {4.7e-9, 0.001, 0.002, 6, 12, 0.5};
  // InputIndex gives each field its slot in the texts and in expected, so every input is checked
  // whatever order kInputs holds them in.
  for (const InputDescription& input : kInputs) {
    EXPECT_EQ(InputValue(inputs, input.field), expected[InputIndex(input.field)]) << input.operand;
  }
}

// The five numbers fail at once, the first in the boxes' order naming its
// box; a Ksp that is not a number waits for the first row, so it never hides
// another box's mistake and a run without rows never meets it.
TEST(ReadSweepInputs, TheFirstNumberThatIsNotOneNamesItsInput) {
  struct Case {
    InputTexts texts;
    InputField field;
  };
  // The first case has a bad Ksp and a bad total carbonate, yet carbonate is named, because Ksp's
  // failure is deferred. "1 2" fails before "one". "0,5" fails when the separator is ".". "1e999"
  // overflows a double.
  const Case cases[] = {
      {{"abc", "x", "0.001", "6", "12", "1"}, InputField::TotalCarbonate},
      {{"4.7E-9", "0.001", "0.001", "6", "1 2", "one"}, InputField::PhMax},
      {{"4.7E-9", "0.001", "0.001", "6", "12", "0,5"}, InputField::PhStep},
      {{"4.7E-9", "0.001", "1e999", "6", "12", "1"}, InputField::TotalCalcium},
  };
  for (const Case& c : cases) {
    try {
      ReadSweepInputs(c.texts, ".");
      // Reached only if ReadSweepInputs returned even though the case holds a bad number.
      ADD_FAILURE() << "no failure for " << InputOf(c.field).operand;
    } catch (const RunError& error) {
      EXPECT_EQ(error.Field(), c.field) << error.what();
    }
  }
}

TEST(ReadSweepInputs, AKspThatIsNotANumberIsKeptForTheSweep) {
  // The trailing "x" keeps Ksp from reading, yet the call returns normally.
  const SweepInputs inputs = ReadSweepInputs({"4.7E-9x", "0.001", "0.001", "6", "12", "1"}, ".");
  ASSERT_TRUE(std::holds_alternative<RunError>(inputs.ksp));
  const RunError& error = std::get<RunError>(inputs.ksp);
  EXPECT_EQ(error.Kind(), RunErrorKind::Conversion);
  EXPECT_EQ(error.Field(), InputField::Ksp);
  // The kept error shows as nullopt through InputValue, while the other inputs still read.
  EXPECT_EQ(InputValue(inputs, InputField::Ksp), std::nullopt);
  EXPECT_EQ(InputValue(inputs, InputField::PhMax), 12.0);
}

TEST(RefuseEndlessOrHugeRuns, RefusesAZeroStepAndMoreRowsThanTheLimit) {
  struct Case {
    double phMax, phMin, phStep;
    std::optional<RefusalReason> refusal;
    std::uint64_t rows;
  };
  // 12 down to 6 by 1 gives 7 rows. A minimum above the maximum gives 0 rows and no refusal.
  // 2.00001 gives exactly kMaxRunRows; lowering the minimum one step to 2 adds one row and is
  // refused. A zero step is refused even for an empty range.
  const Case cases[] = {
      {12, 6, 1, std::nullopt, 7},
      {6, 12, 1, std::nullopt, 0},
      {12, 2.00001, 0.00001, std::nullopt, kMaxRunRows},
      {12, 2, 0.00001, RefusalReason::TooManyRows, 0},
      {12, 6, 1e-20, RefusalReason::TooManyRows, 0},
      {12, 6, 0, RefusalReason::ZeroStep, 0},
      {6, 12, 0, RefusalReason::ZeroStep, 0},
  };
  for (const Case& c : cases) {
    try {
      // The row count is checked only when nothing is thrown, and EXPECT_FALSE then confirms that
      // the case did not expect a refusal.
      EXPECT_EQ(RefuseEndlessOrHugeRuns(c.phMax, c.phMin, c.phStep), c.rows) << c.phStep;
      EXPECT_FALSE(c.refusal) << c.phStep;
    } catch (const RunRefusal& refusal) {
      EXPECT_EQ(refusal.reason, c.refusal) << c.phStep;
      // Every refusal names the step box, even when the range is what makes the run too large.
      EXPECT_EQ(refusal.field, InputField::PhStep);
    }
  }
}

}  // namespace
}  // namespace dorvex
