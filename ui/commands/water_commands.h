#pragma once

#include <array>
#include <string>
#include <string_view>

#include "run/water_input_table.h"
#include "ui/commands/run_outcome.h"
#include "ui/commands/water_view.h"
#include "water/background_salt.h"

namespace dorvex {

// Real water's inputs as typed, by WaterInputIndex; each starts as the text
// of its default (kWaterInputs), so that a front end sets only what it has.
// The background is given in the measure the user chose.
struct WaterInputTexts {
  std::array<std::string, kWaterInputCount> texts = DefaultTexts();
  water::BackgroundMeasure backgroundMeasure = water::BackgroundMeasure::SodiumChloride;

  std::string& operator[](WaterInput input) { return texts[WaterInputIndex(input)]; }
  const std::string& operator[](WaterInput input) const { return texts[WaterInputIndex(input)]; }

 private:
  static std::array<std::string, kWaterInputCount> DefaultTexts();
};

// The real-water sweep: reads the inputs of kWaterSweepInputs in the user's
// number settings, refuses a zero step or more than kMaxRunRows rows before
// anything is shown, and hands the view each row as it is computed. Water
// outside the model (a temperature outside 0–100 °C, totals not above zero,
// an ionic strength above the limit at some pH) is refused by water/, at
// once or at the row that reaches it; a problem stops the sweep where it
// happened, the rows before it kept, and is reported through the view.
RunOutcome WaterSweepCommand(WaterSweepView& view, const WaterInputTexts& texts,
                             std::string_view decimalSeparator);

// The CCPP of the water of kCcppInputs, with its Langelier and Ryznar
// indices, shown through the view; a problem is reported through it instead.
RunOutcome CcppCommand(CcppView& view, const WaterInputTexts& texts,
                       std::string_view decimalSeparator);

}  // namespace dorvex
