#!/usr/bin/env bash
# Whole runs through the real system-printer sink into a CUPS queue of a
# private scheduler, checked against the text report of the same inputs.
#
# usage: cups_print_test.sh CASE PRINT_RUN_DRIVER DORVEX_TABLE
#
# The scheduler runs from a temporary directory with its own configuration,
# spool and socket, and the clients are pointed at it through the
# environment, so the system's own CUPS is neither used nor changed.
# Everything started here is stopped and removed on exit.
set -Eeuo pipefail

readonly test_case=$1 driver=$2 table=$3
readonly example=(4.7E-9 0.001 0.001 6 12 1)
readonly queue=dorvex-test
readonly print_failure_status=3 print_cancelled_status=4

work=$(mktemp -d /tmp/dorvex-cups.XXXXXX)
readonly work
cupsd_pid=
driver_pid=

# Stops what this script started and waits for it, so that nothing writes
# into the work directory while it is removed; a failure here must not stop
# the removal.
cleanup() {
  set +e
  local pid
  for pid in $driver_pid $cupsd_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
# Any command that fails unexpectedly ends the test, never silently.
trap 'echo "FAIL ($test_case): line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

fail() {
  echo "FAIL ($test_case): $*" >&2
  if [[ -s $work/log/error_log ]]; then
    echo "--- end of the private scheduler's error log:" >&2
    tail -n 20 "$work/log/error_log" >&2
  fi
  exit 1
}

# Runs a command and shows what it said only when it failed.
quietly() {
  "$@" >"$work/command.out" 2>&1 || fail "'$*' failed: $(cat "$work/command.out")"
}

# Every client below, libcups inside the driver included, talks to the
# private scheduler only: the socket, client.conf and lpoptions come from the
# work directory, and no default printer is inherited from the caller.
export CUPS_SERVER=$work/cupsd.sock
export CUPS_SERVERROOT=$work/etc
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
unset PRINTER LPDEST
mkdir -p "$work"/{etc,spool,tmp,cache,state,log,home} && mkdir -m 700 "$work/runtime"

# start_scheduler and normalise, shared with the test of the Windows program.
source "$(dirname "${BASH_SOURCE[0]}")/private_cups.sh"

add_queue() {
  quietly lpadmin -p "$queue" -E -v file:/dev/null -m raw
}

# A queue with paper of its own: a small PPD whose default page size is $1
# (A4 or Letter), each with a printable area inside margins of 0.25 inch at
# the sides and 0.5 inch at top and bottom, as a laser printer has.
add_paper_queue() {
  cat >"$work/paper.ppd" <<EOF
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "DORVEXT.PPD"
*Manufacturer: "Dorvex"
*Product: "(Dorvex test paper)"
*ModelName: "Dorvex test paper"
*ShortNickName: "Dorvex test paper"
*NickName: "Dorvex test paper"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: $1
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: $1
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: $1
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea Letter/Letter: "18 36 594 756"
*DefaultPaperDimension: $1
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
EOF
  # lpadmin puts the paper of the locale in its copy of the PPD unless told.
  quietly lpadmin -p "$queue" -E -v file:/dev/null -P "$work/paper.ppd" -o "PageSize=$1"
}

make_default() {
  quietly lpadmin -d "$queue"
}

job_files() {
  find "$work/spool" -name 'd*' -type f | sort
}

expect_job_count() {
  local count
  count=$(job_files | wc -l)
  ((count == $1)) || fail "expected $1 print job(s), CUPS received $count"
}

# Waits until CUPS has finished every job it took, and checks that it took
# exactly the expected number and printed them all.
expect_completed_jobs() {
  for _ in $(seq 100); do
    [[ -z $(lpstat -W not-completed -o) ]] && break
    sleep 0.1
  done
  [[ -z $(lpstat -W not-completed -o) ]] || fail "jobs left unfinished: $(lpstat -W not-completed -o)"
  local completed
  completed=$(lpstat -W completed -o | wc -l)
  ((completed == $1)) || fail "expected $1 completed job(s), CUPS lists $completed"
  expect_job_count "$1"
}

# The job CUPS received must read as the text report of the same inputs,
# every field and every Japanese text in order, with every word on the paper.
expect_report_job() {
  local job=$1
  shift
  "$table" --report "$@" >"$work/expected.raw" || fail "dorvex-table --report $* failed"
  normalise <"$work/expected.raw" >"$work/expected.txt"
  [[ -s $work/expected.txt ]] || fail "dorvex-table wrote no report for $*"
  pdftotext -layout -enc UTF-8 "$job" "$work/printed.raw" || fail "the job file is no readable PDF"
  normalise <"$work/printed.raw" >"$work/printed.txt"
  diff -u "$work/expected.txt" "$work/printed.txt" >&2 ||
    fail "the printed job does not read as the report of $*"

  pdftotext -bbox "$job" "$work/words.html"
  local outside
  outside=$(awk -F'"' '
    /<page / { width = $2; height = $4 }
    /<word / && ($2 < 0 || $4 < 0 || $6 > width || $8 > height) { print }
  ' "$work/words.html")
  [[ -z $outside ]] || fail "text runs off the paper: $outside"
  pdffonts "$job" | grep -q IPAGothic ||
    fail "the report is not in the fixed-pitch Japanese font IPAGothic: $(pdffonts "$job")"
}

# Starts the driver in the background on a report of 100,001 rows, spooled
# in a directory of its own, and waits until it is painting the document:
# until it holds its spool file open.
start_long_print() {
  mkdir -p "$work/spooltmp"
  TMPDIR=$work/spooltmp "$driver" --print 4.7E-9 0.001 0.001 2 12 0.0001 \
    >"$work/driver.out" 2>"$work/driver.err" &
  driver_pid=$!
  for _ in $(seq 300); do
    ls -l "/proc/$driver_pid/fd" 2>/dev/null | grep -q "$work/spooltmp/" && return 0
    kill -0 "$driver_pid" 2>/dev/null || break
    sleep 0.05
  done
  fail "the driver did not start painting: $(cat "$work/driver.out" "$work/driver.err")"
}

# Runs the driver and keeps its status, output and errors.
run_driver() {
  local status=0
  "$driver" "$@" >"$work/driver.out" 2>"$work/driver.err" || status=$?
  echo "$status"
}

# The run must stop on the printer failure with the message, keep its lines
# in the list, and leave CUPS with no job of its own.
expect_print_error() {
  local status=$1 message=$2 jobs_before=${3:-0}
  ((status == print_failure_status)) ||
    fail "expected the printer failure status $print_failure_status, got $status: $(cat "$work/driver.out" "$work/driver.err")"
  grep -qF "run 1: print error: $message" "$work/driver.out" ||
    fail "expected the message '$message', got: $(cat "$work/driver.out")"
  grep -qx 'run 1: 7 list lines' "$work/driver.out" ||
    fail "the list lost the run's lines: $(cat "$work/driver.out")"
  expect_job_count "$jobs_before"
}

# Two runs in one driver: the first meets a queue that cannot take the job,
# then the queue is put right and the second run's job must hold exactly one
# report, nothing left over from the first.
expect_failure_then_recovery() {
  local message=$1 repair=$2
  mkfifo "$work/proceed"
  "$driver" --print --runs 2 "${example[@]}" <"$work/proceed" >"$work/driver.out" \
    2>"$work/driver.err" &
  driver_pid=$!
  exec 3>"$work/proceed"
  for _ in $(seq 300); do
    grep -q '^run 1: .* list lines$' "$work/driver.out" && break
    kill -0 "$driver_pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -qF "run 1: print error: $message" "$work/driver.out" ||
    fail "expected the message '$message', got: $(cat "$work/driver.out" "$work/driver.err")"
  expect_job_count 0
  quietly "$repair" "$queue"
  echo >&3
  exec 3>&-
  local status=0
  wait "$driver_pid" || status=$?
  driver_pid=
  ((status == print_failure_status)) || fail "expected status $print_failure_status, got $status"
  grep -qx 'run 2: completed' "$work/driver.out" ||
    fail "the run after the repair did not complete: $(cat "$work/driver.out" "$work/driver.err")"
  expect_completed_jobs 1
  expect_report_job "$(job_files)" "${example[@]}"
}

case $test_case in
  report)
    start_scheduler
    add_queue
    make_default
    status=$(run_driver --print "${example[@]}")
    ((status == 0)) || fail "the run failed with status $status: $(cat "$work/driver.out" "$work/driver.err")"
    expect_completed_jobs 1
    expect_report_job "$(job_files)" "${example[@]}"
    ;;
  multi_page)
    # 141 rows cannot fit on one page; a row lost at a page end shows in the text.
    start_scheduler
    add_queue
    make_default
    rows=(4.7E-9 0.001 0.001 0 14 0.1)
    status=$(run_driver --print "${rows[@]}")
    ((status == 0)) || fail "the run failed with status $status: $(cat "$work/driver.out" "$work/driver.err")"
    expect_completed_jobs 1
    expect_report_job "$(job_files)" "${rows[@]}"
    pages=$(pdfinfo "$(job_files)" | awk '/^Pages:/ { print $2 }')
    ((pages >= 2)) || fail "expected the report on several pages, got $pages"
    ;;
  pages_a4 | pages_letter)
    # About 30 pages: the question counts the pages the job then has, on the
    # queue's own paper and at the font size the report is painted in.
    paper=A4
    [[ $test_case == pages_letter ]] && paper=Letter
    start_scheduler
    add_paper_queue "$paper"
    make_default
    rows=(4.7E-9 0.001 0.001 2 12 0.005)
    status=$(run_driver --print "${rows[@]}")
    ((status == 0)) || fail "the run failed with status $status: $(cat "$work/driver.out" "$work/driver.err")"
    expect_completed_jobs 1
    pdfinfo "$(job_files)" | grep -qi "^Page size:.*($paper)" ||
      fail "the job is not on $paper paper: $(pdfinfo "$(job_files)" | grep '^Page size')"
    pages=$(pdfinfo "$(job_files)" | awk '/^Pages:/ { print $2 }')
    asked=$(sed -n 's/^run 1: question: \([0-9]*\) pages$/\1/p' "$work/driver.out")
    ((pages >= 25 && pages <= 40)) || fail "expected about 30 pages, the job has $pages"
    [[ $asked == "$pages" ]] || fail "the question counted ${asked:-no} pages, the job has $pages"
    painted=$(sed -n 's/^run 1: painting \([0-9]*\) pages$/\1/p' "$work/driver.out")
    [[ $painted == "$pages" ]] || fail "the progress counted ${painted:-no} pages, the job has $pages"
    expect_report_job "$(job_files)" "${rows[@]}"
    ;;
  stopped_by_user)
    # Stopped at the fifth of about 30 pages: nothing is sent, the list stays.
    start_scheduler
    add_queue
    make_default
    # Told as cancelled, not as a failure of the printer.
    status=$(run_driver --print --stop-at-page 5 4.7E-9 0.001 0.001 2 12 0.005)
    ((status == print_cancelled_status)) ||
      fail "expected the cancelled status, got $status: $(cat "$work/driver.out" "$work/driver.err")"
    grep -qx "run 1: print cancelled" "$work/driver.out" ||
      fail "unexpected message: $(cat "$work/driver.out")"
    grep -qx 'run 1: 2000 list lines' "$work/driver.out" || fail "the list lost lines: $(cat "$work/driver.out")"
    expect_completed_jobs 0
    ;;
  stopped_while_painting)
    # The queue was ready when the job began and is stopped before it is
    # sent: the printer's message, and no job.
    start_scheduler
    add_queue
    make_default
    start_long_print
    quietly cupsdisable "$queue"
    status=0
    wait "$driver_pid" || status=$?
    driver_pid=
    ((status == print_failure_status)) ||
      fail "expected the printer failure status, got $status: $(cat "$work/driver.out" "$work/driver.err")"
    grep -qF "run 1: print error: プリンター「$queue」が停止しているため、印刷できません。" \
      "$work/driver.out" || fail "unexpected message: $(cat "$work/driver.out")"
    grep -qx 'run 1: 100001 list lines' "$work/driver.out" || fail "the list lost lines: $(cat "$work/driver.out")"
    expect_job_count 0
    ;;
  killed_while_painting)
    # The spool file has no name while the job is painted, so a program
    # killed then leaves nothing behind.
    start_scheduler
    add_queue
    make_default
    start_long_print
    [[ -z $(ls -A "$work/spooltmp") ]] || fail "the spool file has a name: $(ls -A "$work/spooltmp")"
    kill -KILL "$driver_pid"
    wait "$driver_pid" || true
    driver_pid=
    [[ -z $(ls -A "$work/spooltmp") ]] || fail "left behind: $(ls -A "$work/spooltmp")"
    expect_job_count 0
    ;;
  printing_off)
    start_scheduler
    add_queue
    make_default
    status=$(run_driver --no-print "${example[@]}")
    ((status == 0)) || fail "the run failed with status $status: $(cat "$work/driver.out" "$work/driver.err")"
    grep -qx 'run 1: 7 list lines' "$work/driver.out" || fail "unexpected run: $(cat "$work/driver.out")"
    expect_completed_jobs 0
    ;;
  rejecting_queue)
    start_scheduler
    add_queue
    make_default
    quietly cupsreject "$queue"
    expect_failure_then_recovery \
      "プリンター「$queue」が印刷ジョブを受け付けていないため、印刷できません。" cupsaccept
    ;;
  disabled_queue)
    start_scheduler
    add_queue
    make_default
    quietly cupsdisable "$queue"
    expect_failure_then_recovery "プリンター「$queue」が停止しているため、印刷できません。" cupsenable
    ;;
  full_queue)
    # The queue looks ready but turns the job away when it arrives: one job is
    # allowed per printer and one is already waiting.
    start_scheduler 1
    add_queue
    make_default
    echo "waiting job" >"$work/waiting.txt"
    quietly lp -d "$queue" -H indefinite "$work/waiting.txt"
    status=$(run_driver --print "${example[@]}")
    expect_print_error "$status" "プリンター「$queue」が印刷ジョブを受け付けませんでした" 1
    ;;
  failed_first_row | refused_run)
    # A run that stops before its first row sends nothing: no header alone.
    start_scheduler
    add_queue
    make_default
    if [[ $test_case == failed_first_row ]]; then
      inputs=(abc 0.001 0.001 6 12 1)
    else
      inputs=(4.7E-9 0.001 0.001 6 12 0)
    fi
    status=$(run_driver --print "${inputs[@]}")
    ((status == 1)) || fail "expected the run to fail, got status $status: $(cat "$work/driver.out" "$work/driver.err")"
    grep -qx 'run 1: 0 list lines' "$work/driver.out" || fail "unexpected run: $(cat "$work/driver.out")"
    expect_completed_jobs 0
    ;;
  mid_document_failure)
    # The spool file may not grow beyond 16 KiB, so writing the document
    # fails part way through; SIGXFSZ is ignored, so the write merely fails,
    # as on a full disk. Nothing of the document may reach the queue.
    start_scheduler
    add_queue
    make_default
    rows=(4.7E-9 0.001 0.001 0 14 0.1)
    status=0
    (trap '' XFSZ && ulimit -f 16 && exec "$driver" --print "${rows[@]}") \
      >"$work/driver.out" 2>"$work/driver.err" || status=$?
    ((status == print_failure_status)) ||
      fail "expected the printer failure status, got $status: $(cat "$work/driver.out" "$work/driver.err")"
    grep -qF "run 1: print error: プリンター「$queue」に送る印刷データを最後まで書き出せませんでした。" \
      "$work/driver.out" || fail "unexpected message: $(cat "$work/driver.out")"
    grep -qx 'run 1: 141 list lines' "$work/driver.out" || fail "the list lost lines: $(cat "$work/driver.out")"
    expect_completed_jobs 0
    ;;
  no_temporary_directory)
    # Qt spools the document in a temporary file before handing it to CUPS;
    # without one the painter cannot start on the printer.
    start_scheduler
    add_queue
    make_default
    status=$(TMPDIR=$work/missing run_driver --print "${example[@]}")
    expect_print_error "$status" "プリンター「$queue」で印刷を始められませんでした。"
    ;;
  no_printer)
    start_scheduler
    status=$(run_driver --print "${example[@]}")
    expect_print_error "$status" "プリンターがインストールされていないため、印刷できません。"
    ;;
  no_default_printer)
    start_scheduler
    add_queue
    status=$(run_driver --print "${example[@]}")
    expect_print_error "$status" "既定のプリンターが設定されていないため、印刷できません。"
    ;;
  no_scheduler)
    # Nothing listens on the socket the clients are pointed at.
    status=$(run_driver --print "${example[@]}")
    expect_print_error "$status" "印刷サービス (CUPS) に接続できないため、印刷できません。"
    ;;
  *)
    fail "unknown case '$test_case'"
    ;;
esac
echo "PASS ($test_case)"
