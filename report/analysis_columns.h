#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "report/mineral_columns.h"
#include "report/water_columns.h"
#include "water/water_analysis.h"
#include "water/water_error.h"

namespace dorvex {

// The numbers of a sample in an analysis file, in the order its columns are
// written back.
enum class AnalysisInput {
  Temperature,
  Ph,
  PhTemperature,
  Calcium,
  Magnesium,
  Sodium,
  Potassium,
  Chloride,
  Sulphate,
  Nitrate,
  Alkalinity,
};

// The values a column takes: water/'s own limits, checked as the file is
// read so that a refusal can quote the field as typed.
struct AnalysisRange {
  double lowest = 0;
  double highest = std::numeric_limits<double>::infinity();
  bool lowestAllowed = true;  // an amount of 0 is none; a calcium of 0 is no water
};

inline constexpr AnalysisRange kAmount{};
inline constexpr AnalysisRange kAboveZero{
    .lowest = 0, .highest = std::numeric_limits<double>::infinity(), .lowestAllowed = false};
inline constexpr AnalysisRange kCelsius{water::kMinCelsius, water::kMaxCelsius, true};

// One number column of an analysis file: read, and written back before the
// results. A column that is not required may be left out of the file, or a
// field of it empty: it is then 0, or, for the temperature of the pH, the
// water's temperature.
struct AnalysisInputColumn {
  AnalysisInput input;
  std::string_view csvName;
  std::string_view textName;
  std::string_view unit;
  bool required = false;
  TextField text{};
  AnalysisRange range = kAmount;
};

inline constexpr TextField kMilligrams{std::chars_format::fixed, 2, 10};

inline constexpr std::array<AnalysisInputColumn, 11> kAnalysisInputColumns = {{
    {AnalysisInput::Temperature,
     "temperature_c",
     "T",
     "°C",
     true,
     {std::chars_format::fixed, 1, 6},
     kCelsius},
    {AnalysisInput::Ph,
     "ph",
     "pH",
     "",
     true,
     {std::chars_format::fixed, 2, 6},
     {water::kMinPh, water::kMaxPh, true}},
    {AnalysisInput::PhTemperature,
     "ph_temperature_c",
     "T(pH)",
     "°C",
     false,
     {std::chars_format::fixed, 1, 8},
     kCelsius},
    {AnalysisInput::Calcium, "ca_mg_per_l", "Ca", "mg/L", true, kMilligrams, kAboveZero},
    {AnalysisInput::Magnesium, "mg_mg_per_l", "Mg", "mg/L", false, kMilligrams, kAmount},
    {AnalysisInput::Sodium, "na_mg_per_l", "Na", "mg/L", false, kMilligrams, kAmount},
    {AnalysisInput::Potassium, "k_mg_per_l", "K", "mg/L", false, kMilligrams, kAmount},
    {AnalysisInput::Chloride, "cl_mg_per_l", "Cl", "mg/L", false, kMilligrams, kAmount},
    {AnalysisInput::Sulphate, "so4_mg_per_l", "SO4", "mg/L", false, kMilligrams, kAmount},
    {AnalysisInput::Nitrate, "no3_mg_per_l", "NO3", "mg/L", false, kMilligrams, kAmount},
    {AnalysisInput::Alkalinity,
     "alkalinity_mg_per_l_as_caco3",
     "Alk",
     "mg/L CaCO3",
     true,
     {std::chars_format::fixed, 2, 15},
     kAboveZero},
}};

inline constexpr std::size_t kAnalysisInputCount = kAnalysisInputColumns.size();

constexpr std::size_t AnalysisInputIndex(AnalysisInput input) {
  return static_cast<std::size_t>(input);
}

static_assert(
    [] {
      for (std::size_t i = 0; i < kAnalysisInputCount; ++i) {
        if (AnalysisInputIndex(kAnalysisInputColumns[i].input) != i) return false;
      }
      return true;
    }(),
    "kAnalysisInputColumns stands in the order of AnalysisInput");

// The column of the samples' names: text, and optional.
inline constexpr std::string_view kAnalysisNameColumn = "name";
// The last column of the results: why a sample has none, empty when it has.
inline constexpr std::string_view kAnalysisProblemColumn = "problem";

using AnalysisColumn = WaterColumn<water::AnalysisResult>;

namespace detail {

inline const water::SaturationIndices& SaturationIndicesOf(const water::AnalysisResult& r) {
  return r.saturationIndices;
}

inline constexpr std::array kAnalysisColumnsBeforeMinerals = {
    AnalysisColumn{.value = [](const water::AnalysisResult& r) { return r.ionicStrength; },
                   .csvName = "ionic_strength",
                   .name = "イオン強度",
                   .textName = "I",
                   .unit = "mol/kgw",
                   .text = {std::chars_format::scientific, 4, 12}},
    AnalysisColumn{.value = [](const water::AnalysisResult& r) { return r.chargeImbalancePercent; },
                   .csvName = "charge_balance_percent",
                   .name = "電荷収支",
                   .textName = "CB",
                   .unit = "%",
                   .text = {std::chars_format::fixed, 2, 8}},
};

inline constexpr std::array kAnalysisColumnsAfterMinerals = {
    AnalysisColumn{.value =
                       [](const water::AnalysisResult& r) {
                         return r.saturationIndices[water::kCarbonDioxideGas];
                       },
                   .csvName = "log_pco2",
                   .name = "log pCO2",
                   .textName = "log pCO2",
                   .unit = "atm",
                   .text = {std::chars_format::fixed, 4, 13}},
    AnalysisColumn{.value = [](const water::AnalysisResult& r) { return r.scaling.langelier; },
                   .csvName = "langelier_index",
                   .name = "ランゲリア指数",
                   .textName = "LSI",
                   .text = {std::chars_format::fixed, 4, 9}},
    AnalysisColumn{.value = [](const water::AnalysisResult& r) { return r.scaling.ryznar; },
                   .csvName = "ryznar_index",
                   .name = "ライズナー指数",
                   .textName = "RSI",
                   .text = {std::chars_format::fixed, 4, 9}},
    AnalysisColumn{.value =
                       [](const water::AnalysisResult& r) {
                         return r.closedCcpp.milligramsPerLitreAsCalciumCarbonate;
                       },
                   .csvName = "ccpp_closed_mg_per_l_as_caco3",
                   .name = "CCPP 閉鎖系",
                   .textName = "CCPP closed",
                   .unit = "mg/L CaCO3",
                   .text = {std::chars_format::fixed, 4, 23}},
    AnalysisColumn{
        .value = [](const water::AnalysisResult& r) { return r.closedCcpp.phAtEquilibrium; },
        .csvName = "ph_closed",
        .name = "平衡時の pH 閉鎖系",
        .textName = "pH closed",
        .text = {std::chars_format::fixed, 4, 10}},
    AnalysisColumn{.value =
                       [](const water::AnalysisResult& r) {
                         return r.openCcpp.milligramsPerLitreAsCalciumCarbonate;
                       },
                   .csvName = "ccpp_open_mg_per_l_as_caco3",
                   .name = "CCPP 開放系",
                   .textName = "CCPP open",
                   .unit = "mg/L CaCO3",
                   .text = {std::chars_format::fixed, 4, 21}},
    AnalysisColumn{
        .value = [](const water::AnalysisResult& r) { return r.openCcpp.phAtEquilibrium; },
        .csvName = "ph_open",
        .name = "平衡時の pH 開放系",
        .textName = "pH open",
        .text = {std::chars_format::fixed, 4, 10}},
};

}  // namespace detail

// The results of a sample, after its inputs, in the order every reader
// shows them.
inline constexpr std::array kAnalysisResultColumns =
    JoinColumns(detail::kAnalysisColumnsBeforeMinerals,
                MineralColumns<water::AnalysisResult, &detail::SaturationIndicesOf>(),
                detail::kAnalysisColumnsAfterMinerals);

// One sample of an analysis file as read: its numbers by AnalysisInputIndex,
// each field as typed (empty where the file has no such column), and why it
// could not be read, empty when it was: a refusal where it was read but no
// water has it (a negative amount), a failure where it was not.
struct AnalysisSample {
  std::size_t line = 0;
  std::string name;
  std::array<std::string, kAnalysisInputCount> texts{};
  std::array<double, kAnalysisInputCount> numbers{};
  std::string problem;
  bool refused = false;

  double operator[](AnalysisInput input) const { return numbers[AnalysisInputIndex(input)]; }
};

// A sample and, once computed, its results (its analysis, a dose), or why
// there are none, and whether that is a refusal of a water the model does
// not describe. The problem is in English, for the terminal and the files;
// where the model gave it, its reason too, for the windows to word.
template <class Result>
struct SampleRow {
  AnalysisSample sample;
  std::optional<Result> result;
  std::string problem;
  bool refused = false;
  std::optional<water::WaterReason> reason{};
};

using AnalysisRow = SampleRow<water::AnalysisResult>;

}  // namespace dorvex
