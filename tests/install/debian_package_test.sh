#!/usr/bin/env bash
# The Debian package `cpack -G DEB` makes from the build: its name, fields and
# contents, and no error from lintian (its warnings are shown).
# Usage: debian_package_test.sh CPACK BUILD_DIR VERSION
set -u
readonly cpack=$1 build=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/checks.sh"

arch=$(dpkg --print-architecture)
deb=$work/dorvex_${version}_${arch}.deb
check "cpack -G DEB" "$cpack" -G DEB -B "$work" --config "$build/CPackConfig.cmake"
if [[ ! -f $deb ]]; then
  echo "FAILED: no $(basename "$deb") made; found: $(ls "$work")"
  exit 1
fi

field() { dpkg-deb --field "$deb" "$1"; }
check "package name" test "$(field Package)" = dorvex
check "version" test "$(field Version)" = "$version"
check "section" test "$(field Section)" = science
check "maintainer" bash -c "dpkg-deb --field '$deb' Maintainer | grep -q '<.*@.*>'"
check "depends on the C++ runtime, found by dpkg-shlibdeps" bash -c "dpkg-deb --field '$deb' Depends | grep -q 'libstdc++6 (>='"
check "a description beyond the synopsis" test "$(dpkg-deb --info "$deb" | sed -n '/^ Description:/,$p' | wc -l)" -ge 3

dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$work/contents"
contains() { grep -qx "$1" "$work/contents"; }
for path in ./usr/bin/dorvex-table ./usr/share/man/man1/dorvex-table.1.gz \
            ./usr/share/doc/dorvex/copyright ./usr/share/doc/dorvex/changelog.Debian.gz; do
  check "contains $path" contains "$path"
done
owned_by_root() { ! dpkg-deb --contents "$deb" | awk '$2 != "root/root"' | grep -q .; }
check "every file owned by root" owned_by_root
stripped() {
  dpkg-deb --extract "$deb" "$work/root" &&
    ! file "$work"/root/usr/bin/* | grep -v 'stripped$' | grep -q . &&
    ! file "$work"/root/usr/bin/* | grep -q 'not stripped'
}
check "programs stripped" stripped

lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1
sed 's/^/  lintian: /' "$work/lintian"
check "lintian finds no error" bash -c "! grep -q '^E:' '$work/lintian'"

report_checks
