#!/usr/bin/env bash
# Random play through the real screens, headless: scripts/monkey.sh SEED MINUTES plays MINUTES
# of game time from SEED, checking the game's rules after every frame, and prints what it did.
# It builds the test program first when needed (release, build/ci).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ] || ! [[ $1 =~ ^[0-9]+$ ]] || ! [[ $2 =~ ^[0-9]+([.][0-9]+)?$ ]]; then
    echo "usage: scripts/monkey.sh SEED MINUTES   (a whole-number seed, minutes of game time)" >&2
    exit 2
fi
bin=${FG_PLAY_TESTS:-build/ci/tests/play_tests}
if [ -z "${FG_PLAY_TESTS:-}" ]; then
    cmake --preset ci > /dev/null
    cmake --build --preset ci -j "${JOBS:-8}" --target play_tests > /dev/null
fi
FG_MONKEY_SEED=$1 FG_MONKEY_MINUTES=$2 "$bin" --gtest_filter='Monkey.*' --gtest_brief=1
