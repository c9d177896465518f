// A water as the laboratory reports it, against the forty waters PHREEQC
// 3.8.9 analysed with phreeqc.dat: the molalities it stands for, its
// speciation, saturation indices and the CCPP closed and open to the air.
// The worst deviation of each quantity is printed, so that a change that
// creeps towards a tolerance shows before it crosses it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/water/reference_table.h"
#include "water/aqueous_species.h"
#include "water/ln10.h"
#include "water/water_analysis.h"
#include "water/water_error.h"

namespace dorvex::water {
namespace {

using testing::ReadReferenceTable;
using testing::ReferenceCell;

constexpr double kRelative = 1e-4;
constexpr double kLogTolerance = 1e-4;      // saturation indices, log pCO2
constexpr double kPercentTolerance = 1e-3;  // charge-balance error, %
constexpr double kCcppAbsolute = 1e-8;      // mol/kgw
// Above 50 °C PHREEQC reduces a little nitrate to N2 in its reaction steps,
// which this model leaves out: up to 4.9e-8 mol/kgw in the closed CCPP.
constexpr double kHotCcppAbsolute = 5e-8;

// The largest deviation seen of one quantity, and where.
class Worst {
 public:
  explicit Worst(std::string name) : name_(std::move(name)) {}
  void Note(double deviation, const std::string& where) {
    if (deviation > value_) {
      value_ = deviation;
      where_ = where;
    }
  }
  ~Worst() { std::printf("worst %s: %.3g at %s\n", name_.c_str(), value_, where_.c_str()); }

 private:
  std::string name_;
  double value_ = 0;
  std::string where_;
};

double Relative(double actual, double expected) {
  return std::abs(actual - expected) / std::abs(expected);
}

WaterAnalysis AnalysisOf(const ReferenceCell& cell) {
  return {.temperatureC = cell.at("tc"),
          .ph = cell.at("pH"),
          .calcium = cell.at("Ca"),
          .magnesium = cell.at("Mg"),
          .sodium = cell.at("Na"),
          .potassium = cell.at("K"),
          .chloride = cell.at("Cl"),
          .sulphate = cell.at("SO4"),
          .nitrate = cell.at("NO3"),
          .alkalinity = cell.at("Alk_CaCO3")};
}

std::string Describe(const ReferenceCell& cell, std::size_t row) {
  char text[96];
  std::snprintf(text, sizeof text, "V%02zu: %g °C, pH %g", row + 1, cell.at("tc"), cell.at("pH"));
  return text;
}

struct Tables {
  std::vector<ReferenceCell> waters = ReadReferenceTable("analysis_reference.csv");
  std::vector<ReferenceCell> species = ReadReferenceTable("analysis_species.csv");
};

const Tables& ReferenceTables() {
  static const Tables tables;
  return tables;
}

TEST(AnalysisReference, MolalitiesAreThoseOfPhreeqc) {
  const std::vector<ReferenceCell>& waters = ReferenceTables().waters;
  ASSERT_EQ(waters.size(), 40u);
  Worst worst("molality from mg/L (relative)");
  for (std::size_t w = 0; w < waters.size(); ++w) {
    const ReferenceCell& cell = waters[w];
    SCOPED_TRACE(Describe(cell, w));
    const AnalysedMolalities m = MolalitiesOf(AnalysisOf(cell));
    const std::vector<std::pair<double, const char*>> pairs = {
        {m.calcium, "m_Ca"},  {m.magnesium, "m_Mg"}, {m.sodium, "m_Na"},   {m.potassium, "m_K"},
        {m.chloride, "m_Cl"}, {m.sulphate, "m_SO4"}, {m.nitrate, "m_NO3"}, {m.alkalinity, "alk_eq"},
    };
    for (const auto& [actual, column] : pairs) {
      SCOPED_TRACE(column);
      const double expected = cell.at(column);
      if (expected == 0) {
        EXPECT_EQ(actual, 0);
        continue;
      }
      EXPECT_NEAR(actual, expected, 1e-10 * expected);
      worst.Note(Relative(actual, expected), Describe(cell, w));
    }
  }
}

TEST(AnalysisReference, EveryWaterAgreesWithPhreeqc) {
  const std::vector<ReferenceCell>& waters = ReferenceTables().waters;
  ASSERT_EQ(waters.size(), 40u);
  Worst carbon("total carbon (relative)");
  Worst ionicStrength("ionic strength (relative)");
  Worst chargePercent("charge-balance error (% absolute)");
  Worst saturationIndex("saturation index (absolute)");
  Worst pressure("log pCO2 (absolute)");
  Worst closedCcpp("closed CCPP (relative)");
  Worst openCcpp("open CCPP (relative)");
  Worst closedCcppAbsolute("closed CCPP (mol/kgw)");
  Worst openCcppAbsolute("open CCPP (mol/kgw)");
  Worst ph("pH at equilibrium (relative)");
  Worst mass("mass of water after (kg)");
  for (std::size_t w = 0; w < waters.size(); ++w) {
    const ReferenceCell& cell = waters[w];
    const std::string where = Describe(cell, w);
    SCOPED_TRACE(where);
    const AnalysisResult r = AnalyseWater(AnalysisOf(cell));
    EXPECT_NEAR(r.totalCarbon, cell.at("C4_T"), kRelative * cell.at("C4_T"));
    EXPECT_NEAR(r.ionicStrength, cell.at("mu"), kRelative * cell.at("mu"));
    EXPECT_NEAR(r.waterActivity, cell.at("a_H2O"), 1e-8);
    EXPECT_NEAR(r.chargeImbalance, cell.at("cb_eq"), 1e-10);
    EXPECT_NEAR(r.chargeImbalancePercent, cell.at("pct_err"), kPercentTolerance);
    const SaturationIndices& si = r.saturationIndices;
    for (const auto& [actual, column] :
         std::vector<std::pair<double, const char*>>{{si.calcite, "SI_calcite"},
                                                     {si.aragonite, "SI_aragonite"},
                                                     {si.dolomite, "SI_dolomite"},
                                                     {si.gypsum, "SI_gypsum"}}) {
      SCOPED_TRACE(column);
      EXPECT_NEAR(actual, cell.at(column), kLogTolerance);
      saturationIndex.Note(std::abs(actual - cell.at(column)), where);
    }
    EXPECT_NEAR(r.logCarbonDioxidePressure, cell.at("log_pCO2"), kLogTolerance);

    const double absolute = cell.at("tc") > 50 ? kHotCcppAbsolute : kCcppAbsolute;
    struct Ccpp {
      const CcppOutcome& outcome;
      const char* suffix;
      Worst& relative;
      Worst& absolute;
    };
    for (const Ccpp& c : {Ccpp{r.closedCcpp, "closed", closedCcpp, closedCcppAbsolute},
                          Ccpp{r.openCcpp, "open", openCcpp, openCcppAbsolute}}) {
      const std::string suffix = c.suffix;
      SCOPED_TRACE(suffix);
      const double expected = cell.at("ccpp_" + suffix + "_mol");
      EXPECT_NEAR(c.outcome.mol, expected, kRelative * std::abs(expected) + absolute);
      EXPECT_NEAR(c.outcome.milligramsPerLitreAsCalciumCarbonate,
                  cell.at("ccpp_" + suffix + "_mgL"),
                  (kRelative * std::abs(expected) + absolute) * 100087);
      EXPECT_NEAR(c.outcome.phAtEquilibrium, cell.at("pH_eq_" + suffix),
                  kRelative * cell.at("pH_eq_" + suffix));
      EXPECT_NEAR(c.outcome.ionicStrength, cell.at("mu_eq_" + suffix),
                  kRelative * cell.at("mu_eq_" + suffix));
      EXPECT_NEAR(c.outcome.massOfWater, cell.at("mass_w_" + suffix), 1e-7);
      c.relative.Note(Relative(c.outcome.mol, expected), where);
      c.absolute.Note(std::abs(c.outcome.mol - expected), where);
      ph.Note(Relative(c.outcome.phAtEquilibrium, cell.at("pH_eq_" + suffix)), where);
      mass.Note(std::abs(c.outcome.massOfWater - cell.at("mass_w_" + suffix)), where);
    }
    EXPECT_NEAR(r.openCcpp.carbonDioxideLost, cell.at("co2_degassed_mol"),
                kRelative * std::abs(cell.at("co2_degassed_mol")) + absolute);
    carbon.Note(Relative(r.totalCarbon, cell.at("C4_T")), where);
    ionicStrength.Note(Relative(r.ionicStrength, cell.at("mu")), where);
    chargePercent.Note(std::abs(r.chargeImbalancePercent - cell.at("pct_err")), where);
    pressure.Note(std::abs(r.logCarbonDioxidePressure - cell.at("log_pCO2")), where);
  }
}

// Every species of every water: its molality and its activity coefficient.
TEST(AnalysisReference, SpeciesAreThoseOfPhreeqc) {
  const Tables& tables = ReferenceTables();
  ASSERT_EQ(tables.species.size(), tables.waters.size());
  Worst molality("species molality (relative)");
  for (std::size_t w = 0; w < tables.waters.size(); ++w) {
    const std::string where = Describe(tables.waters[w], w);
    SCOPED_TRACE(where);
    const AnalysisResult r = AnalyseWater(AnalysisOf(tables.waters[w]));
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
      const std::string formula(kSpecies[i].formula);
      SCOPED_TRACE(formula);
      const double expected = tables.species[w].at("m_" + formula);
      EXPECT_NEAR(r.species.molality[i], expected, 1e-6 * expected);
      EXPECT_NEAR(r.species.lnGamma[i] / kLn10, tables.species[w].at("lg_" + formula), 1e-9);
      molality.Note(Relative(r.species.molality[i], expected), where + " " + formula);
    }
  }
}

}  // namespace
}  // namespace dorvex::water
