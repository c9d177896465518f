// The real-water tables as the terminal and the files write them, held to
// the very bytes dorvex-table wrote before the column tables: PHREEQC's
// reference water at 60 °C and pH 9, and the CCPP water of 10 °C, pH 6.5.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/water_csv.h"
#include "report/water_text.h"

namespace dorvex {
namespace {

// One sweep row whose doubles carry every digit the CSV must reproduce; the text tests reuse it to
// show how those digits are rounded for the terminal.
constexpr water::HeldPhRow kRow{.ph = 9,
                                .saturationIndex = 1.353334726312342,
                                .precipitated = 0.0008225843588948312,
                                .calcium = 0.00017741564110516884,
                                .carbonateIon = 1.2736247024438483e-05,
                                .ionicStrength = 0.0011422954282285106};

// The CSV's milligram column is derived from ccpp: -0.0007768752585367831 × 100087 (CaCO3's molar
// mass in mg/mol) gives exactly the -77.75511400117101 expected below.
constexpr water::CcppResult kCcpp{.ccpp = -0.0007768752585367831,
                                  .phAtEquilibrium = 7.770582040389616,
                                  .saturationIndex = -2.030258370899759};

// Every line, the header included, ends in CRLF. Each double is written in the shortest form that
// reads back as the same value, so 9 appears as "9" and 1.2736e-05 keeps its exponent.
TEST(WaterTables, SweepCsvHasTheHeaderAndEveryDoubleInItsShortestForm) {
  std::string csv(kWaterSweepCsvHeader);
  AppendWaterSweepCsvLine(csv, kRow);
  EXPECT_EQ(csv,
            "ph,saturation_index,precipitated_mol_per_kgw,calcium_mol_per_kgw,"
            "carbonate_ion_mol_per_kgw,ionic_strength\r\n"
            "9,1.353334726312342,0.0008225843588948312,0.00017741564110516884,"
            "1.2736247024438483e-05,0.0011422954282285106\r\n");
}

// The window's file: the same columns first, then what the sweep was
// computed for, on every line.
TEST(WaterTables, SweepCsvWithConditionsEndsEachLineWithThem) {
  // The conditions are appended in the order temperature, NaCl, total carbonate, total calcium
  // (60, 0.1, 0.001, 0.0025), not in the struct's order. The pH range and step are not written at
  // all.
  const water::WaterSweepInputs conditions{
      .water = {.totalCarbonate = 1e-3, .totalCalcium = 2.5e-3, .sodiumChloride = 0.1},
      .phMin = 6,
      .phMax = 12,
      .phStep = 1,
      .celsius = 60};
  std::string csv = WaterSweepCsvHeaderWithConditions();
  AppendWaterSweepCsvLineWithConditions(csv, kRow, conditions);
  // Appending twice checks that the header stays single while each line repeats the conditions.
  AppendWaterSweepCsvLineWithConditions(csv, kRow, conditions);
  const std::string line =
      "9,1.353334726312342,0.0008225843588948312,0.00017741564110516884,"
      "1.2736247024438483e-05,0.0011422954282285106,60,0.1,0.001,0.0025\r\n";
  EXPECT_EQ(csv,
            "ph,saturation_index,precipitated_mol_per_kgw,calcium_mol_per_kgw,"
            "carbonate_ion_mol_per_kgw,ionic_strength,temperature_c,nacl_mol_per_kgw,"
            "total_carbonate_mol_per_kgw,total_calcium_mol_per_kgw\r\n" +
                line + line);
}

TEST(WaterTables, CcppCsvGivesTheCcppAlsoInMilligramsAsCalciumCarbonate) {
  std::string csv(kCcppCsvHeader);
  AppendCcppCsvLine(csv, kCcpp);
  EXPECT_EQ(csv,
            "ccpp_mol_per_kgw,ccpp_mg_per_l_as_caco3,ph_at_equilibrium,saturation_index\r\n"
            "-0.0007768752585367831,-77.75511400117101,7.770582040389616,-2.030258370899759\r\n");
}

// The column widths are 6 for pH, 9 for SI and 16 for each of the other four. pH has two decimals
// and SI four; the rest are in scientific form with five decimals.
TEST(WaterTables, SweepTextAlignsEachNumberUnderItsName) {
  EXPECT_EQ(WaterSweepTextHeader(),
            "    pH       SI   CaCO3 mol/kgw      Ca mol/kgw   CO3-- mol/kgw       I mol/kgw\n");
  struct Case {
    const char* separator;
    const char* line;
  };
  // A separator of more than one byte takes one character of the width.
  for (const Case& c : {
           Case{
               ".",
               "  9.00   1.3533     8.22584e-04     1.77416e-04     1.27362e-05     1.14230e-03\n"},
           Case{
               ",",
               "  9,00   1,3533     8,22584e-04     1,77416e-04     1,27362e-05     1,14230e-03\n"},
           Case{
               "٫",
               "  9٫00   1٫3533     8٫22584e-04     1٫77416e-04     1٫27362e-05     1٫14230e-03\n"},
       }) {
    // Names the separator under test in any failure message, since the three cases share one
    // EXPECT.
    SCOPED_TRACE(c.separator);
    std::string text;
    AppendWaterSweepTextLine(text, kRow, c.separator);
    EXPECT_EQ(text, c.line);
  }
}

// A number wider than its column is written whole, pushing the rest right.
TEST(WaterTables, SweepTextNeverCutsANumber) {
  // "-123456.00" is 10 characters against pH's width of 6, so the line is 4 longer and every later
  // column keeps its own width.
  water::HeldPhRow row = kRow;
  row.ph = -123456;
  std::string text;
  AppendWaterSweepTextLine(text, row, ".");
  EXPECT_EQ(
      text,
      "-123456.00   1.3533     8.22584e-04     1.77416e-04     1.27362e-05     1.14230e-03\n");
}

// Each figure is right-aligned so that it ends at character 32, whatever the label length. The
// separator replaces only the decimal point in the numbers, never the text of labels or units.
TEST(WaterTables, CcppTextGivesOneLabelledLinePerFigure) {
  EXPECT_EQ(CcppText(kCcpp, "."),
            "CCPP                -7.76875e-04 mol/kgw\n"
            "CCPP                    -77.7551 mg/L as CaCO3\n"
            "pH at equilibrium         7.7706\n"
            "saturation index         -2.0303\n");
  EXPECT_EQ(CcppText(kCcpp, ","),
            "CCPP                -7,76875e-04 mol/kgw\n"
            "CCPP                    -77,7551 mg/L as CaCO3\n"
            "pH at equilibrium         7,7706\n"
            "saturation index         -2,0303\n");
}

// The titles follow the order of kWaterSweepColumns; the first two columns have no unit and so no
// parentheses.
TEST(WaterTables, TitlesSayTheUnitInParentheses) {
  std::vector<std::string> titles;
  for (const SweepColumn& column : kWaterSweepColumns) titles.push_back(TitleOf(column));
  EXPECT_EQ(titles,
            (std::vector<std::string>{"pH", "飽和指数", "析出CaCO3 (mol/kgw)", "溶存Ca (mol/kgw)",
                                      "CO3イオン (mol/kgw)", "イオン強度 (mol/kgw)"}));
}

}  // namespace
}  // namespace dorvex
