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
// number settings, refuses a zero step, more than kMaxRunRows rows or a pH
// range the wrong way round before anything is shown, and hands the view
// each row as it is computed. Water outside the model whatever its pH (a
// temperature outside 0–100 °C, totals not above zero, a background out of
// range) is refused by water/ before any row. A pH the model refuses (an
// ionic strength above the limit) or cannot solve has no row; the sweep
// goes on, and once it is over reports those pHs through the view
// (UncomputedPhs): refused, or failed if any did not converge.
RunOutcome WaterSweepCommand(WaterSweepView& view, const WaterInputTexts& texts,
                             std::string_view decimalSeparator);

// The CCPP of the water of kCcppInputs, with its Langelier and Ryznar
// indices, shown through the view; a problem is reported through it instead.
RunOutcome CcppCommand(CcppView& view, const WaterInputTexts& texts,
                       std::string_view decimalSeparator);

}  // namespace dorvex
