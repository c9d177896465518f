#!/usr/bin/env bash
# `cmake --install` into a scratch folder: both programs, the manual pages,
# and (with the window) a valid desktop entry, valid AppStream metadata and
# the icons. Usage: install_layout_test.sh CMAKE BUILD_DIR VERSION WINDOW(ON|OFF)
set -u
readonly cmake=$1 build=$2 version=$3 window=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

source "$(dirname "$0")/checks.sh"

installs() { DESTDIR="$root" "$cmake" --install "$build" --prefix /usr; }
check "cmake --install" installs

usr=$root/usr
check "dorvex-table installed" test -x "$usr/bin/dorvex-table"
check "dorvex-table --version names this version" \
  test "$("$usr/bin/dorvex-table" --version)" = "dorvex-table $version"
check "dorvex-table runs the example" \
  test "$(LC_ALL=C.UTF-8 "$usr/bin/dorvex-table" 4.7E-9 0.001 0.001 6 12 1 | wc -l)" = 7
check "copyright" grep -q '^License: GPL-3+$' "$usr/share/doc/dorvex/copyright"
check "Debian changelog names this version" \
  bash -c "zcat '$usr/share/doc/dorvex/changelog.Debian.gz' | head -n 1 | grep -qF 'dorvex ($version)'"

manual_page() {  # manual_page PROGRAM: a page with the program's name and version
  local page=$usr/share/man/man1/$1.1.gz
  zcat "$page" | grep -qF ".TH ${1^^} \"1\"" &&
    zcat "$page" | grep -qF "\"$1 $version\"" &&
    zcat "$page" | grep -qx '\.SH DESCRIPTION' &&
    man -l "$page" >/dev/null 2>&1 <<<""
}
check "manual page of dorvex-table" manual_page dorvex-table

if [[ $window == ON ]]; then
  id=org.example.dorvex
  check "dorvex installed" test -x "$usr/bin/dorvex"
  check "dorvex --version names this version" test "$("$usr/bin/dorvex" --version)" = "dorvex $version"
  misuse() { "$usr/bin/dorvex" "$@" >/dev/null 2>&1; test $? = 2; }
  check "dorvex refuses an unknown option" misuse --frobnicate
  check "dorvex refuses an argument" misuse data.txt
  check "manual page of dorvex" manual_page dorvex
  desktop=$usr/share/applications/$id.desktop
  check "desktop entry valid" desktop-file-validate "$desktop"
  check "desktop entry starts dorvex" grep -qx 'Exec=dorvex' "$desktop"
  check "desktop entry has Japanese name and comment" \
    bash -c "grep -q '^Name\[ja\]=' '$desktop' && grep -q '^Comment\[ja\]=' '$desktop'"
  metainfo=$usr/share/metainfo/$id.metainfo.xml
  check "AppStream metadata valid" appstreamcli validate --no-net --pedantic "$metainfo"
  check "AppStream release is this version" grep -q "<release version=\"$version\"" "$metainfo"
  check "scalable icon" test -s "$usr/share/icons/hicolor/scalable/apps/$id.svg"
  for size in 16 32 48 256; do
    check "icon of $size pixels" \
      bash -c "file '$usr/share/icons/hicolor/${size}x${size}/apps/$id.png' | grep -q 'PNG image data, $size x $size'"
  done
fi

report_checks
