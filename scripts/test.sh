#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, checks the desktop build
# under a virtual X server with screenshots, runs every test through CTest, builds and runs the
# whole suite with clang as well, then again in a debug build under AddressSanitizer and
# UndefinedBehaviorSanitizer, and finally fuzzes each outside input and the window's drawer for
# 60 s (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 4)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
bash scripts/screenshot-check.sh build/ci/fangsgears

ctest --preset ci -j "$jobs" --timeout 600

# The whole suite again built by the second compiler, clang, warnings as errors too: each
# compiler reads some code its own way and warns about other things. No benchmarks there.
cmake --preset ci-clang > /dev/null
cmake --build --preset ci-clang -j "$jobs"
ctest --preset ci-clang -j "$jobs" --timeout 600

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer: lifetimes of
# objects, routines and scenes are where memory errors would hide, and any suite may reach them.
# Built once, benchmarks left out (they measure nothing under the sanitizers).
cmake --preset debug -DFG_BUILD_BENCH=OFF > /dev/null
cmake --build --preset debug -j "$jobs"
# Random play runs ten minutes of game time there, from its fixed seed, and the kill harness a
# few dozen kills (scripts/monkey.sh and scripts/kills.sh run longer ones).
FG_MONKEY_MINUTES=10 FG_KILLS=30 ASAN_OPTIONS=detect_leaks=1 ctest --preset debug -j "$jobs" --timeout 900

# Every outside input (the sheet, the save's records, the remote settings) under libFuzzer.
FG_JOBS="$jobs" bash scripts/fuzz.sh 60
