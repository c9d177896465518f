#!/usr/bin/env bash
# The window program ended by a signal, as a session's end or a user's kill
# ends it: it cleans up as when its window is closed, leaving nothing in the
# temporary folder, and exits with 128 plus the signal's number.
# Usage: dorvex_window_signal_test.sh PATH_TO_DORVEX
set -u
dorvex=$1
failures=0
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  failures=$((failures + 1))
  echo "FAILED: $*"
}

for signal in TERM INT HUP; do
  temporary=$work/tmp-$signal
  mkdir -p "$temporary" "$work/runtime-$signal"
  chmod 700 "$work/runtime-$signal"
  # The folder of the program's own settings shows that it has started, and
  # that its signal handling, set up before it, is in place.
  TMPDIR=$temporary XDG_RUNTIME_DIR=$work/runtime-$signal QT_QPA_PLATFORM=offscreen \
    "$dorvex" 2>"$work/stderr-$signal" &
  pid=$!
  for _ in $(seq 200); do
    compgen -G "$temporary/dorvex-*" >/dev/null && break
    sleep 0.1
  done
  if ! compgen -G "$temporary/dorvex-*" >/dev/null; then
    fail "SIG$signal: the program made no settings folder in $temporary: $(head -c 600 "$work/stderr-$signal")"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    pid=
    continue
  fi
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  pid=
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "$expected" ] || fail "SIG$signal: exit status $status, expected $expected"
  left=$(find "$temporary" -mindepth 1)
  [ -z "$left" ] || fail "SIG$signal left behind: $left"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
