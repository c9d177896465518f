#pragma once

#include <string>
#include <string_view>

#include "water/ccpp.h"
#include "water/held_ph.h"

namespace dorvex::water {

// Real water's tables as CSV (RFC 4180, lines ending in CR LF), each number
// the shortest text that reads back as the same double, with ".".
inline constexpr std::string_view kSweepCsvHeader =
    "ph,saturation_index,precipitated_mol_per_kgw,calcium_mol_per_kgw,"
    "carbonate_ion_mol_per_kgw,ionic_strength\r\n";
inline constexpr std::string_view kCcppCsvHeader =
    "ccpp_mol_per_kgw,ccpp_mg_per_l_as_caco3,ph_at_equilibrium,saturation_index\r\n";

void AppendSweepCsvLine(std::string& csv, const HeldPhRow& row);
void AppendCcppCsvLine(std::string& csv, const CcppResult& result);

}  // namespace dorvex::water
