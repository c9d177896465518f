#!/usr/bin/env bash
# A Qt test program of the window, run under Wine as the window runs for a
# user of Windows: on Qt's Windows platform, on an X server of the test's own,
# in a Wine folder of its own, where the fixed-pitch Japanese font is one of
# the machine's fonts that Wine shows its programs. Wine hands a Windows
# program no QT_* variable, and Windows takes the decimal separator from the
# Region settings, not from LC_ALL; so a font resolution or a decimal comma is
# set as a user of Windows sets it, in the registry.
#
# usage: window_test_under_wine.sh TEMPLATE SECONDS [--font-dpi DPI] [--decimal-comma]
#                                  PROGRAM [ARGUMENT...]
#
# TEMPLATE is the Wine folder made at build time, copied for each test so that
# tests running side by side do not share registry settings. The program is
# stopped after SECONDS, so that this script still cleans up before ctest's
# own time-out would kill it. Exits with the program's status.
set -Eeuo pipefail

readonly template=$1 seconds=$2
shift 2
font_dpi=
decimal_comma=0
while (($#)); do
  case $1 in
    --font-dpi) font_dpi=$2 && shift 2 ;;
    --decimal-comma) decimal_comma=1 && shift ;;
    *) break ;;
  esac
done
readonly program=$1
shift

work=$(mktemp -d /tmp/dorvex-wine-test.XXXXXX)
readonly work
xvfb_pid=

cleanup() {
  set +e
  [[ -d $work/wine ]] && WINEPREFIX=$work/wine wineserver -k 2>/dev/null
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[[ -f $template/system.reg ]] || fail "no Wine folder at $template (it is made by the build)"
# Linked rather than copied where both lie on one file system, as the folder
# is large and Wine changes none of its files in place but the registry's,
# which each test has a copy of.
cp -al "$template" "$work/wine" 2>/dev/null || {
  rm -rf "$work/wine"
  cp -a "$template" "$work/wine"
}
for registry in "$template"/*.reg; do
  cp --remove-destination "$registry" "$work/wine/"
done

# The same settings the template was made with: Wine rewrites the Region
# settings when the locale it starts in differs from the one it last saw, and
# "." is the decimal separator of this one.
export WINEPREFIX=$work/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/runtime
export LANG=C.UTF-8
unset LC_ALL LC_NUMERIC LC_CTYPE LC_MESSAGES LANGUAGE
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# An X server on a display number nobody else uses.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")

set_registry() {
  wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>"$work/reg.log" ||
    fail "could not set $1\\$2: $(cat "$work/reg.log")"
}
if [[ -n $font_dpi ]]; then
  set_registry 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD "$font_dpi"
fi
if ((decimal_comma)); then
  set_registry 'HKCU\Control Panel\International' sDecimal REG_SZ ,
  set_registry 'HKCU\Control Panel\International' sThousand REG_SZ .
fi

# Qt Test's report, which a program with a window does not get to the terminal
# under Wine, goes into a file (through Wine's drive Z:, the root folder) and
# is shown from there, however the program ended.
status=0
timeout --kill-after=5 "$seconds" wine "$program" "$@" -o "Z:${work//\//\\}\\report.txt,txt" ||
  status=$?
[[ -f $work/report.txt ]] && cat "$work/report.txt"
((status != 124)) || echo "FAIL: the test did not end within $seconds seconds" >&2
exit "$status"
