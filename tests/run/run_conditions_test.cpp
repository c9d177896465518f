/*
 * Tests how a run's inputs are put into words. RunConditionsSummary names all six inputs of one
 * run as they were typed. LabelRuns splits several runs' summaries into what all of them share and
 * what each run alone has. It numbers the runs when nothing sets them apart.
 */
#include "run/run_conditions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace dorvex {
namespace {

using testing::ElementsAre;

// Builds conditions from the typed texts, their values read with "." as the separator, and an
// empty final member.
RunConditions Typed(const InputTexts& texts) {
  return {texts, ReadSweepInputs(texts, "."), ".", {}};
}

TEST(RunConditions, SummaryNamesEveryInput) {
  // The texts appear as typed, not reformatted, and the pH range is written from maximum to
  // minimum.
  EXPECT_EQ(RunConditionsSummary(Typed({"4.7E-9", "0.001", "0.002", "6", "12", "1"})),
            "Ksp 4.7E-9, 全炭酸 0.001 mol/L, 全Ca 0.002 mol/L, pH 12→6, 刻み 1");
}

// Runs that differ in their Ksp are named by it; what they share is said once.
TEST(RunConditions, RunsAreNamedByWhatSetsThemApart) {
  struct Case {
    const char* name;
    std::vector<RunConditions> runs;
    std::string shared;
    std::vector<std::string> own;
  };
  const RunConditions example = Typed({"4.7E-9", "0.001", "0.001", "6", "12", "1"});
  // The pH range and its step form one part that is shared or split together. Identical runs share
  // the whole summary and are numbered "計算 1", "計算 2". When nothing is shared, shared is empty and
  // each run gets its full summary.
  const std::vector<Case> cases = {
      {"one run", {example}, RunConditionsSummary(example), {"計算 1"}},
      {"another Ksp",
       {example, Typed({"1e-8", "0.001", "0.001", "6", "12", "1"})},
       "全炭酸 0.001 mol/L, 全Ca 0.001 mol/L, pH 12→6, 刻み 1",
       {"Ksp 4.7E-9", "Ksp 1e-8"}},
      {"another range and step",
       {example, Typed({"4.7E-9", "0.001", "0.001", "7", "12", "0.5"})},
       "Ksp 4.7E-9, 全炭酸 0.001 mol/L, 全Ca 0.001 mol/L",
       {"pH 12→6, 刻み 1", "pH 12→7, 刻み 0.5"}},
      {"the same run twice",
       {example, example},
       RunConditionsSummary(example),
       {"計算 1", "計算 2"}},
      {"nothing shared",
       {example, Typed({"1e-8", "0.002", "0.003", "5", "11", "2"})},
       "",
       {RunConditionsSummary(example),
        "Ksp 1e-8, 全炭酸 0.002 mol/L, 全Ca 0.003 mol/L, pH 11→5, 刻み 2"}},
  };
  for (const Case& c : cases) {
    const RunLabels labels = LabelRuns(c.runs);
    EXPECT_EQ(labels.shared, c.shared) << c.name;
    EXPECT_EQ(labels.own, c.own) << c.name;
  }
  // No runs give no labels.
  EXPECT_THAT(LabelRuns({}).own, ElementsAre());
}

}  // namespace
}  // namespace dorvex
