#!/usr/bin/env bash
# Fails when a C or C++ file changed since the last commit is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || exit 0
git rev-parse --verify -q HEAD >/dev/null || exit 0
mapfile -t files < <( { git diff --name-only HEAD; git ls-files --others --exclude-standard; } |
  grep -E '\.(c|cc|cpp|h|hpp)$' | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -eq 0 ] && exit 0
if ! clang-format --dry-run -Werror "${files[@]}" 2>/dev/null; then
  echo "Not formatted (run clang-format -i on them):"
  clang-format --dry-run "${files[@]}" 2>&1 | grep -o '^[^:]*' | sort -u
  exit 1
fi
