#!/usr/bin/env bash
# Sets everything up, builds both builds and runs every test (unit, gl, e2e).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
jobs=$(nproc)
cmake --preset cross >/dev/null
cmake --build build/cross -j"$jobs"
cmake --preset native >/dev/null
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs" "$@"
