#!/usr/bin/env bash
# The window program's command line: --help and --version answer without a
# display, and fail as dorvex-table does when standard output cannot take
# them. Usage: dorvex_window_cli_test.sh PATH_TO_DORVEX
set -u
dorvex=$1
failures=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

check() {  # check NAME CONDITION...
  local name=$1
  shift
  if ! "$@"; then
    failures=$((failures + 1))
    echo "FAILED: $name"
    echo "  stderr: $(head -c 600 "$err")"
  fi
}

help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$dorvex" --help 2>"$err")
check "--help" test $? = 0 -a "$(grep -c '^Usage: ' <<<"$help")" = 1 -a ! -s "$err"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$dorvex" --version 2>"$err")
check "--version" test $? = 0 -a "$(grep -cE '^dorvex [0-9]+\.[0-9]+\.[0-9]+$' <<<"$version")" = 1

for option in --help --version; do
  "$dorvex" "$option" >/dev/full 2>"$err"
  status=$?
  check "$option into a full disk" test "$status" = 3 -a \
    "$(grep -c '^dorvex: cannot write standard output: No space left on device$' "$err")" = 1
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
