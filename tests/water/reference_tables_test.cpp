// Real water against PHREEQC 3.8.9 with phreeqc.dat: every cell of the two
// reference tables, with the tolerances the model is held to. The worst
// deviation of each quantity is printed, so that a change that creeps towards
// a tolerance shows before it crosses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tests/water/reference_table.h"
#include "water/ccpp.h"
#include "water/held_ph.h"
#include "water/water_constants.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

using testing::ReadReferenceTable;
using testing::ReferenceCell;
using testing::Relative;
using testing::Worst;

constexpr double kRelative = 1e-4;
constexpr double kAbsoluteAmount = 1e-8;  // mol/kgw
constexpr double kSaturationIndex = 1e-4;

// An amount is within kRelative of PHREEQC's or within kAbsoluteAmount of it.
bool AmountAgrees(double actual, double expected) {
  return std::abs(actual - expected) <= kRelative * std::abs(expected) + kAbsoluteAmount;
}

std::string Describe(const ReferenceCell& cell, const char* phColumn) {
  char text[160];
  std::snprintf(text, sizeof text, "T %g °C, pH %g, Ca %g, C/Alk %g, NaCl %g", cell.at("tc"),
                cell.at(phColumn), cell.at("Ca0"),
                cell.contains("CT0") ? cell.at("CT0") : cell.at("Alk0"), cell.at("NaCl"));
  return text;
}

HeldPhWater WaterOf(const ReferenceCell& cell) {
  return {.totalCarbonate = cell.at("CT0"),
          .totalCalcium = cell.at("Ca0"),
          .sodiumChloride = cell.at("NaCl")};
}

struct HeldPhWorst {
  Worst precipitate{"precipitate (relative)"};
  Worst calcium{"dissolved calcium (relative)"};
  Worst ionicStrength{"ionic strength (relative)"};
  Worst saturationIndex{"saturation index where nothing precipitates (absolute)"};
  Worst mass{"mass of water (kg)"};
};

void ExpectAgrees(const HeldPhRow& row, const ReferenceCell& cell, HeldPhWorst& worst) {
  const std::string where = Describe(cell, "target_pH");
  SCOPED_TRACE(where);
  const double precipitate = cell.at("prec_mol");
  EXPECT_EQ(row.precipitated > 0, precipitate > 0);
  EXPECT_PRED2(AmountAgrees, row.precipitated, precipitate);
  EXPECT_PRED2(AmountAgrees, row.calcium, cell.at("Ca_T"));
  EXPECT_NEAR(row.ionicStrength, cell.at("mu"), kRelative * cell.at("mu"));
  EXPECT_NEAR(row.massOfWater, cell.at("mass_w"), 1e-8);
  // The saturation index is that of the electroneutral water: where nothing
  // precipitates, PHREEQC's final one; where calcite precipitates, above
  // zero. (PHREEQC's si0 is that of the water before its counter-ion, up to
  // 0.12 higher at pH 12.)
  if (precipitate > 0) {
    EXPECT_GT(row.saturationIndex, 0);
  } else {
    EXPECT_NEAR(row.saturationIndex, cell.at("SI_cc"), kSaturationIndex);
    worst.saturationIndex.Note(std::abs(row.saturationIndex - cell.at("SI_cc")), where);
  }
  if (precipitate > 0) worst.precipitate.Note(Relative(row.precipitated, precipitate), where);
  worst.calcium.Note(Relative(row.calcium, cell.at("Ca_T")), where);
  worst.ionicStrength.Note(Relative(row.ionicStrength, cell.at("mu")), where);
  worst.mass.Note(std::abs(row.massOfWater - cell.at("mass_w")), where);
}

TEST(HeldPhReference, EveryCellAgreesWithPhreeqc) {
  const std::vector<ReferenceCell> cells = ReadReferenceTable("reference_fixed_ph.csv");
  ASSERT_EQ(cells.size(), 936u);
  HeldPhWorst worst;
  for (const ReferenceCell& cell : cells) {
    const HeldPhRow row =
        PrecipitateAtHeldPh(ConstantsAt(cell.at("tc")), WaterOf(cell), cell.at("target_pH"));
    ExpectAgrees(row, cell, worst);
  }
}

// The sweep starts each pH from its neighbour's solution: it must land on the
// same cells as the solves that start afresh.
TEST(HeldPhReference, SweepsAgreeWithPhreeqcRowByRow) {
  using Water = std::tuple<double, double, double, double>;  // T, Ca0, CT0, NaCl
  std::map<Water, std::map<double, ReferenceCell>> byWater;
  for (const ReferenceCell& cell : ReadReferenceTable("reference_fixed_ph.csv")) {
    byWater[{cell.at("tc"), cell.at("Ca0"), cell.at("CT0"), cell.at("NaCl")}]
           [cell.at("target_pH")] = cell;
  }
  ASSERT_EQ(byWater.size(), 72u);
  HeldPhWorst worst;
  for (const auto& [water, cells] : byWater) {
    std::vector<HeldPhRow> rows;
    RunWaterSweep(
        {.water = WaterOf(cells.begin()->second),
         .phMin = 6,
         .phMax = 12,
         .phStep = 0.5,
         .celsius = std::get<0>(water)},
        [&](const HeldPhRow& row) { rows.push_back(row); },
        [](const WaterError& error) { ADD_FAILURE() << error.what(); });
    ASSERT_EQ(rows.size(), cells.size());
    for (const HeldPhRow& row : rows) ExpectAgrees(row, cells.at(row.ph), worst);
  }
}

TEST(CcppReference, EveryWaterAgreesWithPhreeqc) {
  const std::vector<ReferenceCell> cells = ReadReferenceTable("reference_ccpp.csv");
  ASSERT_EQ(cells.size(), 360u);
  Worst ccpp("CCPP (relative)");
  Worst ph("pH at equilibrium (relative)");
  Worst saturationIndex("initial saturation index (absolute)");
  for (const ReferenceCell& cell : cells) {
    const std::string where = Describe(cell, "pH0");
    SCOPED_TRACE(where);
    const CcppResult result =
        ComputeCcpp(ConstantsAt(cell.at("tc")), {.ph = cell.at("pH0"),
                                                 .calcium = cell.at("Ca0"),
                                                 .alkalinity = cell.at("Alk0"),
                                                 .sodiumChloride = cell.at("NaCl")});
    EXPECT_EQ(result.ccpp > 0, cell.at("ccpp") > 0);
    EXPECT_PRED2(AmountAgrees, result.ccpp, cell.at("ccpp"));
    EXPECT_NEAR(result.phAtEquilibrium, cell.at("pH_eq"), kRelative * cell.at("pH_eq"));
    EXPECT_NEAR(result.saturationIndex, cell.at("SI0"), kSaturationIndex);
    ccpp.Note(Relative(result.ccpp, cell.at("ccpp")), where);
    ph.Note(Relative(result.phAtEquilibrium, cell.at("pH_eq")), where);
    saturationIndex.Note(std::abs(result.saturationIndex - cell.at("SI0")), where);
  }
}

// The constants PHREEQC printed with every cell, to its twelve digits.
TEST(WaterConstantsReference, DebyeHuckelAndLogKAreThoseOfPhreeqc) {
  std::map<double, ReferenceCell> byTemperature;
  for (const ReferenceCell& cell : ReadReferenceTable("reference_fixed_ph.csv")) {
    byTemperature.emplace(cell.at("tc"), cell);
  }
  ASSERT_EQ(byTemperature.size(), 8u);
  for (const auto& [celsius, cell] : byTemperature) {
    SCOPED_TRACE("T " + std::to_string(celsius));
    const WaterConstants constants = ConstantsAt(celsius);
    EXPECT_NEAR(constants.debyeHuckel.a, cell.at("DH_A"), 1e-11);
    EXPECT_NEAR(constants.debyeHuckel.b, cell.at("DH_B"), 1e-11);
    EXPECT_NEAR(constants.logK.phases[kCalcite], cell.at("lk_cc"), 1e-10);
    EXPECT_NEAR(constants.logK.species[SpeciesIndex("HCO3-")], cell.at("lk_HCO3"), 1e-10);
    EXPECT_NEAR(constants.logK.species[SpeciesIndex("CO2")], cell.at("lk_CO2"), 1e-10);
    EXPECT_NEAR(constants.logK.species[SpeciesIndex("OH-")], cell.at("lk_OH"), 1e-10);
  }
}

}  // namespace
}  // namespace dorvex::water
