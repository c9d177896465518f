#!/usr/bin/env bash
# The text front end as a script uses it: its output, its exit statuses and
# its messages. Usage: dorvex_table_test.sh [EMULATOR...] PATH_TO_DORVEX_TABLE
# (a program built for another system runs through the emulator given);
# DORVEX_HAS_WORKBOOK=0 for a build without libxlsxwriter.
set -u
table=("$@")
failures=0
passes=0
skips=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

check() {  # check NAME CONDITION...
  local name=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    echo "FAILED: $name"
    echo "  stdout: $(head -c 600 "$out")"
    echo "  stderr: $(head -c 600 "$err")"
  fi
}

skip() {  # skip NAME REASON
  skips=$((skips + 1))
  echo "SKIPPED: $1: $2"
}

# A check that needs what the machine lacks proves nothing without it: it is
# skipped, saying so, or under CI=true (as scripts/test runs, after
# scripts/setup installed everything) it fails.
missing() {  # missing NAME WHAT REMEDY
  if [[ ${CI:-} == true ]]; then
    failures=$((failures + 1))
    echo "FAILED: $1: $2 is missing ($3); CI=true makes that a failure"
  else
    skip "$1" "$2 is missing ($3)"
  fi
}

# The checks in a decimal-comma locale need the C library to have it; true
# when it does.
comma_locale=de_DE.UTF-8
has_comma_locale() {  # has_comma_locale NAME
  locale -a 2>/dev/null | grep -qix "${comma_locale%.*}\.utf-\?8" && return 0
  missing "$1" "the locale $comma_locale" "scripts/setup makes it"
  return 1
}

# A Windows program, run there or under Wine (an emulator before it). Wine
# derives the Region settings from LC_ALL; Windows itself does not.
windows=0 lc_all_sets_region=1
if [[ ${table[-1]} == *.exe ]]; then
  windows=1
  ((${#table[@]} > 1)) || lc_all_sets_region=0
fi

run() {  # run ARGS...: leaves the output in $out and $err, the status in $status
  "${table[@]}" "$@" >"$out" 2>"$err"
  status=$?
}

example='12.00    6.78356353     93.07148819      2.77140472     0.81402762
11.00    6.22295698     92.44732044      3.02107183     0.74675484
10.00    3.87056558     87.85707179      4.85717129     0.46446787
 9.00    1.44796518     67.54065583     12.98373767     0.17375582
 8.00    0.45528135      0.00000000     40.00000000     0.05463376
 7.00    0.03795540      0.00000000     40.00000000     0.00455465
 6.00    0.00140725      0.00000000     40.00000000     0.00016887'

LC_ALL=C.UTF-8 run 4.7E-9 0.001 0.001 6 12 1
check "example table" test "$status" = 0 -a "$(cat "$out")" = "$example" -a ! -s "$err"
check "every line ends with a newline" test "$(tail -c 1 "$out" | od -An -c | tr -d ' ')" = '\n'
check "lines end in a bare newline, never CR LF" test "$(tr -cd '\r' <"$out" | wc -c)" = 0

# The power of ten is correctly rounded: pH 10.53997 gives the digits that
# 10^-10.53997 rounded once to a double gives (std::pow is an ulp off here).
run 4.7E-9 100 0.5 10.53997 10.53997 1
check "a correctly rounded power of ten" test "$(cat "$out")" = \
  "10.54    0.00000763  49999.99999237      0.00000305 738710.55590839"

run 4.7E-9 0.001 0.001 7 8 0.1
check "8 down to 7 by 0.1 gives 11 lines" test "$(wc -l <"$out")" = 11
run 4.7E-9 0.001 0.001 6 12 0.1
check "12 down to 6 by 0.1 gives 61 lines" test "$(wc -l <"$out")" = 61
run 4.7E-9 0.001 0.001 12 6 -1
check "a negative step walks upward" test "$(cat "$out")" = "$(echo "$example" | tac)"

# Windows takes the separator from the Region settings, which Wine derives
# from the locale variables and Windows itself does not.
if ((!lc_all_sets_region)); then
  skip "decimal comma locale" "on Windows LC_ALL does not change the Region settings"
  skip "dot input in a comma locale" "on Windows LC_ALL does not change the Region settings"
elif has_comma_locale "decimal comma locale"; then
  LC_ALL=$comma_locale run 4,7E-9 0,001 0,001 6 12 1
  check "decimal comma locale" test "$status" = 0 -a "$(cat "$out")" = "$(echo "$example" | tr . ,)"
  LC_ALL=$comma_locale run 4.7E-9 0.001 0.001 6 12 1
  check "dot input in a comma locale is a conversion error" \
    test "$status" = 1 -a ! -s "$out" -a "$(grep -c 'conversion error in TOTAL_CARBONATE (argument 2)' "$err")" = 1
fi
if ((windows)); then
  skip "LC_NUMERIC alone decides the separator" \
    "on Windows the Region settings decide, and neither Wine nor Windows derives them from LC_NUMERIC"
elif has_comma_locale "LC_NUMERIC alone decides the separator"; then
  LC_ALL= LC_NUMERIC=$comma_locale LANG=C.UTF-8 run 4,7E-9 0,001 0,001 6 12 1
  check "LC_NUMERIC alone decides the separator" test "$status" = 0 -a "$(cat "$out")" = "$(echo "$example" | tr . ,)"
fi

failing() {  # failing NAME STATUS MESSAGE ARGS...
  local name=$1 expected=$2 message=$3
  shift 3
  run "$@"
  check "$name" test "$status" = "$expected" -a "$(grep -c -- "$message" "$err")" = 1
}
failing "12x as the highest pH" 1 "conversion error in PH_MAX (argument 5)" 4.7E-9 0.001 0.001 6 12x 1
failing "a Ksp that is not a number" 1 "conversion error in KSP (argument 1)" abc 0.001 0.001 6 12 1
failing "pH 400" 1 "division by zero" 4.7E-9 0.001 0.001 400 400 1
failing "pH -400" 1 "overflow" 4.7E-9 0.001 0.001 -400 -400 1
failing "zero step" 2 "PH_STEP is zero" 4.7E-9 0.001 0.001 6 12 0
check "zero step writes no row" test ! -s "$out"
failing "too many rows" 2 "more than 1000000 rows" 4.7E-9 0.001 0.001 6 12 0.000001
failing "five arguments" 2 "expected six arguments, got 5" 4.7E-9 0.001 0.001 6 12
failing "an empty argument" 2 "argument 3 (TOTAL_CALCIUM) is empty" 4.7E-9 0.001 "" 6 12 1
run --tsv 4.7E-9 0.001 0.001 6 12 1
check "a misuse is one line naming it and one pointing to --help" test "$status" = 2 -a ! -s "$out" -a \
  "$(wc -l <"$err")" = 2 -a "$(sed -n 2p "$err")" = "Try 'dorvex-table --help' for more information."

# Characters that a Windows code page maps to ASCII ones mean there what they
# mean everywhere: not a number. In the C.UTF-8 locale Wine gives the program
# the ANSI code page 1252, whose best-fit mapping made "１２" 12 and "−1" -1.
LC_ALL=C.UTF-8 failing "full-width digits" 1 "conversion error in PH_MAX (argument 5)" \
  4.7E-9 0.001 0.001 6 １２ 1
check "full-width digits write no row" test ! -s "$out"
LC_ALL=C.UTF-8 failing "U+2212 MINUS SIGN" 1 "conversion error in PH_STEP (argument 6)" \
  4.7E-9 0.001 0.001 11 12 −1
LC_ALL=C.UTF-8 failing "U+3000 IDEOGRAPHIC SPACE" 1 "conversion error in PH_MIN (argument 4)" \
  4.7E-9 0.001 0.001 "　6" 12 1

# Amounts no water can have are refused before the first row, whatever the
# output; a pH outside 0 to 14 is still computed.
for output in "" --csv --report; do
  for c in "KSP (argument 1, the solubility product)|-4.7E-9 0.002 0.001" \
           "TOTAL_CARBONATE (argument 2, the total carbonate)|4.7E-9 -0.001 0.001" \
           "TOTAL_CALCIUM (argument 3, the total calcium)|4.7E-9 0.001 -0.001"; do
    # shellcheck disable=SC2086
    run $output -- ${c#*|} 6 12 1
    check "negative ${c%% (*} refused ${output:-as lines}" test "$status" = 2 -a ! -s "$out" -a \
      "$(grep -c "refused: ${c%|*} is negative" "$err")" = 1
  done
done
run 0 0 0 6 12 1
check "zero amounts are computed" test "$status" = 0 -a "$(wc -l <"$out")" = 7
run -- 4.7E-9 0.001 0.001 -1 15 1
check "a pH below 0 and above 14 is computed" test "$status" = 0 -a "$(wc -l <"$out")" = 17

# Full-width digits, as a Japanese input method types them, get a hint.
LC_ALL=C.UTF-8 run 4.7E-9 ０．００１ 0.001 6 12 1
check "full-width digits: type half-width ones" test "$status" = 1 -a ! -s "$out" -a \
  "$(grep -c 'conversion error in TOTAL_CARBONATE (argument 2).*half-width' "$err")" = 1
LC_ALL=C.UTF-8 run 4.7E-9 abc 0.001 6 12 1
check "other texts get no such hint" test "$status" = 1 -a "$(grep -c 'half-width' "$err")" = 0

# pH -140 is computed, -150 overflows the power of ten.
run -- 4.7E-9 0.002 0.001 -150 -140 10
check "rows before a failure stay written" test "$status" = 1 -a "$(wc -l <"$out")" = 1 -a \
  "$(grep -c 'overflow' "$err")" = 1
run abc 0.001 0.001 12 6 1
check "a bad Ksp with an empty range succeeds silently" test "$status" = 0 -a ! -s "$out" -a ! -s "$err"
run --help
check "--help" test "$status" = 0 -a "$(grep -c '^Usage: dorvex-table' "$out")" = 1 -a ! -s "$err"
run --version
check "--version" test "$status" = 0 -a "$(grep -cE '^dorvex-table [0-9]+\.[0-9]+\.[0-9]+$' "$out")" = 1 \
  -a "$(wc -l <"$out")" = 1 -a ! -s "$err"

run 4.7E-9 0.001 0.001 6 12 1 --report
check "an option after the arguments" test "$status" = 0 -a "$(wc -l <"$out")" = 18
run -h
check "-h is --help" test "$status" = 0 -a "$(grep -c '^Usage: dorvex-table' "$out")" = 1 -a ! -s "$err"
run -- 4.7E-9 0.001 0.001 -1 -1 1
check "-- ends the options" test "$status" = 0 -a "$(cut -c1-5 "$out")" = "-1.00"
failing "an unknown option" 2 "unknown option --tsv" --tsv 4.7E-9 0.001 0.001 6 12 1
failing "--csv with --report" 2 "exclude each other" --csv 4.7E-9 0.001 0.001 6 12 1 --report
if has_comma_locale "a number with the other separator names the one expected"; then
  LC_ALL=$comma_locale run 4,7E-9 0.001 0,001 6 12 1
  check "a number with the other separator names the one expected" test "$status" = 1 -a \
    "$(grep -c 'TOTAL_CARBONATE (argument 2).*expect "," as the decimal separator' "$err")" = 1
fi
LC_ALL=C.UTF-8 run 4.7E-9 0,001 0.001 6 12 1
check "and a comma in a point locale names the point" test "$status" = 1 -a \
  "$(grep -c 'expect "\." as the decimal separator' "$err")" = 1

# CSV: a header, then each row's doubles; rounded as the list shows them,
# the columns found by their names give the list's five columns.
LC_ALL=C.UTF-8 run --csv 4.7E-9 0.001 0.001 6 12 1
csv=$(tr -d '\r' <"$out")
header=$(echo "$csv" | head -n 1)
fields=$(echo "$header" | awk -F, '{ print NF }')
column() { echo "$header" | tr ',' '\n' | grep -nx "$1" | cut -d: -f1; }
check "csv: header and seven lines" test "$status" = 0 -a ! -s "$err" -a "$(wc -l <"$out")" = 8 -a \
  "$(echo "$header" | cut -d, -f1)" = ph
check "csv: every line ends in CR LF" test "$(grep -c $'\r$' "$out")" = 8
check "csv: a field for every name, the pH as its shortest text" test \
  "$(echo "$csv" | tail -n +2 | awk -F, -v n="$fields" '{ printf "%s:%d ", $1, NF == n }')" = \
  "12:1 11:1 10:1 9:1 8:1 7:1 6:1 "
check "csv: the numbers behind the list's columns" test "$(echo "$csv" | tail -n +2 |
  awk -F, -v s="$(column solubility_mg_per_l)" -v p="$(column precipitate_mg_per_l)" \
    -v c="$(column dissolved_ca_mg_per_l)" -v i="$(column carbonate_mg_c_per_l)" \
    '{ printf "%5.2f    %.8f     %.8f     %.8f     %.8f\n", $1, $s, $p, $c, $i }' |
  sed -E 's/ +/ /g')" = "$(echo "$example" | sed -E 's/ +/ /g')"
check "csv: no number wider than a double needs" test \
  "$(echo "$csv" | tail -n +2 | tr ',' '\n' | awk 'length($0) > 24' | wc -l)" = 0
if has_comma_locale "csv: a decimal-comma locale reads the arguments"; then
  LC_ALL=$comma_locale run --csv 4,7E-9 0,001 0,001 6 12 1
  check "csv: a decimal-comma locale reads the arguments, the CSV keeps its points" \
    test "$status" = 0 -a "$(tr -d '\r' <"$out")" = "$csv"
fi
LC_ALL=C.UTF-8 run 4.7E-9 --csv 0.001 0.001 6 12 1
check "csv: the option among the arguments" test "$status" = 0 -a "$(tr -d '\r' <"$out")" = "$csv"
run --csv -- 4.7E-9 0.002 0.001 -150 -140 10
check "csv: the header and the rows before a failure stay written" test "$status" = 1 -a "$(wc -l <"$out")" = 2 -a \
  "$(grep -c 'overflow' "$err")" = 1

# The workbook, read back as a spreadsheet reads it, under a "." and a ","
# locale: the same numbers as the CSV, as numbers.
workbooks=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$workbooks"' EXIT
checker=$(dirname "$0")/check_workbook.py
python=
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import openpyxl' 2>/dev/null; then python=$candidate && break; fi
done
if [[ ${DORVEX_HAS_WORKBOOK:-1} == 0 ]]; then
  run --xlsx "$workbooks/w.xlsx" 4.7E-9 0.001 0.001 6 12 1
  check "xlsx: a build without libxlsxwriter says so" test "$status" = 3 -a \
    "$(grep -c 'built without libxlsxwriter' "$err")" = 1 -a ! -e "$workbooks/w.xlsx"
elif [[ -z $python ]]; then
  missing "xlsx" "python3 with the module openpyxl" "scripts/setup installs python3-openpyxl"
else
  for locale in C.UTF-8 $comma_locale; do
    sep=.
    if [[ $locale == "$comma_locale" ]]; then
      if ((!lc_all_sets_region)); then
        skip "xlsx ($locale)" "on Windows LC_ALL does not change the Region settings"
        continue
      fi
      has_comma_locale "xlsx ($locale)" || continue
      sep=,
    fi
    args=("4${sep}7E-9" "0${sep}001" "0${sep}001" 6 12 "0${sep}5")
    LC_ALL=$locale run --csv "${args[@]}"
    cp "$out" "$workbooks/w.csv"
    LC_ALL=$locale run --xlsx "$workbooks/w.xlsx" "${args[@]}"
    check "xlsx ($locale): nothing on standard output" test "$status" = 0 -a ! -s "$out" -a ! -s "$err"
    LC_ALL=$locale "$python" "$checker" "$workbooks/w.xlsx" "$workbooks/w.csv" "$sep" \
      4.7E-9 0.001 0.001 6 12 0.5 >"$out" 2>"$err"
    check "xlsx ($locale): conditions, titles and 13 rows of numbers equal to the CSV's" \
      test "$?" = 0 -a "$(cat "$out")" = "91 numbers"
  done
  # Whole or nothing: a refused run or a file that cannot be written leaves
  # what was there.
  echo "earlier" >"$workbooks/kept.xlsx"
  run --xlsx "$workbooks/kept.xlsx" 4.7E-9 -0.001 0.001 6 12 1
  check "xlsx: a refused run writes no file" test "$status" = 2 -a "$(cat "$workbooks/kept.xlsx")" = earlier
  mkdir "$workbooks/folder.xlsx"
  run --xlsx "$workbooks/folder.xlsx" 4.7E-9 0.001 0.001 6 12 1
  check "xlsx: a file that cannot be replaced" test "$status" = 3 -a -d "$workbooks/folder.xlsx" -a \
    "$(grep -c "cannot write $workbooks/folder.xlsx" "$err")" = 1
  run --xlsx "$workbooks/missing/w.xlsx" 4.7E-9 0.001 0.001 6 12 1
  check "xlsx: a folder that is not there" test "$status" = 3 -a ! -e "$workbooks/missing" -a \
    "$(grep -c 'cannot write' "$err")" = 1
  check "xlsx: no temporary file is left" test "$(ls "$workbooks" | grep -c tmp)" = 0
  # A Japanese name in a folder with one, as a Japanese user's Documents is;
  # Windows' C library would read such a name in the ANSI code page.
  mkdir "$workbooks/田中"
  LC_ALL=C.UTF-8 run --xlsx "$workbooks/田中/結果.xlsx" 4.7E-9 0.001 0.001 6 12 1
  check "xlsx: a Japanese file and folder name" test "$status" = 0 -a ! -s "$err" -a \
    "$(head -c 2 "$workbooks/田中/結果.xlsx" 2>/dev/null)" = PK -a "$(ls "$workbooks/田中")" = 結果.xlsx
fi
failing "xlsx without a file" 2 "--xlsx needs a file name" 4.7E-9 0.001 0.001 6 12 1 --xlsx
failing "xlsx with csv" 2 "exclude each other" --xlsx w.xlsx --csv 4.7E-9 0.001 0.001 6 12 1

# Standard output that cannot be written: a status and a message of its own.
"${table[@]}" --csv 4.7E-9 0.001 0.001 6 12 0.01 >/dev/full 2>"$err"
status=$?
check "a full disk" test "$status" = 3 -a \
  "$(grep -c 'cannot write standard output: No space left on device' "$err")" = 1
(
  trap '' PIPE
  "${table[@]}" 4.7E-9 0.001 0.001 2 12 0.0001 2>"$err" | true
  exit "${PIPESTATUS[0]}"
)
status=$?
# Windows' C library reports a closed pipe as EINVAL, so the reason is
# checked only where the system names it.
reason='Broken pipe'
((windows)) && reason=''
check "a closed pipe when SIGPIPE is ignored" test "$status" = 3 -a \
  "$(grep -c "cannot write standard output: $reason" "$err")" = 1

run --report 4.7E-9 0.001 0.001 6 12 1
pad39=$(printf '%39s' '')
pad13=$(printf '%13s' '')
check "report: 18 lines" test "$status" = 0 -a "$(wc -l <"$out")" = 18
check "report: three empty lines first" test "$(head -n 3 "$out" | tr -d '\n')" = ""
check "report: Ksp as typed at column 40" test "$(sed -n 4p "$out")" = "${pad39}溶解度積Ksp(mol/L)2 = 4.7E-9"
check "report: derived calcium at column 40" test "$(sed -n 8p "$out")" = "${pad39}全Ca濃度(mg-Ca/L)   = 40.00"
check "report: first row" test "$(sed -n 12p "$out")" = \
  "${pad13}12.00   ****6.78356353        ***93.07148819        ****2.77140472        ****0.81402762"
check "report: last row" test "$(sed -n 18p "$out")" = \
  "${pad13}*6.00   ****0.00140725        ****0.00000000        ***40.00000000        ****0.00016887"
run --report -- 4.7E-9 0.002 0.001 -150 -140 10
check "report: a failed run keeps its rows" test "$status" = 1 -a "$(wc -l <"$out")" = 12

# Real water. The reference cells are PHREEQC 3.8.9's with phreeqc.dat
# (tests/water/data): T 60 °C, pH 9, Ca = C = 1e-3 mol/kgw precipitates
# 0.000822582435808 mol/kgw; at pH 7.5 nothing, the water made electroneutral
# having the saturation index −0.00848558281105; the CCPP water of 10 °C, pH 6.5, Ca 5e-4,
# alkalinity 1e-3 dissolves 0.00077687270784 mol/kgw and ends at pH 7.77057245483.
within() {  # within ACTUAL EXPECTED RELATIVE
  awk -v a="$1" -v e="$2" -v r="$3" 'BEGIN { d = a - e; if (d < 0) d = -d; if (e < 0) e = -e; exit !(d <= r * e) }'
}
field() {  # field NAME: the value of column NAME in the first data line of the CSV in $out
  tr -d '\r' <"$out" | awk -F, -v name="$1" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == name) c = i }
    NR == 2 { print $c }'
}
LC_ALL=C.UTF-8 run --water --csv --temperature 60 0.001 0.001 9 9 1
check "water: one row at 60 °C, pH 9" test "$status" = 0 -a ! -s "$err" -a "$(wc -l <"$out")" = 2
check "water: the csv header names its columns" test "$(head -n 1 "$out" | tr -d '\r')" = \
  "ph,saturation_index,precipitated_mol_per_kgw,calcium_mol_per_kgw,carbonate_ion_mol_per_kgw,ionic_strength"
check "water: the precipitate agrees with PHREEQC" within "$(field precipitated_mol_per_kgw)" 0.000822582435808 1e-4
check "water: the ionic strength agrees with PHREEQC" within "$(field ionic_strength)" 0.00114228774121 1e-4
watercsv=$(tr -d '\r' <"$out")
LC_ALL=C.UTF-8 run --water --temperature=60 --csv 0.001 0.001 9 9 1
check "water: --temperature=60 is --temperature 60" test "$status" = 0 -a "$(tr -d '\r' <"$out")" = "$watercsv"
LC_ALL=C.UTF-8 run --water --csv --temperature 60 0.001 0.001 7.5 7.5 1
check "water: nothing precipitates at pH 7.5" test "$status" = 0 -a "$(field precipitated_mol_per_kgw)" = 0
# Within 1e-2 relative: 8.5e-5 in the saturation index.
check "water: the saturation index agrees with PHREEQC" within "$(field saturation_index)" -0.00848558281105 1e-2

LC_ALL=C.UTF-8 run --water --csv --nacl 0.02 0.001 0.001 6 12 1
check "water csv: header and seven rows, highest pH first" test "$status" = 0 -a \
  "$(tr -d '\r' <"$out" | tail -n +2 | cut -d, -f1 | tr '\n' ' ')" = "12 11 10 9 8 7 6 "
check "water csv: every line ends in CR LF" test "$(grep -c $'\r$' "$out")" = 8
watercsv=$(tr -d '\r' <"$out")
LC_ALL=C.UTF-8 run --water --nacl 0.02 0.001 0.001 6 12 1
watertext=$(cat "$out")
check "water text: a header and seven aligned rows" test "$status" = 0 -a "$(wc -l <"$out")" = 8 -a \
  "$(tail -n +2 "$out" | awk '{ print length($0) }' | sort -u | wc -l)" = 1
check "water text: the numbers of the csv, rounded" test "$(echo "$watertext" | tail -n +2 | sed -E 's/ +/ /g; s/^ //')" = \
  "$(echo "$watercsv" | tail -n +2 | awk -F, '{ printf "%.2f %.4f %.5e %.5e %.5e %.5e\n", $1, $2, $3, $4, $5, $6 }')"
if ((!lc_all_sets_region)); then
  skip "water: decimal comma locale" "on Windows LC_ALL does not change the Region settings"
elif has_comma_locale "water: decimal comma locale"; then
  LC_ALL=$comma_locale run --water --nacl 0,02 0,001 0,001 6 12 1
  check "water: decimal comma locale" test "$status" = 0 -a "$(cat "$out")" = "$(echo "$watertext" | tr . ,)"
fi

LC_ALL=C.UTF-8 run --ccpp --csv --temperature 10 6.5 5e-4 1e-3
check "ccpp csv: header and one row" test "$status" = 0 -a ! -s "$err" -a "$(head -n 1 "$out" | tr -d '\r')" = \
  "ccpp_mol_per_kgw,ccpp_mg_per_l_as_caco3,ph_at_equilibrium,saturation_index" -a "$(wc -l <"$out")" = 2
check "ccpp: the CCPP agrees with PHREEQC" within "$(field ccpp_mol_per_kgw)" -0.00077687270784 1e-4
check "ccpp: in mg/L as CaCO3" within "$(field ccpp_mg_per_l_as_caco3)" "$(awk "BEGIN { printf \"%.17g\", $(field ccpp_mol_per_kgw) * 100087 }")" 1e-12
check "ccpp: the pH at equilibrium agrees with PHREEQC" within "$(field ph_at_equilibrium)" 7.77057245483 1e-4
check "ccpp: the initial saturation index agrees with PHREEQC" within "$(field saturation_index)" -2.0302583709 1e-4
LC_ALL=C.UTF-8 run --ccpp --temperature 60 8 2e-3 3e-3
check "ccpp text: four labelled lines" test "$status" = 0 -a "$(wc -l <"$out")" = 4 -a \
  "$(grep -c 'mg/L as CaCO3' "$out")" = 1 -a "$(grep -c '^pH at equilibrium' "$out")" = 1

failing "water: a temperature beyond 100 °C" 2 "0 to 100 °C" --water --temperature 120 0.001 0.001 6 12 1
check "water: a refused table writes nothing" test ! -s "$out"
failing "water: a zero total" 2 "total carbonate must be above 0" --water 0 0.001 6 12 1
failing "ccpp: a zero alkalinity" 2 "alkalinity must be above 0" --ccpp 8 2e-3 0
failing "water: a negative background" 2 "NaCl background" --water --nacl -0.1 0.001 0.001 6 12 1
failing "water: an ionic strength above the limit" 2 "pH 13 the ionic strength" --water --temperature 100 0.001 0.001 13 13 1
failing "water: zero step" 2 "PH_STEP is zero" --water 0.001 0.001 6 12 0
failing "water: too many rows" 2 "more than 1000000 rows" --water 0.001 0.001 6 12 0.000001
LC_ALL=C.UTF-8 run --water --temperature 100 0.001 0.001 13 11 -0.5
check "water: rows before a refusal stay written" test "$status" = 2 -a "$(wc -l <"$out")" = 4 -a \
  "$(grep -c 'pH 12.5' "$err")" = 1
# The edges of the model inside a range: every pH inside it is written, each
# run of pHs outside named on a line of its own, and the status tells a
# script that the table is not whole.
LC_ALL=C.UTF-8 run --water 0.001 0.001 0 14 1
check "water: pH 0 to 14 writes pH 13 down to 1" test "$status" = 2 -a \
  "$(tail -n +2 "$out" | awk '{ printf "%s ", $1 }')" = "13.00 12.00 11.00 10.00 9.00 8.00 7.00 6.00 5.00 4.00 3.00 2.00 1.00 "
check "water: and names pH 14 and pH 0, a line each" test "$(wc -l <"$err")" = 2 -a \
  "$(grep -c '^dorvex-table: refused: at pH 14 the ionic strength would be 1.76[0-9]* mol/kgw, above the limit of real water, 1.2 mol/kgw$' "$err")" = 1 -a \
  "$(grep -c '^dorvex-table: refused: at pH 0 the ionic strength' "$err")" = 1
LC_ALL=C.UTF-8 run --water --temperature 95 --nacl 0.5 0.001 0.001 6 12 0.5
check "water: hot and salty, pH 11.5 down to 6 written and pH 12 named" test "$status" = 2 -a \
  "$(wc -l <"$out")" = 13 -a "$(grep -c 'at pH 12 the ionic strength' "$err")" = 1
LC_ALL=C.UTF-8 run --water 0.001 0.001 13.2 15.3 0.1
check "water: a run of pHs on one line, its pHs as typed, not as the walk drifts" test "$status" = 2 -a \
  "$(wc -l <"$out")" = 8 -a "$(wc -l <"$err")" = 1 -a \
  "$(grep -c '^dorvex-table: refused at 15 pH values, pH 15.3 to 13.9, the first: at pH 15.3 the ionic strength would be 18.11[0-9]* mol/kgw' "$err")" = 1
LC_ALL=C.UTF-8 run --water 0.001 0.001 0 14 0.001
check "water: a fine step's pHs in messages without the drift of its additions" test "$status" = 2 -a \
  "$(grep -c 'pH 14 to 13.845,' "$err")" = 1 -a "$(grep -c 'pH 0.053 to 0,' "$err")" = 1 -a \
  "$(grep -c '0000000\|9999999' "$err")" = 0

# Every limit --help prints, at its edge: computed at the limit, refused
# just beyond it.
while IFS='|' read -r name expected message args; do
  # shellcheck disable=SC2086 # the arguments are words
  LC_ALL=C.UTF-8 run $args
  if [[ $expected == 0 ]]; then
    check "limit: $name" test "$status" = 0 -a -s "$out" -a ! -s "$err"
  else
    check "limit: $name" test "$status" = "$expected" -a ! -s "$out" -a "$(grep -c -- "$message" "$err")" = 1
  fi
done <<'CASES'
water at 0 °C|0||--water --temperature 0 0.001 0.001 7 8 1
water at 100 °C|0||--water --temperature 100 0.001 0.001 7 8 1
ccpp at 0 °C|0||--ccpp --temperature 0 8 2e-3 3e-3
ccpp at 100 °C|0||--ccpp --temperature 100 8 2e-3 3e-3
water below 0 °C|2|outside the range of real water, 0 to 100 °C|--water --temperature -0.001 0.001 0.001 7 8 1
ccpp above 100 °C|2|outside the range of real water, 0 to 100 °C|--ccpp --temperature 100.001 8 2e-3 3e-3
no NaCl|0||--water --nacl 0 0.001 0.001 7 8 1
NaCl just below 1.2 with little else|0||--water --nacl 1.1999 1e-5 1e-5 7 8 1
NaCl at 1.2|2|must be 0 or above and below 1.2 mol/kgw|--water --nacl 1.2 1e-5 1e-5 7 8 1
NaCl at 1.2 in the ccpp|2|must be 0 or above and below 1.2 mol/kgw|--ccpp --nacl 1.2 8 2e-3 3e-3
CASES

# A water that cannot exist at the model's 1 atm is refused: never a
# number, never a solve that did not converge.
for ph in 3 2 0; do
  LC_ALL=C.UTF-8 run --ccpp "$ph" 0.002 0.003
  check "ccpp: pH $ph with alkalinity 3e-3 is refused naming CO2 and 1 atm" test "$status" = 2 -a ! -s "$out" -a \
    "$(grep -c "^dorvex-table: refused: at pH $ph the water would hold CO2 at .* atm .*, above the 1 atm of real water" "$err")" = 1 -a \
    "$(grep -c 'converge' "$err")" = 0
done
check "ccpp: at pH 0 the alkalinity and its limit are named" \
  test "$(grep -c 'the alkalinity can be at most -1.06[0-9]* eq/kgw, not 0.003$' "$err")" = 1

failing "water: a range the wrong way round" 2 "PH_MIN (argument 3) 9 is above PH_MAX (argument 4) 7" \
  --water 0.001 0.001 9 7 1
check "water: a range the wrong way round writes nothing" test ! -s "$out"
failing "water: a negative step with a range that walks nowhere" 2 \
  "PH_MIN (argument 3) 7 is below PH_MAX (argument 4) 9 while PH_STEP -1 is below zero" --water 0.001 0.001 7 9 -1
while IFS='|' read -r option args; do
  # shellcheck disable=SC2086 # the arguments are words
  failing "$option given twice" 2 "^dorvex-table: $option is given twice$" $args
done <<'CASES'
--temperature|--water --temperature 25 --temperature 30 0.001 0.001 7 8 1
--nacl|--water --nacl 0 --nacl=0.1 0.001 0.001 7 8 1
--csv|--ccpp --csv 8 2e-3 3e-3 --csv
--water|--water --water 0.001 0.001 7 8 1
--report|--report 4.7E-9 0.001 0.001 6 12 1 --report
CASES
LC_ALL=C.UTF-8 failing "water: full-width digits get the hint" 1 "TOTAL_CALCIUM (argument 2).*type half-width" \
  --water 0.001 ０.001 6 12 1
LC_ALL=C.UTF-8 failing "ccpp: full-width digits get the hint" 1 "ALKALINITY (argument 3).*type half-width" \
  --ccpp 8 2e-3 ３e-3
if ((!lc_all_sets_region)); then
  skip "water: a point in a comma locale" "on Windows LC_ALL does not change the Region settings"
elif has_comma_locale "water: a point in a comma locale"; then
  LC_ALL=$comma_locale failing "water: a point in a comma locale names the comma" 1 \
    'TOTAL_CARBONATE (argument 1).*expect "," as the decimal separator' --water 0.001 0,001 6 12 1
  LC_ALL=$comma_locale failing "ccpp: a point in a comma locale names the comma" 1 \
    '--temperature.*expect "," as the decimal separator' --ccpp --temperature 12.5 8 2e-3 3e-3
  LC_ALL=$comma_locale failing "water: a comma locale's messages write its numbers as typed" 2 \
    '^dorvex-table: refused: temperature 101,5 °C is outside the range of real water, 0 to 100 °C$' \
    --water --temperature 101,5 0,001 0,001 6 12 1
  LC_ALL=$comma_locale run --water 0,001 0,001 13,2 15,3 0,1
  check "water: a comma locale's pHs and limits in messages with its comma" test "$status" = 2 -a \
    "$(grep -c 'pH 15,3 to 13,9, the first: at pH 15,3 .* above the limit of real water, 1,2 mol/kgw$' "$err")" = 1
fi
failing "water: four arguments" 2 "expected 5 arguments" --water 0.001 0.001 6 12
failing "ccpp: four arguments" 2 "expected 3 arguments" --ccpp 8 2e-3 3e-3 1
failing "water and ccpp" 2 "exclude each other" --water --ccpp 8 2e-3 3e-3
failing "water has no report" 2 "no printed report" --water --report 0.001 0.001 6 12 1
failing "a temperature without real water" 2 "belong to --water or --ccpp" --temperature 60 4.7E-9 0.001 0.001 6 12 1
failing "a temperature without its value" 2 "needs a value" --water 0.001 0.001 6 12 1 --temperature
LC_ALL=C.UTF-8 failing "water: a calcium that is not a number" 1 "conversion error in TOTAL_CALCIUM (argument 2)" \
  --water 0.001 abc 6 12 1
LC_ALL=C.UTF-8 failing "water: a temperature that is not a number" 1 "conversion error in --temperature" \
  --water --temperature warm 0.001 0.001 6 12 1

# An analysis file: PHREEQC's 40 waters (tests/water/data) through --analysis.
here=$(dirname "$0")
waters=$here/analysis_waters.csv
LC_ALL=C.UTF-8 run --analysis "$waters" --csv
check "analysis: 40 waters, every line in CR LF, nothing refused" test "$status" = 0 -a ! -s "$err" -a \
  "$(wc -l <"$out")" = 41 -a "$(grep -c $'\r$' "$out")" = 41
cp "$out" "$workbooks/analysis.csv"
analysis_checker=$here/check_analysis.py
if [[ -n $python ]] || python3 -c '' 2>/dev/null; then
  "${python:-python3}" "$analysis_checker" reference "$here/../water/data/analysis_reference.csv" \
    "$workbooks/analysis.csv" >"$out" 2>"$err"
  check "analysis: the figures agree with PHREEQC" test "$?" = 0 -a "$(cat "$out")" = "440 figures"
else
  missing "analysis: the figures agree with PHREEQC" "python3" "scripts/setup installs it"
fi
LC_ALL=C.UTF-8 run --analysis "$waters"
check "analysis text: a header and 40 aligned rows" test "$status" = 0 -a "$(wc -l <"$out")" = 41 -a \
  "$(tail -n +2 "$out" | awk '{ print length($0) }' | sort -u | wc -l)" = 1
check "analysis text: the first water's closed CCPP, rounded" test \
  "$(sed -n 2p "$out" | awk '{ print $1, $22 }')" = "V01 -15.8988"
analysistext=$(cat "$out")
if [[ ${DORVEX_HAS_WORKBOOK:-1} == 0 ]]; then
  skip "analysis text: decimal comma locale" "on Windows LC_ALL does not change the Region settings"
elif has_comma_locale "analysis text: decimal comma locale"; then
  LC_ALL=$comma_locale run --analysis "$waters"
  check "analysis text: a decimal-comma locale writes commas, the file keeps its points" \
    test "$status" = 0 -a "$(cat "$out")" = "$(echo "$analysistext" | tr . ,)"
fi
if [[ ${DORVEX_HAS_WORKBOOK:-1} != 0 && -n $python ]]; then
  run --analysis "$waters" --xlsx "$workbooks/analysis.xlsx"
  check "analysis xlsx: nothing on standard output" test "$status" = 0 -a ! -s "$out" -a ! -s "$err"
  "$python" "$analysis_checker" workbook "$workbooks/analysis.xlsx" "$workbooks/analysis.csv" \
    "$waters" >"$out" 2>"$err"
  check "analysis xlsx: conditions, titles and every cell equal to the CSV's" \
    test "$?" = 0 -a "$(cat "$out")" = "1040 figures"
fi

# Files that go wrong, whole or by a row: FILE|STATUS|MESSAGE|ROWS (rows of
# the CSV written, its header included; - for none).
header=name,temperature_c,ph,ca_mg_per_l,alkalinity_mg_per_l_as_caco3
good=Well,12,7.2,150,300
while IFS='|' read -r name contents expected message rows; do
  printf "$contents" >"$workbooks/case.csv"
  LC_ALL=C.UTF-8 run --analysis "$workbooks/case.csv" --csv
  written=$(wc -l <"$out")
  [[ $rows == - ]] && rows=0
  if [[ -z $message ]]; then
    check "analysis: $name" test "$status" = "$expected" -a "$written" = "$rows" -a ! -s "$err"
  else
    check "analysis: $name" test "$status" = "$expected" -a "$written" = "$rows" -a \
      "$(grep -cF -- "$message" "$err")" = 1
  fi
done <<CASES
unknown column|name,temperature_c,ph,calcium,alkalinity_mg_per_l_as_caco3\n$good\n|2|line 1: unknown column "calcium"|-
missing required columns|name,temperature_c,ca_mg_per_l\nWell,12,150\n|2|missing column(s): ph, alkalinity_mg_per_l_as_caco3|-
a column twice|$header,ph\n$good,7\n|2|column "ph" given twice|-
empty file||2|the file is empty|-
a quote not closed|$header\n"Well,12,7.2,150,300\n|2|line 2: a quoted field is not closed|-
bad number on row 3|$header\n$good\nBad,12,7;2,150,300\n$good\n|1|line 3: ph "7;2" is not a number|4
negative on row 2|$header,mg_mg_per_l\n$good,-1\n$good,1\n|2|line 2: refused: mg_mg_per_l "-1" is negative|3
a pH as typed outside 0 to 14|$header\n$good\nAcid,12,15.0,150,300\n|2|line 3: refused: ph "15.0" is outside 0 to 14|3
no calcium|$header\nNone,12,7.2,0,300\n|2|line 2: refused: ca_mg_per_l "0" must be above 0|2
a water the model refuses|$header\nFizzy,12,4,150,3000\n|2|line 2: refused: at pH 4 the water would hold CO2|2
refused and failed: failed wins|$header\nFizzy,12,4,150,3000\nBad,12,x,150,300\n|1|line 3: ph "x" is not a number|3
too few fields|$header\nWell,12,7.2\n$good\n|1|line 2: 3 fields, the header has 5|3
quoted fields with commas|$header\n"Well 3, north","12",7.2,"150",300\n|0||2
BOM, CRLF and a blank last line|\xef\xbb\xbf$header\r\n$good\r\n\r\n|0||2
CASES
printf '%s\n"Well 3, ""north"""\n,12,7.2,150,300\n' "$header" >"$workbooks/case.csv"
sed -i '2{N;s/\n//}' "$workbooks/case.csv"
LC_ALL=C.UTF-8 run --analysis "$workbooks/case.csv" --csv
check "analysis: a name with a comma and quotes is written back quoted" test "$status" = 0 -a \
  "$(sed -n 2p "$out" | cut -c1-22)" = '"Well 3, ""north""",12'
LC_ALL=C.UTF-8 run --analysis "$workbooks/case.csv" --csv
check "analysis: no magnesium, no dolomite: its index is -inf" test "$status" = 0 -a \
  "$(tr -d '\r' <"$out" | awk -F, 'NR == 2 { print $(NF - 9) }')" = -inf
if [[ ${DORVEX_HAS_WORKBOOK:-1} != 0 && -n $python ]]; then
  cp "$out" "$workbooks/case-out.csv"
  run --analysis "$workbooks/case.csv" --xlsx "$workbooks/case.xlsx"
  "$python" "$analysis_checker" workbook "$workbooks/case.xlsx" "$workbooks/case-out.csv" \
    "$workbooks/case.csv" >"$out" 2>"$err"
  check "analysis xlsx: a quoted name and an index of -inf as the CSV writes them" \
    test "$?" = 0 -a "$(cat "$out")" = "26 figures"
fi
# The same samples kept as a workbook, as openpyxl and as LibreOffice write
# one, give the very CSV the CSV file gives; a row is named by the sheet's
# number for it.
if [[ ${DORVEX_HAS_WORKBOOK:-1} == 0 ]]; then
  failing "analysis from a workbook: a build without libxlsxwriter says so" 2 \
    "built without libxlsxwriter" --analysis "$workbooks/waters.xlsx"
else
  if [[ -n $python ]]; then
    "$python" "$analysis_checker" samples-workbook "$waters" "$workbooks/Waters.XLSX"
    LC_ALL=C.UTF-8 run --analysis "$workbooks/Waters.XLSX" --csv
    check "analysis from openpyxl's workbook: the CSV of the CSV file" \
      test "$status" = 0 -a ! -s "$err" && cmp -s "$out" "$workbooks/analysis.csv"
    printf '%s\n%s\n%s\n' "$header" "$good" "Bad,12,x,150,300" >"$workbooks/case.csv"
    "$python" "$analysis_checker" samples-workbook "$workbooks/case.csv" "$workbooks/case.xlsx"
    failing "analysis from a workbook: a bad row named by its row" 1 \
      "case.xlsx row 3: ph \"x\" is not a number" --analysis "$workbooks/case.xlsx" --csv
  else
    missing "analysis from openpyxl's workbook" "python3 with the module openpyxl" \
      "scripts/setup installs python3-openpyxl"
  fi
  soffice=$(command -v soffice || command -v libreoffice)
  if ((windows)); then
    skip "analysis from LibreOffice's workbook" "LibreOffice runs on the build machine, not under Wine"
  elif [[ -z $soffice ]]; then
    skip "analysis from LibreOffice's workbook" "LibreOffice (soffice) is not installed"
  else
    cp "$waters" "$workbooks/office.csv"
    HOME=$workbooks "$soffice" --headless --infilter=CSV:44,34,76,1 --convert-to xlsx \
      --outdir "$workbooks" "$workbooks/office.csv" >/dev/null 2>&1
    LC_ALL=C.UTF-8 run --analysis "$workbooks/office.xlsx" --csv
    check "analysis from LibreOffice's workbook: the CSV of the CSV file" \
      test "$status" = 0 -a ! -s "$err" && cmp -s "$out" "$workbooks/analysis.csv"
  fi
  printf 'name,ph\n' >"$workbooks/text.xlsx"
  failing "analysis: a CSV file named .xlsx is no workbook" 2 \
    "text.xlsx: not an .xlsx workbook: the file is not a zip archive" --analysis "$workbooks/text.xlsx"
fi
printf '%s\n%s\n' "$header" "Bad,12,x,150,300" >"$workbooks/case.csv"
LC_ALL=C.UTF-8 run --analysis "$workbooks/case.csv" --csv
check "analysis: a row not read keeps its texts and says why" test "$status" = 1 -a \
  "$(sed -n 2p "$out" | tr -d '\r')" = "Bad,12,x,,150,,,,,,,300,,,,,,,,,,,,,,\"ph \"\"x\"\" is not a number\""
failing "analysis: a file that is not there" 2 "cannot read $workbooks/none.csv" \
  --analysis "$workbooks/none.csv"
failing "analysis: --csv twice" 2 "--csv is given twice" --analysis "$waters" --csv --csv
failing "analysis: --analysis twice" 2 "--analysis is given twice" --analysis "$waters" --analysis "$waters"
failing "analysis: no arguments besides" 2 "takes no arguments" --analysis "$waters" 7
failing "analysis and water" 2 "excludes --water" --analysis "$waters" --water
failing "analysis without a file" 2 "--analysis needs a file name" --analysis
run --help
check "analysis: --help names the option and every required column" test "$status" = 0 -a \
  "$(grep -c -e '--analysis FILE' -e 'temperature_c, ph' -e 'ca_mg_per_l' -e 'alkalinity_mg_per_l_as_caco3' "$out")" -ge 4

# Dosing: PHREEQC's 44 cases through --dose, grouped by the options that dose
# them alike (tests/water/data/dosing_reference.csv).
dosing_checker=$here/check_dosing.py
dosing_reference=$here/../water/data/dosing_reference.csv
if [[ -n $python ]] || python3 -c '' 2>/dev/null; then
  mkdir "$workbooks/dosing"
  dosing_groups=$("${python:-python3}" "$dosing_checker" groups "$dosing_reference" "$workbooks/dosing")
  dosing_runs=0
  for group in $dosing_groups; do
    mapfile -t dosing_options <"$workbooks/dosing/$group.args"
    LC_ALL=C.UTF-8 run "${dosing_options[@]}" --csv "$workbooks/dosing/$group.csv"
    [[ $status == 0 && ! -s $err ]] && dosing_runs=$((dosing_runs + 1))
    cp "$out" "$workbooks/dosing/$group.out"
  done
  check "dose: every group of cases dosed, nothing refused" test "$dosing_runs" = "$(echo "$dosing_groups" | wc -w)" -a "$dosing_runs" -gt 20
  "${python:-python3}" "$dosing_checker" compare "$dosing_reference" "$workbooks/dosing" >"$out" 2>"$err"
  check "dose: the figures agree with PHREEQC" test "$?" = 0 -a "$(cat "$out")" = "176 figures"
else
  missing "dose: the figures agree with PHREEQC" "python3" "scripts/setup installs it"
fi

# Dosing the 40 waters of the analysis file: a result or a reason for each.
LC_ALL=C.UTF-8 run --dose NaOH --target ph=8.3 --flow 100 --strength 50 --csv "$waters"
check "dose: a row per water, the delivery's columns last, the others' reasons" test \
  "$status" = 2 -a "$(wc -l <"$out")" = 41 -a \
  "$(head -1 "$out" | tr -d '\r' | awk -F, '{ print $13, $14, $(NF - 1) }')" = \
  "dose_mmol_per_kgw dose_mg_per_l sludge_kg_per_day" -a \
  "$(grep -c 'refused: NaOH raises the pH: no dose of it brings the pH from .* down to 8.3' "$err")" = 4
check "dose: 50 % caustic soda at 100 m3/h, kg/h" test \
  "$(tr -d '\r' <"$out" | awk -F, 'NR == 2 { printf "%.6f", $14 * 100 / 1000 * 2 - $(NF - 3) }')" = 0.000000
LC_ALL=C.UTF-8 run --dose NaOH --target ph=9.9 "$waters"
check "dose text: a header and 40 aligned rows, the first water's dose and pH, rounded" test \
  "$status" = 0 -a "$(wc -l <"$out")" = 41 -a \
  "$(tail -n +2 "$out" | awk '{ print length($0) }' | sort -u | wc -l)" = 1 -a \
  "$(sed -n 2p "$out" | awk '{ print $1, $13, $15 }')" = "V01 0.27163 9.9000"
dosetext=$(cat "$out")
if [[ ${DORVEX_HAS_WORKBOOK:-1} == 0 ]]; then
  skip "dose text: decimal comma locale" "on Windows LC_ALL does not change the Region settings"
elif has_comma_locale "dose text: decimal comma locale"; then
  LC_ALL=$comma_locale run --dose NaOH --target ph=9,9 "$waters"
  check "dose text: a decimal-comma locale reads the target and writes the table with commas" \
    test "$status" = 0 -a "$(cat "$out")" = "$(echo "$dosetext" | tr . ,)"
fi
LC_ALL=C.UTF-8 run --dose HCl --target ph=8.3 "$waters"
check "dose: an acid to raise the pH is refused, saying so" test "$status" = 2 -a \
  "$(grep -c 'HCl lowers the pH: no dose of it brings the pH from 6.8 up to 8.3' "$err")" -ge 1
LC_ALL=C.UTF-8 run --dose "Ca(OH)2" --target ph=10.3 --soften --curve --csv "$waters"
check "dose: the curves, 201 points a water from no dose, the target halfway" test \
  "$status" = 0 -a "$(wc -l <"$out")" = $((40 * 201 + 1)) -a \
  "$(tr -d '\r' <"$out" | awk -F, 'NR == 2 { print $1, $2 } NR == 102 { printf "%.6f", $4 }')" = \
  "V01 0
10.300000"
if [[ ${DORVEX_HAS_WORKBOOK:-1} != 0 && -n $python ]]; then
  LC_ALL=C.UTF-8 run --dose HCl --target ph=4.5 --flow 100 --strength 30 --csv "$waters"
  cp "$out" "$workbooks/dose.csv"
  run --dose HCl --target ph=4.5 --flow 100 --strength 30 --xlsx "$workbooks/dose.xlsx" "$waters"
  "$python" "$dosing_checker" workbook "$workbooks/dose.xlsx" "$workbooks/dose.csv" >"$out" 2>"$err"
  check "dose xlsx: every cell equal to the CSV's, an index that is no number as its text" \
    test "$?" = 0 -a "$(cat "$out")" = "$((40 * 30)) figures" -a \
    "$(grep -c ',nan,nan,' "$workbooks/dose.csv")" -gt 0
  run --dose CO2 --target si=0 --curve --xlsx "$workbooks/dose.xlsx" "$waters"
  check "dose xlsx: written, the refused waters named" test "$status" = 2 -a ! -s "$out" -a \
    "$("$python" -c 'import openpyxl, sys
book = openpyxl.load_workbook(sys.argv[1])
results, curves = book.worksheets
print(book.sheetnames[0], results["B3"].value, results["B4"].value, results.max_row, curves.max_column)' \
      "$workbooks/dose.xlsx")" = "薬品注入 CO2 SI calcite 0 50 7"
fi
failing "dose: an unknown chemical" 2 "unknown chemical NaCl: one of NaOH, Ca(OH)2, Na2CO3, CO2, HCl, H2SO4" \
  --dose NaCl --target ph=8 "$waters"
failing "dose: a target of no kind" 2 "one of ph=VALUE, si=VALUE, ccpp=VALUE" --dose NaOH --target lsi=0 "$waters"
LC_ALL=C.UTF-8 failing "dose: a target that is not a number" 2 "--target x is not a number" \
  --dose NaOH --target ph=x "$waters"
failing "dose: no target" 2 "--dose needs --target" --dose NaOH "$waters"
failing "dose: no file" 2 "one argument: the analysis file" --dose NaOH --target ph=8
failing "dose: a strength without a flow" 2 "--strength goes with --flow" --dose NaOH --target ph=8 \
  --strength 50 "$waters"
failing "dose: a product stronger than pure" 2 "at most 100 %, not 150" --dose NaOH --target ph=8 \
  --flow 10 --strength 150 "$waters"
LC_ALL=C.UTF-8 failing "dose: a flow that is not a number" 2 "--flow 1,5 is not a number" \
  --dose NaOH --target ph=8 --flow 1,5 "$waters"
failing "dose: --soften alone" 2 "belong to --dose" --soften --analysis "$waters"
failing "dose: and analysis" 2 "excludes --water, --ccpp and --analysis" --dose NaOH --target ph=8 \
  --analysis "$waters"
failing "dose: softening to a saturation index" 2 "softening holds a pH" --dose NaOH --target si=0 \
  --soften "$waters"
run --help
check "dose: --help names the option, its targets and chemicals" test "$status" = 0 -a \
  "$(grep -c -e '--dose CHEMICAL' -e 'ph=VALUE, si=VALUE' -e 'Na2CO3, CO2, HCl' -e '--curve' "$out")" -ge 4

echo "$passes passed, $failures failed, $skips skipped"
[ "$failures" = 0 ]
