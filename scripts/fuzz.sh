#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while, after
# replaying its seeds; ends with the status of the first target that failed:
#   scripts/fuzz.sh [seconds-per-target] [target...]
# ./test runs it for a few seconds a target, so that a target that no longer
# holds fails CI; longer runs grow fuzz-corpus-work/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-60}
shift || true
BUILD=${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
command -v clang++ >/dev/null || { echo "fuzzing needs clang"; exit 1; }
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DROVO_FUZZ=ON -DROVO_BUILD_GUI=OFF -DROVO_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  cmake --build "$BUILD" -j"$jobs" --target rovo_fuzzers
  mapfile -t targets < <(find "$BUILD/fuzz" -maxdepth 1 -type f -executable -printf "%f\n" | sort)
else
  cmake --build "$BUILD" -j"$jobs" --target "${targets[@]}"
fi
for t in "${targets[@]}"; do
  seeds=$(find "$ROOT/fuzz" -type d -path "*/seeds/$t" | head -n1)
  [ -n "$seeds" ] || { echo "$t has no seeds folder (fuzz/<folder>/seeds/$t)"; exit 1; }
  work=$ROOT/fuzz-corpus-work/$t
  mkdir -p "$work" "$work-crashes"
  echo "== $t for ${SECONDS_EACH}s"
  # The seeds are read first: one that fails ends the run before any fuzzing.
  if ! "$BUILD/fuzz/$t" -max_total_time="$SECONDS_EACH" -max_len=65536 \
      -artifact_prefix="$work-crashes/" -print_final_stats=1 "$work" "$seeds" \
      >"$work.log" 2>&1; then
    tail -n 40 "$work.log"
    echo "FAIL: $t (the failing input is in $work-crashes/)"
    exit 1
  fi
  grep -E '^#[0-9]+.*DONE|stat::number_of_executed_units|Done [0-9]+ runs' "$work.log" | tail -n 2
done
