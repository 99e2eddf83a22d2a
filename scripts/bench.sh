#!/usr/bin/env bash
# Builds and runs every benchmark, one after another (run it on a quiet
# machine), then prints one table of every goal: figure, value, goal, met or
# NOT MET. Exits 1 when any goal is not met or any benchmark failed.
#   scripts/bench.sh [benchmark-name...]
set -uo pipefail
source "$(dirname "$0")/setup.sh"
set +e
build_project >/dev/null || { echo "the build failed"; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export ROVO_BENCH_TABLE=$logs/table
: >"$ROVO_BENCH_TABLE"

programs=("$@")
[ ${#programs[@]} -eq 0 ] &&
  mapfile -t programs < <(find "$BUILD_DIR/bench" -maxdepth 1 -type f -executable -printf '%f\n' | sort)
for p in "${programs[@]}"; do
  echo "== $p" >&2
  rows_before=$(wc -l <"$ROVO_BENCH_TABLE")
  "$BUILD_DIR/bench/$p" >"$logs/$p.log" 2>&1
  status=$?
  rows_after=$(wc -l <"$ROVO_BENCH_TABLE")
  # A benchmark that ended without judging its goals (a crash, a missing
  # program) is a row of its own.
  if [ "$status" -ne 0 ] && [ "$rows_after" -eq "$rows_before" ]; then
    printf '%s\t%s\t%s\t%s\t%s\n' "$p" "(the program)" "exit status $status" "0" "NOT MET" \
      >>"$ROVO_BENCH_TABLE"
    tail -n 5 "$logs/$p.log" >&2
  fi
done

echo
{
  printf 'benchmark\tfigure\tvalue\tgoal\tverdict\n'
  cat "$ROVO_BENCH_TABLE"
} | column -t -s $'\t'
not_met=$(cut -f5 "$ROVO_BENCH_TABLE" | grep -c '^NOT MET$')
echo
if [ "$not_met" -gt 0 ]; then
  echo "$not_met NOT MET"
  exit 1
fi
echo "every goal met"
