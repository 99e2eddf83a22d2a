#!/usr/bin/env bash
# Fails when the editor's core includes a system header (it reaches the
# system only through platform/; its tests may), or when a C or C++ file
# changed since the last commit is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
system_headers='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(sys/|arpa/|netinet/|(unistd|fcntl|dirent|pwd|grp|spawn|fnmatch|glob|poll|signal|termios|dlfcn|pthread|semaphore|sched|libgen|wordexp|syslog|utime|mqueue|netdb)\.h>)'
if found=$(grep -rnE "$system_headers" rovo/core --include='*.cpp' --include='*.h' \
    --include='*.cc' --include='*.hpp' | grep -v '/tests/'); then
  echo "The core reaches the system only through platform/; these include system headers:"
  echo "$found"
  exit 1
fi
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
