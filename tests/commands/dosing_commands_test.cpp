#include "ui/commands/dosing_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "report/dosing_table.h"
#include "report/sample_table.h"
#include "sample_files/analysis_file.h"

namespace dorvex {
namespace {

// A soft water, a hard one, one whose pH is not a number and one already
// above the target: each keeps its row, with its dose or its reason.
constexpr std::string_view kSamples =
    "name,temperature_c,ph,ca_mg_per_l,mg_mg_per_l,alkalinity_mg_per_l_as_caco3\r\n"
    "Soft,15,6.8,8,2,15\r\n"
    "Hard,12,7.2,150,40,300\r\n"
    "Unread,12,x,150,40,300\r\n"
    "Alkaline,12,9.5,40,5,100\r\n";

std::vector<AnalysisSample> Samples() {
  return std::get<std::vector<AnalysisSample>>(ReadAnalysisFile(kSamples));
}

const DosingOrder kCausticToEightAndAHalf{.chemical = water::DosingChemical::SodiumHydroxide,
                                          .target = {water::DosingGoal::Ph, 8.5},
                                          .delivery = water::DosingDelivery{100, 50}};

TEST(DoseSamples, EachSampleKeepsItsRowWithItsDoseOrItsReason) {
  const std::vector<DosingRow> rows = DoseSamples(Samples(), kCausticToEightAndAHalf);
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i : {0u, 1u}) {
    SCOPED_TRACE(rows[i].sample.name);
    ASSERT_TRUE(rows[i].result) << rows[i].problem;
    EXPECT_TRUE(rows[i].problem.empty());
    EXPECT_NEAR(rows[i].result->water.analysis.ph, 8.5, 1e-6);
    ASSERT_TRUE(rows[i].result->delivery);
  }
  // The hard water buffers more: it takes more caustic soda.
  EXPECT_GT(rows[1].result->dose, 5 * rows[0].result->dose);
  EXPECT_FALSE(rows[2].result);
  EXPECT_FALSE(rows[2].refused);
  EXPECT_EQ(rows[2].problem, R"(ph "x" is not a number)");
  EXPECT_FALSE(rows[3].result);
  EXPECT_TRUE(rows[3].refused);
  EXPECT_EQ(rows[3].problem.rfind("refused: NaOH raises the pH", 0), 0u) << rows[3].problem;
}

// Written as a table, a row without a dose leaves its result fields empty,
// the delivery's among them, and gives its reason last.
TEST(DoseSamples, TheTableHasTheDeliverysColumnsWhereAFlowIsGiven) {
  const std::vector<DosingRow> rows = DoseSamples(Samples(), kCausticToEightAndAHalf);
  const std::span<const DosingColumn> columns = DosingColumns(true);
  EXPECT_EQ(columns.size(), kDosingResultColumns.size() + kDosingDeliveryColumns.size());
  EXPECT_EQ(DosingColumns(false).size(), kDosingResultColumns.size());
  std::string csv;
  AppendSampleCsvLine(csv, rows[3], columns);
  EXPECT_NE(csv.find(",100" + std::string(columns.size() + 1, ',') + "refused: NaOH raises"),
            std::string::npos)
      << csv;
}

// A curve per sample with a dose, from none to twice it, the target halfway.
TEST(TitrationCurves, OneCurvePerSampleWithADose) {
  const std::vector<DosingRow> rows = DoseSamples(Samples(), kCausticToEightAndAHalf);
  const std::vector<TitrationRow> curves = TitrationCurves(rows, kCausticToEightAndAHalf);
  ASSERT_EQ(curves.size(), 2 * kTitrationPoints);
  const std::size_t middle = kTitrationPoints / 2;
  for (std::size_t curve = 0; curve < 2; ++curve) {
    const TitrationRow& first = curves[curve * kTitrationPoints];
    const TitrationRow& target = curves[curve * kTitrationPoints + middle];
    EXPECT_EQ(first.name, rows[curve].sample.name);
    EXPECT_EQ(first.point.dose, 0);
    EXPECT_NEAR(target.point.dose, rows[curve].result->dose, 1e-15);
    EXPECT_NEAR(target.point.ph, 8.5, 1e-6);
  }
}

}  // namespace
}  // namespace dorvex
