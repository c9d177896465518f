#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>

#include "report/water_columns.h"
#include "water/saturation_index.h"

namespace dorvex {

// The minerals whose saturation index a table shows, by their names in
// water::kPhases, and what each is called: an analysis shows every one; a
// dose shows, after its dose, those with a `dosed` name.
struct ShownMineral {
  std::string_view phase;
  std::string_view csvName;
  std::string_view name;
  std::string_view textName;
  std::string_view dosedCsvName{};
  std::string_view dosedName{};
  std::string_view dosedTextName{};
};

inline constexpr std::array kShownMinerals = {
    ShownMineral{.phase = "Calcite",
                 .csvName = "saturation_index_calcite",
                 .name = "飽和指数 方解石",
                 .textName = "SI calcite",
                 .dosedCsvName = "saturation_index_dosed",
                 .dosedName = "注入後の飽和指数 方解石",
                 .dosedTextName = "SI dosed"},
    ShownMineral{.phase = "Aragonite",
                 .csvName = "saturation_index_aragonite",
                 .name = "飽和指数 アラレ石",
                 .textName = "SI aragonite"},
    ShownMineral{.phase = "Dolomite",
                 .csvName = "saturation_index_dolomite",
                 .name = "飽和指数 ドロマイト",
                 .textName = "SI dolomite"},
    ShownMineral{.phase = "Gypsum",
                 .csvName = "saturation_index_gypsum",
                 .name = "飽和指数 石膏",
                 .textName = "SI gypsum",
                 .dosedCsvName = "saturation_index_gypsum_dosed",
                 .dosedName = "注入後の飽和指数 石膏",
                 .dosedTextName = "SI gypsum dosed"},
};

namespace detail {

// The place in water::kPhases of the phase a shown mineral names; a name
// not there does not compile.
constexpr std::size_t PhaseNamed(std::string_view name) {
  for (std::size_t p = 0; p < water::kPhaseCount; ++p) {
    if (water::kPhases[p].name == name) return p;
  }
  throw "no phase of this name";
}

inline constexpr auto kShownPhases = [] {
  std::array<std::size_t, kShownMinerals.size()> phases{};
  for (std::size_t m = 0; m < kShownMinerals.size(); ++m) {
    phases[m] = PhaseNamed(kShownMinerals[m].phase);
  }
  return phases;
}();

// The saturation index of shown mineral M in a result whose indices
// `indicesOf` reads.
template <class Result, const water::SaturationIndices& (*indicesOf)(const Result&), std::size_t M>
double ShownIndex(const Result& result) {
  return indicesOf(result)[kShownPhases[M]];
}

// A saturation index to four decimals, its column a character wider than
// its name, and at least `width`.
constexpr TextField IndexField(std::string_view textName, std::size_t width) {
  return {std::chars_format::fixed, 4, std::max(width, textName.size() + 1)};
}

constexpr std::size_t DosedCount() {
  return static_cast<std::size_t>(
      std::count_if(kShownMinerals.begin(), kShownMinerals.end(),
                    [](const ShownMineral& m) { return !m.dosedCsvName.empty(); }));
}

// The places in kShownMinerals of the minerals shown after a dose.
constexpr std::array<std::size_t, DosedCount()> DosedMinerals() {
  std::array<std::size_t, DosedCount()> places{};
  std::size_t next = 0;
  for (std::size_t m = 0; m < kShownMinerals.size(); ++m) {
    if (!kShownMinerals[m].dosedCsvName.empty()) places[next++] = m;
  }
  return places;
}

inline constexpr auto kDosedMinerals = DosedMinerals();

}  // namespace detail

// A column per shown mineral, in the order of kShownMinerals.
template <class Result, const water::SaturationIndices& (*indicesOf)(const Result&)>
constexpr auto MineralColumns() {
  return [&]<std::size_t... M>(std::index_sequence<M...>) {
    return std::array{
        WaterColumn<Result>{.value = &detail::ShownIndex<Result, indicesOf, M>,
                            .csvName = kShownMinerals[M].csvName,
                            .name = kShownMinerals[M].name,
                            .textName = kShownMinerals[M].textName,
                            .text = detail::IndexField(kShownMinerals[M].textName, 0)}...};
  }
  (std::make_index_sequence<kShownMinerals.size()>{});
}

// A column per mineral shown after a dose, at least `width` wide.
template <class Result, const water::SaturationIndices& (*indicesOf)(const Result&)>
constexpr auto DosedMineralColumns(std::size_t width) {
  constexpr const auto& kPlaces = detail::kDosedMinerals;
  return [&]<std::size_t... D>(std::index_sequence<D...>) {
    return std::array{WaterColumn<Result>{
        .value = &detail::ShownIndex<Result, indicesOf, kPlaces[D]>,
        .csvName = kShownMinerals[kPlaces[D]].dosedCsvName,
        .name = kShownMinerals[kPlaces[D]].dosedName,
        .textName = kShownMinerals[kPlaces[D]].dosedTextName,
        .text = detail::IndexField(kShownMinerals[kPlaces[D]].dosedTextName, width)}...};
  }
  (std::make_index_sequence<detail::kDosedMinerals.size()>{});
}

}  // namespace dorvex
