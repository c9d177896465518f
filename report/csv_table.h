#pragma once

#include <string>
#include <string_view>

#include "core/equilibrium.h"

namespace dorvex {

// The result table as CSV (RFC 4180, lines ending in CR LF), for
// spreadsheets and scripts. It is a data format, not a display: every number
// is the shortest decimal text that reads back as the very same double, with
// "." as the decimal separator whatever the user's number settings.
inline constexpr std::string_view kCsvHeader =
    "ph,alpha2,precipitated_mol_per_l,solubility_mg_per_l,precipitate_mg_per_l,"
    "dissolved_ca_mg_per_l,carbonate_mg_c_per_l\r\n";

// Appends the CSV line of one row, its line end included.
void AppendCsvLine(std::string& csv, const SweepRow& row);

}  // namespace dorvex
