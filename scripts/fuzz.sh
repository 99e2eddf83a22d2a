#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while:
#   scripts/fuzz.sh [seconds-per-target] [target...]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-60}
shift || true
BUILD=$ROOT/build-fuzz
command -v clang++ >/dev/null || { echo "fuzzing needs clang"; exit 1; }
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DROVO_FUZZ=ON -DROVO_BUILD_GUI=OFF -DROVO_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  cmake --build "$BUILD" -j"$(nproc)" --target rovo_fuzzers
  targets=($(find "$BUILD/fuzz" -maxdepth 1 -type f -executable -printf "%f\n" | sort))
else
  cmake --build "$BUILD" -j"$(nproc)" --target "${targets[@]}"
fi
for t in "${targets[@]}"; do
  seeds=$(find "$ROOT/fuzz" -type d -path "*/seeds/$t" | head -n1)
  work=$ROOT/fuzz-corpus-work/$t
  mkdir -p "$work"
  echo "== $t for ${SECONDS_EACH}s"
  "$BUILD/fuzz/$t" -max_total_time="$SECONDS_EACH" -max_len=65536 "$work" ${seeds:+"$seeds"}
done
