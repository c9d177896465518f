#include "app/water_table.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "app/run_problem_text.h"
#include "core/parse_number.h"
#include "core/run_error.h"
#include "run/run_refusal.h"
#include "water/ccpp.h"
#include "water/held_ph.h"
#include "water/water_constants.h"
#include "water/water_csv.h"
#include "water/water_error.h"

namespace dorvex {
namespace {

constexpr int kFailedStatus = 1;
constexpr int kRefusedStatus = 2;

WaterTableOutcome OutcomeOf(const water::WaterError& error) {
  if (error.IsRefusal()) return {kRefusedStatus, std::string("refused: ") + error.what()};
  return {kFailedStatus, std::string("calculation failed: ") + error.what()};
}

// A number that does not convert, with the name of the argument it came from.
struct ArgumentError {
  std::string problem;
};

double ReadArgument(std::string_view text, std::string_view name, std::string_view separator) {
  try {
    return ParseNumber(text, separator);
  } catch (const RunError& error) {
    throw ArgumentError{DescribeRunError(error, name)};
  }
}

// The operands as numbers, each named by its place, with `names`.
template <std::size_t N>
std::array<double, N> ReadOperands(const TableArguments& arguments,
                                   const std::string_view (&names)[N], std::string_view separator) {
  std::array<double, N> values;
  for (std::size_t i = 0; i < N; ++i) {
    const std::string name = std::string(names[i]) + " (argument " + std::to_string(i + 1) + ")";
    values[i] = ReadArgument(arguments.operands[i], name, separator);
  }
  return values;
}

double ReadOption(const std::optional<std::string_view>& text, std::string_view name,
                  double fallback, std::string_view separator) {
  return text ? ReadArgument(*text, name, separator) : fallback;
}

// Appends `value` right-aligned in `width` characters, with `separator` for
// the decimal point, in `format` with `precision` digits after the point.
void AppendField(std::string& line, double value, std::chars_format format, int precision,
                 std::size_t width, std::string_view separator) {
  std::array<char, 64> text;
  const char* end =
      std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr;
  std::string field;
  for (const char* c = text.data(); c != end; ++c) {
    if (*c == '.') {
      field.append(separator);
    } else {
      field.push_back(*c);
    }
  }
  // Widths count characters, not the bytes of a separator beyond ASCII.
  std::size_t characters = 0;
  for (const char c : field) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (characters < width) line.append(width - characters, ' ');
  line.append(field);
}

void AppendFixed(std::string& line, double value, int decimals, std::size_t width,
                 std::string_view separator) {
  AppendField(line, value, std::chars_format::fixed, decimals, width, separator);
}

void AppendScientific(std::string& line, double value, std::size_t width,
                      std::string_view separator) {
  AppendField(line, value, std::chars_format::scientific, 5, width, separator);
}

constexpr std::string_view kSweepTextHeader =
    "    pH       SI   CaCO3 mol/kgw      Ca mol/kgw   CO3-- mol/kgw       I mol/kgw\n";

void AppendSweepRow(std::string& text, const water::HeldPhRow& row, bool csv,
                    std::string_view separator) {
  if (csv) {
    water::AppendSweepCsvLine(text, row);
    return;
  }
  AppendFixed(text, row.ph, 2, 6, separator);
  AppendFixed(text, row.saturationIndex, 4, 9, separator);
  for (const double amount : {row.precipitated, row.calcium, row.carbonateIon, row.ionicStrength}) {
    AppendScientific(text, amount, 16, separator);
  }
  text.push_back('\n');
}

WaterTableOutcome WriteSweep(const TableArguments& arguments, std::string_view separator,
                             std::ostream& out) {
  const auto [carbonate, calcium, phMin, phMax, phStep] =
      ReadOperands(arguments, kWaterSweepOperands, separator);
  const water::WaterSweepInputs inputs{
      .water = {.totalCarbonate = carbonate,
                .totalCalcium = calcium,
                .sodiumChloride = ReadOption(arguments.sodiumChloride, "--nacl", 0, separator)},
      .phMin = phMin,
      .phMax = phMax,
      .phStep = phStep,
      .celsius = ReadOption(arguments.temperature, "--temperature", 25, separator)};
  // The same pH walk, and the same limit, as the default model's sweep.
  try {
    RefuseEndlessOrHugeRuns(phMax, phMin, phStep);
  } catch (const RunRefusal& refusal) {
    return {kRefusedStatus, DescribeRefusal(refusal.reason)};
  }
  const bool csv = arguments.output == TableOutput::Csv;
  std::string pending(csv ? water::kSweepCsvHeader : kSweepTextHeader);
  constexpr std::size_t kWriteSize = std::size_t{1} << 16;
  WaterTableOutcome outcome;
  std::uint64_t rows = 0;
  try {
    water::RunWaterSweep(inputs, [&](const water::HeldPhRow& row) {
      ++rows;
      AppendSweepRow(pending, row, csv, separator);
      if (pending.size() >= kWriteSize) {
        out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
        pending.clear();
      }
    });
  } catch (const water::WaterError& error) {
    outcome = OutcomeOf(error);
    // A table refused before its first row is not begun at all.
    if (rows == 0) return outcome;
  }
  out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
  return outcome;
}

WaterTableOutcome WriteCcpp(const TableArguments& arguments, std::string_view separator,
                            std::ostream& out) {
  const auto [ph, calcium, alkalinity] = ReadOperands(arguments, kCcppOperands, separator);
  const double celsius = ReadOption(arguments.temperature, "--temperature", 25, separator);
  const double sodiumChloride = ReadOption(arguments.sodiumChloride, "--nacl", 0, separator);
  const water::CcppResult result = water::ComputeCcpp(
      water::ConstantsAt(celsius),
      {.ph = ph, .calcium = calcium, .alkalinity = alkalinity, .sodiumChloride = sodiumChloride});
  const double milligrams = result.ccpp * water::kCalciumCarbonateMgPerMol;
  std::string text;
  if (arguments.output == TableOutput::Csv) {
    text = water::kCcppCsvHeader;
    water::AppendCcppCsvLine(text, result);
  } else {
    text = "CCPP                ";
    AppendScientific(text, result.ccpp, 12, separator);
    text += " mol/kgw\nCCPP                ";
    AppendFixed(text, milligrams, 4, 12, separator);
    text += " mg/L as CaCO3\npH at equilibrium   ";
    AppendFixed(text, result.phAtEquilibrium, 4, 12, separator);
    text += "\nsaturation index    ";
    AppendFixed(text, result.saturationIndex, 4, 12, separator);
    text += "\n";
  }
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return {};
}

}  // namespace

WaterTableOutcome RunWaterTable(const TableArguments& arguments, std::string_view decimalSeparator,
                                std::ostream& out) {
  try {
    return arguments.model == TableModel::Ccpp ? WriteCcpp(arguments, decimalSeparator, out)
                                               : WriteSweep(arguments, decimalSeparator, out);
  } catch (const ArgumentError& error) {
    return {kFailedStatus, error.problem};
  } catch (const water::WaterError& error) {
    return OutcomeOf(error);
  }
}

}  // namespace dorvex
