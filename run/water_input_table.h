#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "run/input_table.h"

namespace dorvex {

// The inputs of real water: its sweep's, its CCPP's, and the temperature and
// background salt the two share.
enum class WaterInput {
  TotalCarbonate,
  TotalCalcium,
  PhMin,
  PhMax,
  PhStep,
  Ph,
  Calcium,
  Alkalinity,
  Temperature,
  Background,
};

// One input of real water, as the front ends name it.
struct WaterInputDescription {
  WaterInput input;
  // dorvex-table's name of it: an argument's ("TOTAL_CARBONATE"), or, for an
  // input that may be left out, its option's ("--nacl").
  std::string_view operand;
  std::string_view caption;      // the real-water window's name of its box, in its messages
  std::string_view defaultText;  // what an input left out stands for; none for a required one
};

// The sweep's water and pH range are the default model's, without its Ksp,
// so they are named as kInputs names them.
inline constexpr std::array<WaterInputDescription, 10> kWaterInputs = {{
    {WaterInput::TotalCarbonate, InputOf(InputField::TotalCarbonate).operand, "全炭酸濃度", ""},
    {WaterInput::TotalCalcium, InputOf(InputField::TotalCalcium).operand, "全Ca濃度", ""},
    {WaterInput::PhMin, InputOf(InputField::PhMin).operand, "pH 最小", ""},
    {WaterInput::PhMax, InputOf(InputField::PhMax).operand, "pH 最大", ""},
    {WaterInput::PhStep, InputOf(InputField::PhStep).operand, "pH 刻み", ""},
    {WaterInput::Ph, "PH", "CCPP の pH", ""},
    {WaterInput::Calcium, "CALCIUM", "CCPP の Ca", ""},
    {WaterInput::Alkalinity, "ALKALINITY", "CCPP のアルカリ度", ""},
    {WaterInput::Temperature, "--temperature", "水温", "25"},
    {WaterInput::Background, "--nacl", "背景塩", "0"},
}};

inline constexpr std::size_t kWaterInputCount = kWaterInputs.size();

constexpr std::size_t WaterInputIndex(WaterInput input) { return static_cast<std::size_t>(input); }

constexpr const WaterInputDescription& WaterInputOf(WaterInput input) {
  return kWaterInputs[WaterInputIndex(input)];
}

constexpr bool IsRequired(WaterInput input) { return WaterInputOf(input).defaultText.empty(); }

static_assert(
    [] {
      for (std::size_t i = 0; i < kWaterInputCount; ++i) {
        if (WaterInputIndex(kWaterInputs[i].input) != i) return false;
      }
      return true;
    }(),
    "kWaterInputs stands in the order of WaterInput");

// The inputs each calculation reads, in the order it reads them: the first
// that is not a number is the one a problem names. The required ones come
// first, and are dorvex-table's arguments in this order.
inline constexpr std::array kWaterSweepInputs = {
    WaterInput::TotalCarbonate, WaterInput::TotalCalcium, WaterInput::PhMin,
    WaterInput::PhMax,          WaterInput::PhStep,       WaterInput::Background,
    WaterInput::Temperature,
};
inline constexpr std::array kCcppInputs = {WaterInput::Ph, WaterInput::Calcium,
                                           WaterInput::Alkalinity, WaterInput::Temperature,
                                           WaterInput::Background};

// How many of a calculation's inputs are required: dorvex-table's number of
// arguments for it.
constexpr std::size_t RequiredCount(std::span<const WaterInput> inputs) {
  return static_cast<std::size_t>(std::count_if(inputs.begin(), inputs.end(), IsRequired));
}

constexpr bool RequiredFirst(std::span<const WaterInput> inputs) {
  return std::is_partitioned(inputs.begin(), inputs.end(), IsRequired);
}
static_assert(RequiredFirst(kWaterSweepInputs) && RequiredFirst(kCcppInputs),
              "the arguments come before the options");

}  // namespace dorvex
