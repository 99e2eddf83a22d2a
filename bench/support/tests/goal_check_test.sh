#!/usr/bin/env bash
# The goal check fails on what it must fail on: a goal not met, a benchmark
# that failed (even one repetition of several), a goal whose figure was not
# measured; a short run judges no goal but still fails on a failed run.
set -uo pipefail
probe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect <exit status, or !0> <text the output holds> <probe arguments...>
expect() {
  local status=$1 text=$2
  shift 2
  local out got
  out=$("$probe" --benchmark_min_time=0.01 "$@" 2>&1)
  got=$?
  local wrong=false
  if [ "$status" = '!0' ]; then [ "$got" -ne 0 ] || wrong=true; else [ "$got" -eq "$status" ] || wrong=true; fi
  if $wrong || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAILED: $* exited $got (wanted $status), output without \"$text\":"
    echo "$out" | sed -n '/^Goals/,$p'
    failures=$((failures + 1))
  fi
}

only='--benchmark_filter=BM_Nothing|BM_Sleep'
expect 0 "met" "$only" --ratio=BM_Nothing,BM_Sleep,1
expect 1 "NOT MET" "$only" --ratio=BM_Sleep,BM_Nothing,1
expect 0 "met" "$only" --under=BM_Sleep,100,ms
expect 1 "NOT MET" "$only" --under=BM_Sleep,1,ms
expect 0 "met" "$only" --at-least=answers,42
expect 1 "NOT MET" "$only" --at-least=answers,43
expect 0 "information" "$only" --ratio=BM_Sleep,BM_Nothing,0
expect 1 "the editor did not end" '--benchmark_filter=BM_Nothing|BM_Fails$'
expect 1 "not measured" '--benchmark_filter=BM_Nothing|BM_Fails$' --ratio=BM_Fails,BM_Nothing,0
expect 1 "not measured" "$only" --under=BM_Missing,1,ms
# The library itself may end on a failed repetition before any report.
expect '!0' "" --benchmark_filter=BM_FailsOnce
expect 0 "not judged" --short "$only" --under=BM_Sleep,1,ms
expect 1 "NOT MET" --short '--benchmark_filter=BM_Fails$'

# The table scripts/bench.sh prints: one row per goal, tab-separated.
ROVO_BENCH_TABLE=$work/table "$probe" --benchmark_min_time=0.01 "$only" --under=BM_Sleep,100,ms --ratio=BM_Sleep,BM_Nothing,1 \
  >/dev/null 2>&1
rows=$(cut -f2,5 "$work/table" | sort)
wanted=$(printf 'BM_Sleep\tmet\nBM_Sleep / BM_Nothing\tNOT MET\n' | sort)
if [ "$rows" != "$wanted" ]; then
  echo "FAILED: table rows:"
  cat "$work/table"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
