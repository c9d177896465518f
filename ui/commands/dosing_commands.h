#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "report/dosing_columns.h"
#include "water/dosing.h"

namespace dorvex {

// What is dosed into every sample of an analysis file: a request but its water.
struct DosingOrder {
  water::DosingChemical chemical = water::DosingChemical::SodiumHydroxide;
  water::DosingTarget target{};
  bool softening = false;
  std::optional<water::DosingDelivery> delivery{};
};

// The request of one sample's water.
water::DosingRequest RequestFor(const AnalysisSample& sample, const DosingOrder& order);

// The dose of one sample, as DoseSamples doses each.
DosingRow DoseSample(AnalysisSample sample, const DosingOrder& order);

// Doses each sample of an analysis file that was read, through water/'s
// DoseWater; a sample that was not read, a target its water cannot reach,
// or a water refused or not solved keeps its row with its problem, the rows
// around it untouched.
std::vector<DosingRow> DoseSamples(std::vector<AnalysisSample> samples, const DosingOrder& order);

// A titration curve runs from no dose to twice the dose found, its target
// halfway, in this many points (every hundredth of the dose found).
inline constexpr std::size_t kTitrationPoints = 201;
inline constexpr double kTitrationReach = 2;

// The titration curve of each sample that has a dose, one after the other,
// each point named by its sample.
std::vector<TitrationRow> TitrationCurves(std::span<const DosingRow> rows,
                                          const DosingOrder& order);

}  // namespace dorvex
