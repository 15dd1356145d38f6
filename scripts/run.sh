#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game in a window.
# Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
# Only the game: the tests and benchmarks are built by scripts/test.sh.
cmake --build --preset release --target fangsgears -j "$(nproc 2>/dev/null || echo 4)"
exec build/release/fangsgears "$@"
