#!/bin/bash
# Runs a whole-program script under a private X server; 77 (skipped) when
# the machine has no xvfb-run or xdotool.
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
