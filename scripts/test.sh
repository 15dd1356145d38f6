#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test through
# CTest, then checks the desktop build under a virtual X server with screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 4)
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs" --timeout 600
bash scripts/screenshot-check.sh build/ci/fangsgears
