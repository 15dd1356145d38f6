#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, checks the desktop build
# under a virtual X server with screenshots, runs the engine, loader, framework and board suites
# once more under AddressSanitizer and UndefinedBehaviorSanitizer, then runs every test through
# CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 4)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
bash scripts/screenshot-check.sh build/ci/fangsgears

# Lifetimes of objects, routines and scenes are where memory errors would hide.
cmake --preset debug > /dev/null
cmake --build --preset debug -j "$jobs" --target engine_tests loader_tests framework_tests game_tests
for suite in engine_tests loader_tests framework_tests; do
    ASAN_OPTIONS=detect_leaks=1 "build/debug/tests/$suite" --gtest_brief=1
done
# The board's placements, merges and late arrivals are routines that outlive what they wait for.
ASAN_OPTIONS=detect_leaks=1 build/debug/tests/game_tests --gtest_brief=1 --gtest_filter='Board*:Merge*'

ctest --preset ci -j "$jobs" --timeout 600
