#!/usr/bin/env bash
# The Windows installer, tried the way a user would under Wine: installed
# silently, the installed window run on an X server of the test's own with the
# example typed into it, its list copied to the clipboard, its report printed
# through Wine's spooler into a private CUPS, and the program uninstalled.
#
# usage: installed_window_test.sh INSTALLER
#
# Everything lives in a temporary directory (the Wine folder, the X server,
# the scheduler) and is stopped and removed on exit.
set -Eeuo pipefail

readonly installer=$1
readonly example=(4.7E-9 0.001 0.001 6 12 1)
readonly queue=dorvex-test

work=$(mktemp -d /tmp/dorvex-wine.XXXXXX)
readonly work
cupsd_pid=
xvfb_pid=
window_pid=

cleanup() {
  set +e
  [[ -d $work/wine ]] && WINEPREFIX=$work/wine wineserver -k 2>/dev/null
  local pid
  for pid in $window_pid $xvfb_pid $cupsd_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[[ -f $installer ]] || fail "no installer at $installer"

# Wine: a folder of its own, quiet, no Mono or Gecko installers, no menu
# entries or file associations made on the desktop running the test.
export WINEPREFIX=$work/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/runtime
# The example is typed with "." as the decimal separator, which is what Wine
# gives a C locale.
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM PRINTER LPDEST
# libcups inside Wine talks to the private scheduler only.
export CUPS_SERVER=$work/cupsd.sock
export CUPS_SERVERROOT=$work/etc
mkdir -p "$work"/{etc,spool,tmp,cache,state,log,home} && mkdir -m 700 "$work/runtime"
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../printing/private_cups.sh"

start_scheduler
lpadmin -p "$queue" -E -v file:/dev/null -m raw 2>/dev/null
lpadmin -d "$queue"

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

# Wine makes its folder (and reads the printers from CUPS) once, up front.
wine wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w

wine "$installer" /S >"$work/install.log" 2>&1 ||
  fail "the silent install failed: $(cat "$work/install.log")"
wineserver -w
program_files=$WINEPREFIX/drive_c/Program\ Files/Dorvex
for file in bin/dorvex.exe bin/dorvex-table.exe bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll \
            bin/platforms/qwindows.dll bin/styles/qwindowsvistastyle.dll \
            bin/libstdc++-6.dll Uninstall.exe; do
  [[ -f "$program_files/$file" ]] || fail "the installer left out $file"
done
start_menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Dorvex/Dorvex.lnk' | head -n 1)
[[ -n $start_menu ]] || fail "the installer made no Start-menu entry"

# The expected texts come from the installed text front end.
wine "$program_files/bin/dorvex-table.exe" "${example[@]}" >"$work/expected-lines.raw"
wine "$program_files/bin/dorvex-table.exe" --report "${example[@]}" >"$work/expected-report.raw"
(($(wc -l <"$work/expected-lines.raw") == 7)) ||
  fail "dorvex-table.exe did not write the seven lines: $(cat "$work/expected-lines.raw")"

wine "$program_files/bin/dorvex.exe" >"$work/window.log" 2>&1 &
window_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Dorvex$' | head -n 1) ||
  fail "no window called Dorvex appeared: $(cat "$work/window.log")"
eval "$(xdotool getwindowgeometry --shell "$window")"  # sets WIDTH and HEIGHT
[[ "${WIDTH}x${HEIGHT}" == 574x530 ]] ||
  fail "the window's client area is ${WIDTH}x${HEIGHT}, not 574x530 as on Linux"

# The focus starts in the Ksp box; Tab moves through the other five inputs.
# Print is ticked (the box sits at 168,192), then Calculate pressed (48,184).
xdotool mousemove --window "$window" 10 10
xdotool windowfocus --sync "$window"
first=1
for input in "${example[@]}"; do
  ((first)) || xdotool key --window "$window" Tab
  first=0
  xdotool type --delay 30 "$input"
done
xdotool mousemove --window "$window" 176 204 click 1
xdotool mousemove --window "$window" 88 200 click 1

# All the list's lines to the clipboard, which Wine hands to X.
xdotool mousemove --window "$window" 280 380 click 1
xdotool key --window "$window" ctrl+a ctrl+c
for _ in $(seq 50); do
  xclip -selection clipboard -o 2>/dev/null | tr -d '\r' >"$work/copied.txt" || true
  [[ -s $work/copied.txt ]] && break
  sleep 0.2
done
tr -d '\r' <"$work/expected-lines.raw" | diff -u - <(sed -e '$a\' "$work/copied.txt") >&2 ||
  fail "the lines copied from the window are not the example's seven lines"

# The print job JOB, as Wine's PostScript driver sent it to CUPS, must read as
# `dorvex-table.exe --report` of the example, every number and every Japanese
# text, in the fixed-pitch Japanese font, each character in its column. Wine
# names each glyph it sends by the font's own numbering; renamed by the
# characters they draw, the glyphs become text again in the PDF that
# Ghostscript makes of the job.
expect_printed_report() {
  local job=$1
  /usr/bin/python3 "$here/postscript_text_names.py" "$(fc-match -f '%{file}' IPAGothic)" \
    <"$job" >"$work/printed.ps"
  ps2pdf "$work/printed.ps" "$work/printed.pdf"
  pdffonts "$work/printed.pdf" | grep -q IPAGothic ||
    fail "the report is not in the fixed-pitch Japanese font IPAGothic: $(pdffonts "$work/printed.pdf")"
  normalise <"$work/expected-report.raw" >"$work/expected-report.txt"
  pdftotext -layout -enc UTF-8 "$work/printed.pdf" - | normalise >"$work/printed.txt"
  diff -u "$work/expected-report.txt" "$work/printed.txt" >&2 ||
    fail "the printed job does not read as the report of the example"
  /usr/bin/python3 "$here/postscript_glyph_grid.py" <"$job" >/dev/null 2>"$work/grid.txt" ||
    fail "the printed characters are not in the report's columns: $(cat "$work/grid.txt")"
}

# The printed report: Wine's PostScript driver sends it to the CUPS queue,
# and its glyphs are named by their characters so that the text can be read.
for _ in $(seq 300); do
  [[ -n $(find "$work/spool" -name 'd*' -type f) ]] && [[ -z $(lpstat -W not-completed -o) ]] && break
  sleep 0.1
done
job=$(find "$work/spool" -name 'd*' -type f | sort | head -n 1)
[[ -n $job ]] || fail "nothing reached the printer: $(cat "$work/window.log")"
(($(find "$work/spool" -name 'd*' -type f | wc -l) == 1)) || fail "more than one print job"
file -b "$job" | grep -q '^PostScript' || fail "the print job is no PostScript: $(file -b "$job")"
expect_printed_report "$job"

# Closing the window ends the program.
xdotool windowfocus --sync "$window"
xdotool key --window "$window" alt+F4
for _ in $(seq 100); do
  kill -0 "$window_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$window_pid" 2>/dev/null && fail "the program did not end when its window closed"
wait "$window_pid" || fail "the program ended with status $?: $(cat "$work/window.log")"
window_pid=

wine "$program_files/Uninstall.exe" /S >"$work/uninstall.log" 2>&1
wineserver -w
for _ in $(seq 100); do
  [[ -e "$program_files/bin/dorvex.exe" ]] || break
  sleep 0.1
done
[[ ! -e "$program_files/bin/dorvex.exe" ]] || fail "the uninstaller left dorvex.exe behind"
echo "PASS"
