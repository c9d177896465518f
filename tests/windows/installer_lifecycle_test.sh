#!/usr/bin/env bash
# The installer over the program's life on a Windows machine, tried under
# Wine: an earlier version installed, this one installed over it, then
# uninstalled. Over the earlier one it must leave one program, one
# Start-menu entry and one entry in the list of installed programs, with this
# version; uninstalled, nothing it made, neither a file nor a registry key.
#
# usage: installer_lifecycle_test.sh EARLIER_INSTALLER EARLIER_VERSION INSTALLER VERSION
#
# The Wine folder is the test's own, in a temporary directory removed on exit.
set -Eeuo pipefail

readonly earlier_installer=$1 earlier_version=$2 installer=$3 version=$4

work=$(mktemp -d /tmp/dorvex-wine-life.XXXXXX)
readonly work
cleanup() {
  set +e
  [[ -d $work/wine ]] && WINEPREFIX=$work/wine wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for file in "$earlier_installer" "$installer"; do
  [[ -f $file ]] || fail "no installer at $file"
done

export WINEPREFIX=$work/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export HOME=$work/home
export DISPLAY=
mkdir -p "$HOME"
wine wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w

readonly uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly program_files="$WINEPREFIX/drive_c/Program Files/Dorvex"

# Every file and folder of the Wine machine but its temporary ones, and every
# registry key with the values that name Dorvex, as Wine keeps them on disk.
machine_files() {
  (cd "$WINEPREFIX/drive_c" && find . -path './windows/temp' -prune -o \
     -path './users/*/Temp' -prune -o -path './users/*/AppData/Local/Temp' -prune -o -print) | sort
}
registry_lines_naming_dorvex() {
  wineserver -w
  grep -i -h dorvex "$WINEPREFIX"/{system,user,userdef}.reg 2>/dev/null || true
}
# The value NAME of the program's entry in the list of installed programs.
entry_value() {
  wine reg query "$uninstall_key\\Dorvex" /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
entries_naming_dorvex() {
  wine reg query "$uninstall_key" /s /v DisplayName 2>/dev/null | tr -d '\r' |
    grep -c -i 'DisplayName *REG_SZ *Dorvex' || true
}
start_menu_entries() {
  find "$WINEPREFIX/drive_c" -ipath '*/Start Menu/*' -iname '*dorvex*.lnk' | sort
}

install() {  # install INSTALLER
  wine "$1" /S >"$work/install.log" 2>&1 || fail "the silent install of $1 failed: $(cat "$work/install.log")"
  wineserver -w
}

files_before=$(machine_files)
[[ -z $(registry_lines_naming_dorvex) ]] || fail "the fresh Wine folder already names Dorvex"

install "$earlier_installer"
[[ $(entry_value DisplayVersion) == "$earlier_version" ]] ||
  fail "the earlier installer registered version '$(entry_value DisplayVersion)'"

install "$installer"
[[ -f $program_files/bin/dorvex.exe ]] || fail "the program is not there after installing over the earlier one"
[[ $(entry_value DisplayVersion) == "$version" ]] ||
  fail "installed over $earlier_version, the list of programs says version '$(entry_value DisplayVersion)'"
[[ $(entry_value DisplayName) == "Dorvex $version" ]] ||
  fail "installed over $earlier_version, the list of programs names '$(entry_value DisplayName)'"
(($(entries_naming_dorvex) == 1)) ||
  fail "the list of installed programs has $(entries_naming_dorvex) entries for Dorvex, not one"
registry_lines_naming_dorvex | grep -q -F "$earlier_version" &&
  fail "the registry still names the earlier version: $(registry_lines_naming_dorvex | grep -F "$earlier_version")"
menu=$(start_menu_entries)
[[ $(grep -c 'Dorvex/Dorvex.lnk$' <<<"$menu") == 1 && $(grep -c -v '/Uninstall.lnk$' <<<"$menu") == 1 ]] ||
  fail "the Start menu does not hold one entry for the program: $menu"
found=$(find "$WINEPREFIX/drive_c" -iname 'dorvex.exe' | wc -l)
((found == 1)) || fail "$found copies of dorvex.exe on the machine, not one"

# The uninstaller copies itself away to remove its folder and ends at once;
# wineserver -w waits for the copy too.
wine "$program_files/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 ||
  fail "the silent uninstall failed: $(cat "$work/uninstall.log")"
wineserver -w
left=$(comm -13 <(echo "$files_before") <(machine_files))
[[ -z $left ]] || fail "the uninstaller left what the installers made: $left"
left=$(registry_lines_naming_dorvex)
[[ -z $left ]] || fail "the uninstaller left registry keys or values naming Dorvex: $left"
echo "PASS"
