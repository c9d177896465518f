#!/usr/bin/env bash
# The text front end as a script uses it: its output, its exit statuses and
# its messages. Usage: dorvex_table_test.sh [EMULATOR...] PATH_TO_DORVEX_TABLE
# (a program built for another system runs through the emulator given).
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
if [[ ${table[-1]} == *.exe && ${#table[@]} = 1 ]]; then
  skip "decimal comma locale" "on Windows LC_ALL does not change the Region settings"
  skip "dot input in a comma locale" "on Windows LC_ALL does not change the Region settings"
else
  LC_ALL=de_DE.UTF-8 run 4,7E-9 0,001 0,001 6 12 1
  check "decimal comma locale" test "$status" = 0 -a "$(cat "$out")" = "$(echo "$example" | tr . ,)"
  LC_ALL=de_DE.UTF-8 run 4.7E-9 0.001 0.001 6 12 1
  check "dot input in a comma locale is a conversion error" \
    test "$status" = 1 -a ! -s "$out" -a "$(grep -c 'conversion error in TOTAL_CARBONATE (argument 2)' "$err")" = 1
fi
if [[ ${table[-1]} == *.exe ]]; then
  skip "LC_NUMERIC alone decides the separator" \
    "on Windows the Region settings decide, and neither Wine nor Windows derives them from LC_NUMERIC"
else
  LC_ALL= LC_NUMERIC=de_DE.UTF-8 LANG=C.UTF-8 run 4,7E-9 0,001 0,001 6 12 1
  check "LC_NUMERIC alone decides the separator" test "$status" = 0 -a "$(cat "$out")" = "$(echo "$example" | tr . ,)"
fi

failing() {  # failing NAME STATUS MESSAGE ARGS...
  local name=$1 expected=$2 message=$3
  shift 3
  run "$@"
  check "$name" test "$status" = "$expected" -a "$(grep -c -- "$message" "$err")" = 1
}
failing "negative Ksp" 1 "invalid argument" -4.7E-9 0.001 0.001 6 12 1
failing "12x as the highest pH" 1 "conversion error in PH_MAX (argument 5)" 4.7E-9 0.001 0.001 6 12x 1
failing "a Ksp that is not a number" 1 "conversion error in KSP (argument 1)" abc 0.001 0.001 6 12 1
failing "pH 400" 1 "division by zero" 4.7E-9 0.001 0.001 400 400 1
failing "pH -400" 1 "overflow" 4.7E-9 0.001 0.001 -400 -400 1
failing "zero step" 2 "PH_STEP is zero" 4.7E-9 0.001 0.001 6 12 0
check "zero step writes no row" test ! -s "$out"
failing "too many rows" 2 "more than 1000000 rows" 4.7E-9 0.001 0.001 6 12 0.000001
failing "five arguments" 2 "usage:" 4.7E-9 0.001 0.001 6 12
failing "an empty argument" 2 "argument 3 (TOTAL_CALCIUM) is empty" 4.7E-9 0.001 "" 6 12 1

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

run -4.7E-9 0.002 0.001 6 12 1
check "rows before a failure stay written" test "$status" = 1 -a "$(wc -l <"$out")" = 4
run abc 0.001 0.001 12 6 1
check "a bad Ksp with an empty range succeeds silently" test "$status" = 0 -a ! -s "$out" -a ! -s "$err"
run --help
check "--help" test "$status" = 0 -a "$(grep -c '^usage: dorvex-table' "$out")" = 1 -a ! -s "$err"
run --version
check "--version" test "$status" = 0 -a "$(grep -cE '^dorvex-table [0-9]+\.[0-9]+\.[0-9]+$' "$out")" = 1 \
  -a "$(wc -l <"$out")" = 1 -a ! -s "$err"

run 4.7E-9 0.001 0.001 6 12 1 --report
check "an option after the arguments" test "$status" = 0 -a "$(wc -l <"$out")" = 18
run -h
check "-h is --help" test "$status" = 0 -a "$(grep -c '^usage: dorvex-table' "$out")" = 1 -a ! -s "$err"
run -- -4.7E-9 0.001 0.001 6 12 1
check "-- ends the options" test "$status" = 1 -a "$(grep -c 'invalid argument' "$err")" = 1
failing "an unknown option" 2 "unknown option --tsv" --tsv 4.7E-9 0.001 0.001 6 12 1
failing "--csv with --report" 2 "exclude each other" --csv 4.7E-9 0.001 0.001 6 12 1 --report
LC_ALL=de_DE.UTF-8 run 4,7E-9 0.001 0,001 6 12 1
check "a number with the other separator names the one expected" test "$status" = 1 -a \
  "$(grep -c 'TOTAL_CARBONATE (argument 2).*expect "," as the decimal separator' "$err")" = 1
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
LC_ALL=de_DE.UTF-8 run --csv 4,7E-9 0,001 0,001 6 12 1
check "csv: a decimal-comma locale reads the arguments, the CSV keeps its points" \
  test "$status" = 0 -a "$(tr -d '\r' <"$out")" = "$csv"
LC_ALL=C.UTF-8 run 4.7E-9 --csv 0.001 0.001 6 12 1
check "csv: the option among the arguments" test "$status" = 0 -a "$(tr -d '\r' <"$out")" = "$csv"
run --csv -4.7E-9 0.002 0.001 6 12 1
check "csv: the header and the rows before a failure stay written" test "$status" = 1 -a "$(wc -l <"$out")" = 5 -a \
  "$(grep -c 'invalid argument' "$err")" = 1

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
[[ ${table[-1]} == *.exe ]] && reason=''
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
run --report -4.7E-9 0.002 0.001 6 12 1
check "report: a failed run keeps its rows" test "$status" = 1 -a "$(wc -l <"$out")" = 15

echo "$passes passed, $failures failed, $skips skipped"
[ "$failures" = 0 ]
