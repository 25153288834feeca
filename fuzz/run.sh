#!/usr/bin/env bash
# fuzz/run.sh BUILD SECONDS [FORKS]: runs every fuzz target of BUILD (built with CUIKIT_FUZZ) at
# once for SECONDS each, from a working corpus in BUILD/fuzz-corpus/<target> seeded from
# fuzz/seeds/<target> and fuzz/regressions/<target>, with its dictionary. Whatever a target finds
# lands in BUILD/fuzz-findings/<target>/; the script fails when anything landed there.
# With FORKS > 1 each target runs that many processes and goes on past a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 seconds=$2 forks=${3:-1}
targets=(package cui mnu part)
status=0
# The targets write and unpack packages on every input: a memory file system when there is one.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
for t in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$t" findings="$build/fuzz-findings/$t"
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/seeds/"$t"/* fuzz/regressions/"$t"/* "$corpus"/ 2>/dev/null || true
  # Without the entropic schedule: its bookkeeping of rare features costs more than the
  # package target's own work on every input (about twice the executions without it, and the
  # same coverage in a short run).
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -entropic=0
    -dict=fuzz/dict/"$t".dict -artifact_prefix="$findings"/ -print_final_stats=1)
  # One process alone writes its corpus: rereading the whole folder every second, for inputs
  # other processes would have added, read and hashed every file again (a twentieth of the
  # package target's time, more as its corpus grows).
  if [ "$forks" -gt 1 ]; then
    options+=(-fork="$forks" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  else
    options+=(-reload=0)
  fi
  "$build/fuzz/fuzz_$t" "${options[@]}" "$corpus" > "$build/fuzz-$t.log" 2>&1 &
done
wait || true
for t in "${targets[@]}"; do
  log="$build/fuzz-$t.log"
  runs=$(grep -oE '^#[0-9]+|stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' |
    sort -n | tail -1 || true)
  found=$(find "$build/fuzz-findings/$t" -type f | wc -l)
  echo "fuzz_$t: ${seconds}s, ${runs:-?} executions, $found findings"
  if [ "$found" -gt 0 ]; then
    status=1
    find "$build/fuzz-findings/$t" -type f
    grep -m3 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' "$log" || true
  fi
done
exit $status
