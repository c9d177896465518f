# The private CUPS scheduler of a printing test, and how its printed text is
# compared; sourced by the tests, which define `fail` and `work` and point
# CUPS_SERVER and CUPS_SERVERROOT into the work directory.

# Starts cupsd on the work directory's socket, with a raw queue type so that a
# job file is exactly what the printer was sent; at most MAX_JOBS per printer
# (0: no limit). Sets cupsd_pid, which the caller stops.
start_scheduler() {
  local cupsd
  cupsd=$(PATH=$PATH:/usr/sbin:/sbin command -v cupsd) ||
    fail "cupsd is not installed (Debian package cups-daemon)"
  cat >"$work/etc/cups-files.conf" <<EOF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
Printcap $work/printcap
SystemGroup root
FileDevice Yes
EOF
  cat >"$work/etc/cupsd.conf" <<EOF
Listen $CUPS_SERVER
Browsing No
WebInterface No
DefaultAuthType None
LogLevel info
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobsPerPrinter ${1:-0}
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  # A raw queue takes the document as it comes, so the job file is exactly
  # what the printer was sent.
  printf 'application/octet-stream\n' >"$work/etc/raw.types"
  printf 'application/octet-stream application/vnd.cups-raw 0 -\n' >"$work/etc/raw.convs"

  "$cupsd" -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
    >"$work/log/cupsd.out" 2>&1 &
  cupsd_pid=$!
  for _ in $(seq 100); do
    # lpstat -r exits with 0 either way; only its words tell.
    [[ $(lpstat -r 2>/dev/null) == "scheduler is running" ]] && return 0
    kill -0 "$cupsd_pid" 2>/dev/null ||
      fail "the private cupsd could not start: $(cat "$work/log/cupsd.out")"
    sleep 0.1
  done
  fail "the private cupsd did not answer within 10 seconds"
}

# What pdftotext cannot keep: the exact runs of blank space (an ideographic
# space U+3000 comes back as blank space too), empty lines and page breaks.
normalise() {
  LC_ALL=C sed -e 's/\xe3\x80\x80/ /g' -e 's/\f//g' -e 's/[[:space:]][[:space:]]*/ /g' \
    -e 's/^ //' -e 's/ $//' | { LC_ALL=C grep -v '^$' || true; }
}

