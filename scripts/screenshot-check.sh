#!/usr/bin/env bash
# Starts the desktop build under Xvfb, lets it run a number of frames, and checks that every
# screenshot it wrote shows something (not one flat colour).
set -euo pipefail
bin=${1:-build/ci/fangsgears}
out=${2:-build/screenshots}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shoot() {  # name, then game arguments
    local name=$1; shift
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$bin" --data-dir "$data" --screenshot "$out/$name.png" "$@"
    python3 scripts/png-not-blank.py "$out/$name.png"
}

if "$bin" --help | grep -q -- "--screenshot"; then
    shoot test-screen --test-screen --frames 60
else
    echo "screenshot-check: this build has no --screenshot yet; skipped"
fi
