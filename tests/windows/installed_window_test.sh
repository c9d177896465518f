#!/usr/bin/env bash
# The Windows installer, tried the way a user would under Wine: installed
# silently, the installed window run on an X server of the test's own with the
# example typed into it, its list copied to the clipboard, its report printed
# through Wine's spooler into a private CUPS, its workbook, chart and
# real-water window, a save onto a full drive, the Region settings' decimal
# comma, and the program uninstalled.
#
# usage: installed_window_test.sh INSTALLER
#
# Everything lives in a temporary directory (the Wine folder, the X server,
# the scheduler, the full drive, mounted as root) and is stopped, unmounted
# and removed on exit.
set -Eeuo pipefail

readonly installer=$1
readonly example=(4.7E-9 0.001 0.001 6 12 1)
readonly queue=dorvex-test

work=$(mktemp -d /tmp/dorvex-wine.XXXXXX)
readonly work
cupsd_pid=
xvfb_pid=
window_pid=

full_mounted=0

cleanup() {
  set +e
  [[ -d $work/wine ]] && WINEPREFIX=$work/wine wineserver -k 2>/dev/null
  ((full_mounted)) && umount "$work/full"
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

# --- What a Windows user meets beyond the example: each a function of its
# own, called in order after the example's checks. ---

# A visible top-level window whose title is TITLE exactly, waited for.
wait_for_window() {  # wait_for_window TITLE
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1) && [[ -n $id ]] &&
      echo "$id" && return 0
    sleep 0.2
  done
  return 1
}

# Types PATH into the file dialog TITLE (Wine's own, as Windows' is) and
# saves; a file already there is replaced, as the dialog's question offers.
save_in_dialog() {  # save_in_dialog TITLE PATH
  local dialog
  dialog=$(wait_for_window "$1") || fail "no dialog $1 appeared"
  sleep 0.5
  dialog=$(wait_for_window "$1")
  xdotool windowfocus --sync "$dialog"
  xdotool key --window "$dialog" End shift+Home
  xdotool type --window "$dialog" --delay 20 "$2"
  xdotool key --window "$dialog" Return
  sleep 1
  local question
  question=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1) || true
  if [[ -n $question && $question != "$dialog" ]]; then
    xdotool windowfocus --sync "$question"
    xdotool key --window "$question" Return
  fi
}

# Item NUMBER (from 1) of the list's menu, every item enabled: コピー,
# すべて選択, CSVで保存…, Excelで保存…, グラフ…, 実際の水….
list_menu_item() {  # list_menu_item WINDOW NUMBER
  xdotool windowfocus --sync "$1"
  xdotool mousemove --window "$1" 280 380 click 1
  xdotool key --window "$1" ctrl+a
  xdotool mousemove --window "$1" 280 380 click 3
  sleep 0.5
  local keys=()
  for _ in $(seq "$2"); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
}

close_window() {  # close_window ID
  xdotool windowfocus --sync "$1"
  xdotool key --window "$1" alt+F4
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "window $1 did not close"
}

# Excelで保存…: the workbook's cells read back as the very doubles of
# dorvex-table --csv (Debian's Python, which has openpyxl).
workbook_from_the_window() {  # workbook_from_the_window WINDOW
  wine "$program_files/bin/dorvex-table.exe" --csv "${example[@]}" >"$work/example.csv"
  list_menu_item "$1" 4
  save_in_dialog "Excelで保存" "Z:${work//\//\\}\\saved.xlsx"
  for _ in $(seq 100); do
    [[ -s $work/saved.xlsx ]] && break
    sleep 0.1
  done
  [[ -s $work/saved.xlsx ]] || fail "Excelで保存… wrote no workbook: $(cat "$work/window.log")"
  /usr/bin/python3 "$here/../app/check_workbook.py" "$work/saved.xlsx" "$work/example.csv" . \
    "${example[@]}" >"$work/workbook-check.txt" ||
    fail "the window's workbook is not the example's: $(cat "$work/workbook-check.txt")"
}

# グラフ…: a second top-level window with the chart, whose legend below the
# plot shows each of the four curves in a colour of its own.
chart_from_the_window() {  # chart_from_the_window WINDOW
  list_menu_item "$1" 5
  local chart
  chart=$(wait_for_window "Dorvex グラフ") || fail "グラフ… opened no chart window"
  sleep 2
  import -window "$chart" "$work/chart.png"
  local width height
  eval "$(xdotool getwindowgeometry --shell "$chart" | grep -E '^(WIDTH|HEIGHT)=' | tr A-Z a-z)"
  # The legend's rows, below the plot on the left: the hues of its strongly
  # coloured pixels, in twelve sectors of 30 degrees.
  local hues
  hues=$(convert "$work/chart.png" -crop "$((width * 35 / 100))x$((height * 20 / 100))+0+$((height * 72 / 100))" \
           -depth 8 txt:- | sed -nE 's/.*: \(([0-9]+),([0-9]+),([0-9]+)[,)].*/\1 \2 \3/p' |
    awk '{ max = $1; min = $1
           for (i = 2; i <= 3; i++) { if ($i > max) max = $i; if ($i < min) min = $i }
           if (max - min < 60) next
           if (max == $1) h = 60 * (($2 - $3) / (max - min)); else if (max == $2) h = 60 * (2 + ($3 - $1) / (max - min))
           else h = 60 * (4 + ($1 - $2) / (max - min))
           if (h < 0) h += 360
           count[int(h / 30)]++ }
         END { n = 0; for (s in count) if (count[s] >= 20) n++; print n }')
  ((hues >= 4)) || fail "the chart window shows no legend of four coloured curves (hues: $hues)"
  close_window "$chart"
}

# 実際の水…: real water's window; its sweep of the defaults computed and saved
# as CSV, which must be dorvex-table --water --csv of the same inputs.
real_water_from_the_window() {  # real_water_from_the_window WINDOW
  wine "$program_files/bin/dorvex-table.exe" --water --csv 0.001 0.001 6 12 1 >"$work/water-expected.csv"
  list_menu_item "$1" 6
  local water
  water=$(wait_for_window "Dorvex 実際の水") || fail "実際の水… opened no window"
  sleep 1
  # From the first box, Tab goes through the sweep's eight boxes to its 計算;
  # Ctrl+S is CSVで保存….
  xdotool key --window "$water" Tab Tab Tab Tab Tab Tab Tab Tab space
  sleep 2
  xdotool key --window "$water" ctrl+s
  save_in_dialog "CSVで保存" "Z:${work//\//\\}\\water.csv"
  for _ in $(seq 100); do
    [[ -s $work/water.csv ]] && break
    sleep 0.1
  done
  [[ -s $work/water.csv ]] || fail "the real-water window saved no CSV"
  # The window's file names on every line the water it was computed for.
  sed -e '1s/\r$/,temperature_c,nacl_mol_per_kgw,total_carbonate_mol_per_kgw,total_calcium_mol_per_kgw\r/' \
    -e '2,$s/\r$/,25,0,0.001,0.001\r/' "$work/water-expected.csv" >"$work/water-expected-named.csv"
  diff -u "$work/water-expected-named.csv" "$work/water.csv" >&2 ||
    fail "the real-water window's CSV is not dorvex-table --water --csv of its inputs and conditions"
  close_window "$water"
}

# The Region settings of Control Panel, as Windows keeps them.
set_region_decimal() {  # set_region_decimal DECIMAL THOUSANDS
  wine reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d "$1" /f >/dev/null
  wine reg add 'HKCU\Control Panel\International' /v sThousand /t REG_SZ /d "$2" /f >/dev/null
  wineserver -w
}

# A decimal comma chosen in the Region settings: dorvex-table.exe and the
# window read and write numbers with it.
decimal_comma_from_region_settings() {
  set_region_decimal , .
  local comma_example=("${example[@]//./,}")
  wine "$program_files/bin/dorvex-table.exe" "${comma_example[@]}" >"$work/comma-lines.raw" ||
    fail "dorvex-table.exe refused the example with decimal commas"
  diff -u <(tr -d '\r' <"$work/expected-lines.raw" | tr . ,) <(tr -d '\r' <"$work/comma-lines.raw") >&2 ||
    fail "dorvex-table.exe did not write the example with the Region settings' decimal comma"
  wine "$program_files/bin/dorvex.exe" >"$work/comma-window.log" 2>&1 &
  local pid=$! comma_window
  comma_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Dorvex$' | head -n 1) ||
    fail "the window did not open with a decimal comma"
  xdotool mousemove --window "$comma_window" 10 10
  xdotool windowfocus --sync "$comma_window"
  local first=1 input
  for input in "${comma_example[@]}"; do
    ((first)) || xdotool key --window "$comma_window" Tab
    first=0
    xdotool type --delay 30 "$input"
  done
  xdotool mousemove --window "$comma_window" 88 200 click 1
  xdotool mousemove --window "$comma_window" 280 380 click 1
  xdotool key --window "$comma_window" ctrl+a ctrl+c
  for _ in $(seq 50); do
    xclip -selection clipboard -o 2>/dev/null | tr -d '\r' >"$work/comma-copied.txt" || true
    grep -q , "$work/comma-copied.txt" && break
    sleep 0.2
  done
  diff -u <(tr -d '\r' <"$work/comma-lines.raw") <(sed -e '$a\' "$work/comma-copied.txt") >&2 ||
    fail "the window did not compute the example typed with the Region settings' decimal comma"
  close_window "$comma_window"
  wait "$pid" || true
  set_region_decimal . ,
}

# A save onto a full drive (a small tmpfs as drive F:) keeps the file that was
# there and says why in Japanese; the message box's text is copied with
# Ctrl+C, as Windows' message boxes allow.
full_drive_keeps_the_old_file() {  # full_drive_keeps_the_old_file WINDOW
  mkdir "$work/full"
  mount -t tmpfs -o size=64k tmpfs "$work/full" || fail "no tmpfs for the full drive (needs root)"
  full_mounted=1
  echo earlier >"$work/full/dorvex.csv"
  dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null || true
  ln -sfn "$work/full" "$WINEPREFIX/dosdevices/f:"
  xdotool windowfocus --sync "$1"
  xdotool mousemove --window "$1" 280 380 click 1
  xdotool key --window "$1" ctrl+s
  save_in_dialog "CSVで保存" 'F:\dorvex.csv'
  local box=
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Dorvex$' 2>/dev/null | grep -vx "$1" | tail -n 1) &&
      [[ -n $box ]] && break
    sleep 0.1
  done
  [[ -n $box ]] || fail "a save onto the full drive showed no message"
  xdotool windowfocus --sync "$box"
  xdotool key --window "$box" ctrl+c
  sleep 0.5
  xclip -selection clipboard -o 2>/dev/null | tr -d '\r' >"$work/full-message.txt" || true
  grep -q '^理由: ディスクがいっぱいです' "$work/full-message.txt" ||
    fail "the message of a save onto a full drive does not say the disk is full: $(cat "$work/full-message.txt")"
  grep -q '^ファイル: F:\\dorvex.csv$' "$work/full-message.txt" ||
    fail "the message does not name the file: $(cat "$work/full-message.txt")"
  [[ $(cat "$work/full/dorvex.csv") == earlier ]] || fail "the save onto the full drive changed the old file"
  [[ $(ls "$work/full") == $'dorvex.csv\nfiller' ]] ||
    fail "the save onto the full drive left files behind: $(ls "$work/full")"
  xdotool key --window "$box" Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.1
  done
  fail "the message of the full drive did not close with Enter"
}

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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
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
for file in bin/dorvex.exe bin/dorvex-table.exe bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll bin/libQCustomPlotQt6.dll \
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

workbook_from_the_window "$window"
chart_from_the_window "$window"
real_water_from_the_window "$window"
full_drive_keeps_the_old_file "$window"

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

decimal_comma_from_region_settings

wine "$program_files/Uninstall.exe" /S >"$work/uninstall.log" 2>&1
wineserver -w
for _ in $(seq 100); do
  [[ -e "$program_files/bin/dorvex.exe" ]] || break
  sleep 0.1
done
[[ ! -e "$program_files/bin/dorvex.exe" ]] || fail "the uninstaller left dorvex.exe behind"
echo "PASS"
