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

# The drawing test screen; the loading screen part-way through its bar (a fresh data folder,
# so a first launch); the home scene after the hand-over.
shoot test-screen --test-screen --frames 60
shoot loading --frames 170
shoot home --frames 700

# The board from a save with two equal monsters side by side, before and after a scripted mouse
# drag merges them (the save must show the merge too).
board=$(mktemp -d)
trap 'rm -rf "$data" "$board"' EXIT
"$bin" --headless --frames 30 --data-dir "$board" --log-level off
python3 tests/app/board_save.py seed "$board/save.db"
data=$board
shoot board --frames 500
shoot merge --frames 700 --pointer-script tests/app/merge-drag.pointer
python3 tests/app/board_save.py check-merged "$board/save.db"
