#!/usr/bin/env bash
# Fails when the editor's core includes a system header (it reaches the
# system only through platform/; its tests may), or when a C or C++ file of
# the tree (tracked, or new and not ignored) is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
system_headers='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(sys/|arpa/|netinet/|(unistd|fcntl|dirent|pwd|grp|spawn|fnmatch|glob|poll|signal|termios|dlfcn|pthread|semaphore|sched|libgen|wordexp|syslog|utime|mqueue|netdb)\.h>)'
if found=$(grep -rnE "$system_headers" rovo/core --include='*.cpp' --include='*.h' \
    --include='*.cc' --include='*.hpp' | grep -v '/tests/'); then
  echo "The core reaches the system only through platform/; these include system headers:"
  echo "$found"
  exit 1
fi
command -v clang-format >/dev/null || { echo "the format check needs clang-format"; exit 1; }
git rev-parse --git-dir >/dev/null 2>&1 || { echo "the format check reads the files from git"; exit 1; }
mapfile -t files < <(git ls-files --cached --others --exclude-standard |
  grep -E '\.(c|cc|cpp|h|hpp)$' | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -eq 0 ] && exit 0
unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -P"$(nproc)" -n 1 sh -c \
  'clang-format --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' sh | sort)
if [ -n "$unformatted" ]; then
  echo "Not formatted (run clang-format -i on them):"
  echo "$unformatted"
  exit 1
fi
