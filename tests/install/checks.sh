# The counting check of the install tests, sourced by each of them.
failures=0
passes=0

check() {  # check NAME COMMAND...: the command's output is shown when it fails
  local name=$1 output
  shift
  if output=$("$@" 2>&1); then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    echo "FAILED: $name"
    [[ -n $output ]] && echo "$output" | sed 's/^/  /'
  fi
}

report_checks() {  # prints the closing count; fails when a check did
  echo "$passes passed, $failures failed"
  [ "$failures" = 0 ]
}
