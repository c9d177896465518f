/*
 * Doses samples under one shared order and draws titration curves for the rows that were dosed.
 * RequestFor makes the request for both, so each curve is of the same water and order as its dose.
 */
#include "ui/commands/dosing_commands.h"

#include <utility>

#include "sample_files/analysis_file.h"
#include "ui/commands/sample_rows.h"

namespace dorvex {

water::DosingRequest RequestFor(const AnalysisSample& sample, const DosingOrder& order) {
  return {.analysis = WaterAnalysisOf(sample),
          .chemical = order.chemical,
          .target = order.target,
          .softening = order.softening,
          .delivery = order.delivery};
}

DosingRow DoseSample(AnalysisSample sample, const DosingOrder& order) {
  return ComputedRow<water::DosingResult>(std::move(sample), [&](const AnalysisSample& read) {
    return water::DoseWater(RequestFor(read, order));
  });
}

std::vector<DosingRow> DoseSamples(std::vector<AnalysisSample> samples, const DosingOrder& order) {
  std::vector<DosingRow> rows;
  rows.reserve(samples.size());
  for (AnalysisSample& sample : samples) rows.push_back(DoseSample(std::move(sample), order));
  return rows;
}

std::vector<TitrationRow> TitrationCurves(std::span<const DosingRow> rows,
                                          const DosingOrder& order) {
  std::vector<TitrationRow> curves;
  for (const DosingRow& row : rows) {
    // A row without a result has no dose to scale its curve by, so it is left out.
    if (!row.result) continue;
    const std::vector<water::TitrationPoint> curve = water::TitrationCurve(
        RequestFor(row.sample, order), kTitrationReach * row.result->dose, kTitrationPoints);
    // Each point carries its sample's name, and the curves follow one another in one flat list.
    for (const water::TitrationPoint& point : curve) curves.push_back({row.sample.name, point});
  }
  return curves;
}

}  // namespace dorvex
