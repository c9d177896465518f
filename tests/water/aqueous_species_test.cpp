// The species records against PHREEQC 3.8.9 with phreeqc.dat: every record's
// log K at fourteen temperatures, its activity coefficient in forty waters,
// and what it counts in the balances. A record mistyped, or one that reads
// its parameters wrongly, shows here by name.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/water/reference_table.h"
#include "water/activity_model.h"
#include "water/aqueous_species.h"
#include "water/ln10.h"
#include "water/reaction_network.h"
#include "water/water_constants.h"

namespace dorvex::water {
namespace {

using testing::ReadReferenceTable;
using testing::ReferenceCell;

bool IsOwnSpeciesOfAComponent(std::size_t species) {
  const Formation formation = kFormedSpecies[species].formation;
  return formation == Formation::Held || formation == Formation::FromTotal;
}

// PHREEQC's log K of each reaction as phreeqc.dat writes it, 0–100 °C.
TEST(SpeciesRecords, LogKIsThatOfPhreeqcAtEveryTemperature) {
  const std::vector<ReferenceCell> temperatures = ReadReferenceTable("logk_reference.csv");
  ASSERT_EQ(temperatures.size(), 14u);
  for (const ReferenceCell& cell : temperatures) {
    const WaterConstants constants = ConstantsAt(cell.at("tc"));
    SCOPED_TRACE("T " + std::to_string(cell.at("tc")));
    EXPECT_NEAR(constants.debyeHuckel.a, cell.at("DH_A"), 1e-11);
    EXPECT_NEAR(constants.debyeHuckel.b, cell.at("DH_B"), 1e-11);
    for (std::size_t p = 0; p < kPhaseCount; ++p) {
      const std::string name(kPhases[p].name);
      EXPECT_NEAR(constants.logK.phases[p], cell.at("lk_" + name), 1e-10) << name;
    }
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
      const std::string formula(kSpecies[i].formula);
      SCOPED_TRACE(formula);
      if (IsOwnSpeciesOfAComponent(i)) {
        EXPECT_EQ(constants.logK.species[i], 0);
      } else {
        EXPECT_NEAR(constants.logK.species[i], cell.at("lk_" + formula), 1e-10);
      }
    }
  }
}

// log10 γ of every species in waters of ionic strength 0.001 to 0.11 at
// 0–90 °C, as PHREEQC computed it for the waters' own ionic strength.
TEST(SpeciesRecords, ActivityCoefficientsAreThoseOfPhreeqc) {
  const std::vector<ReferenceCell> waters = ReadReferenceTable("analysis_reference.csv");
  const std::vector<ReferenceCell> species = ReadReferenceTable("analysis_species.csv");
  ASSERT_EQ(waters.size(), 40u);
  ASSERT_EQ(species.size(), waters.size());
  for (std::size_t w = 0; w < waters.size(); ++w) {
    const double ionicStrength = waters[w].at("mu");
    SCOPED_TRACE("T " + std::to_string(waters[w].at("tc")) + ", I " +
                 std::to_string(ionicStrength));
    const ActivityModel activity(ConstantsAt(waters[w].at("tc")).debyeHuckel, ionicStrength);
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
      const std::string formula(kSpecies[i].formula);
      SCOPED_TRACE(formula);
      const double logGamma = activity.Of(kFormedSpecies[i].activity).value / kLn10;
      EXPECT_NEAR(logGamma, species[w].at("lg_" + formula), 1e-10);
    }
  }
}

// The slope handed to the derivatives is d ln γ / d ln I: a wrong one slows
// every solve, or leads Newton astray, while the values stay right.
TEST(SpeciesRecords, ActivityCoefficientSlopesAreTheirDerivatives) {
  const DebyeHuckel debyeHuckel = ConstantsAt(60).debyeHuckel;
  for (const double ionicStrength : {1e-4, 0.02, 0.7}) {
    const double step = 1e-6;
    const ActivityModel at(debyeHuckel, ionicStrength);
    const ActivityModel above(debyeHuckel, ionicStrength * std::exp(step));
    const ActivityModel below(debyeHuckel, ionicStrength * std::exp(-step));
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
      SCOPED_TRACE(std::string(kSpecies[i].formula) + " at I " + std::to_string(ionicStrength));
      const ActivityParameters& species = kFormedSpecies[i].activity;
      const double difference = (above.Of(species).value - below.Of(species).value) / (2 * step);
      EXPECT_NEAR(at.Of(species).slope, difference, 1e-7);
    }
  }
}

// What one mole of each species counts, as PHREEQC counts it: calcium,
// carbon ((CO2)2 counts two), alkalinity (H+ −1, CO3-2 +2; HSO4-, HCl and
// CaHSO4+ count −1), magnesium, sodium (Na2SO4 counts two) and sulphate, all
// derived from the reactions.
TEST(SpeciesRecords, BalancesCountWhatPhreeqcCounts) {
  struct Counts {
    double calcium;
    double carbon;
    double alkalinity;
    double magnesium = 0;
    double sodium = 0;
    double sulphate = 0;
  };
  const std::map<std::string, Counts> expected = {
      {"OH-", {0, 0, 1}},
      {"H+", {0, 0, -1}},
      {"Ca+2", {1, 0, 0}},
      {"CO3-2", {0, 1, 2}},
      {"HCO3-", {0, 1, 1}},
      {"CO2", {0, 1, 0}},
      {"(CO2)2", {0, 2, 0}},
      {"CaOH+", {1, 0, 1}},
      {"CaCO3", {1, 1, 2}},
      {"CaHCO3+", {1, 1, 1}},
      {"Na+", {0, 0, 0, 0, 1}},
      {"NaHCO3", {0, 1, 1, 0, 1}},
      {"Cl-", {0, 0, 0}},
      {"HCl", {0, 0, -1}},
      {"Mg+2", {0, 0, 0, 1}},
      {"K+", {0, 0, 0}},
      {"SO4-2", {0, 0, 0, 0, 0, 1}},
      {"NO3-", {0, 0, 0}},
      {"HSO4-", {0, 0, -1, 0, 0, 1}},
      {"CaSO4", {1, 0, 0, 0, 0, 1}},
      {"CaHSO4+", {1, 0, -1, 0, 0, 1}},
      {"MgOH+", {0, 0, 1, 1}},
      {"MgCO3", {0, 1, 2, 1}},
      {"MgHCO3+", {0, 1, 1, 1}},
      {"MgSO4", {0, 0, 0, 1, 0, 1}},
      {"Mg(SO4)2-2", {0, 0, 0, 1, 0, 2}},
      {"NaSO4-", {0, 0, 0, 0, 1, 1}},
      {"Na2SO4", {0, 0, 0, 0, 2, 1}},
      {"KHCO3", {0, 1, 1}},
      {"KSO4-", {0, 0, 0, 0, 0, 1}},
  };
  ASSERT_EQ(expected.size(), kSpeciesCount);
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    SCOPED_TRACE(std::string(kSpecies[i].formula));
    const Counts& counts = expected.at(std::string(kSpecies[i].formula));
    const Composition& composition = kFormedSpecies[i].composition;
    EXPECT_EQ(composition[ComponentIndex("Ca+2")], counts.calcium);
    EXPECT_EQ(composition[ComponentIndex("CO3-2")], counts.carbon);
    EXPECT_EQ(kFormedSpecies[i].alkalinity, counts.alkalinity);
    EXPECT_EQ(composition[ComponentIndex("Mg+2")], counts.magnesium);
    EXPECT_EQ(composition[ComponentIndex("Na+")], counts.sodium);
    EXPECT_EQ(composition[ComponentIndex("SO4-2")], counts.sulphate);
  }
}

}  // namespace
}  // namespace dorvex::water
