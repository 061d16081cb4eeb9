#!/usr/bin/env bash
# Benchmarks the start of a full-screen run and the redraws under Wine:
# prints "name value unit" lines (see README). KESTROVA_BENCH_RUNS sets the
# number of repetitions (default 5).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cmake --preset cross -S "$top" >/dev/null
cmake --build "$top/build/cross" -j"$(nproc)" >/dev/null
KESTROVA_E2E_TEMPLATE="$top/build/bench-prefix" /usr/bin/python3 "$top/bench/startup.py"
