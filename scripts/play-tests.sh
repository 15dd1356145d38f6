#!/usr/bin/env bash
# Runs the whole-game harnesses of build/ci/tests/play_tests (built first when needed; set
# FG_PLAY_TESTS to run another build's, a sanitizer one say): scripts/play-tests.sh FILTER
# passes FILTER to GoogleTest. scripts/monkey.sh and scripts/kills.sh call it.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${FG_PLAY_TESTS:-build/ci/tests/play_tests}
if [ -z "${FG_PLAY_TESTS:-}" ]; then
    cmake --preset ci > /dev/null
    cmake --build --preset ci -j "${JOBS:-8}" --target play_tests > /dev/null
fi
exec "$bin" --gtest_filter="$1" --gtest_brief=1
