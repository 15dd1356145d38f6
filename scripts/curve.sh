#!/usr/bin/env bash
# Plays every shipped level through the real screens, headless, with two scripted players (one
# buys whenever the coins pay and never merges, one buys the same way and merges every equal
# pair) and prints each level's result, attempt and coins for both. Deterministic: the same
# design data gives the same curve. Usage: scripts/curve.sh [LEVELS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-70}
build=${2:-build/ci}
[ -x "$build/tests/play_tests" ] || cmake --build "$build" --target play_tests
FG_CURVE_LEVELS=$levels "$build/tests/play_tests" --gtest_filter='DifficultyCurve.*'
