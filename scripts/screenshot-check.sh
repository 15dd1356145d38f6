#!/usr/bin/env bash
# Starts the desktop build under Xvfb, lets it run a number of frames, and checks that every
# screenshot it wrote shows something (not one flat colour).
set -euo pipefail
bin=${1:-build/ci/fangsgears}
out=${2:-build/screenshots}
mkdir -p "$out"
folders=()
trap 'rm -rf "${folders[@]}"' EXIT
fresh() {  # a new data folder: the next run is a first launch
    data=$(mktemp -d)
    folders+=("$data")
}
fresh

shoot() {  # name, then game arguments
    local name=$1; shift
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$bin" --data-dir "$data" --screenshot "$out/$name.png" "$@"
    python3 scripts/png-not-blank.py "$out/$name.png"
}

# The drawing test screen; the loading screen part-way through its bar (a fresh data folder,
# so a first launch); the home scene after the hand-over, with the buy tutorial of the first
# launch (only the robot's buy button, its hint, no Play).
shoot test-screen --test-screen --frames 60
shoot loading --frames 170
shoot home --frames 700
# Every other screen of the home scene, each opened once the home screen is up.
for screen in rate daily missions gacha shop skill library newunit settings; do
    shoot "screen-$screen" --frames 700 --open-screen "$screen"
done

# A screen half-way through its close animation: the settings screen, tapped shut. Headless,
# where the clock advances by a fixed step each frame, so frame 303 always lands in the middle of
# the animation (a window's real clock would not).
fresh
"$bin" --headless --data-dir "$data" --log-level off --frames 303 --open-screen settings \
    --pointer-script tests/app/close-settings.pointer --screenshot "$out/screen-closing.png"
python3 scripts/png-not-blank.py "$out/screen-closing.png"

# The board from a save with two equal monsters side by side, before and after a scripted mouse
# drag merges them (the save must show the merge too).
fresh
board=$data
"$bin" --headless --frames 30 --data-dir "$board" --log-level off
python3 tests/app/board_save.py seed "$board/save.db"
shoot board --frames 500
# The first unit held over its equal: the drop marker's merge colour over the can-merge highlight,
# the dragged unit drawn on top (no release, so the save stays as seeded).
shoot merge-hover --frames 630 --pointer-script tests/app/merge-hover.pointer
shoot merge --frames 700 --pointer-script tests/app/merge-drag.pointer
python3 tests/app/board_save.py check-merged "$board/save.db"
# A later level left by HOME 2.5 s into its battle, photographed 3 s after HOME: every unit back
# on its own tile, nothing of the battle on the field, the coin display shown.
fresh
"$bin" --headless --frames 30 --data-dir "$data" --log-level off
python3 tests/app/board_save.py seed "$data/save.db" 9
shoot home-after-battle --frames 852 --pointer-script tests/app/home-mid-battle.pointer

# A battle in full swing: both sides, shots in flight, health bars and damage numbers.
shoot battle --battle-demo --frames 620

# A first launch played with the mouse: the tutorial's robot bought, a unit dragged, Play. The
# board mid-battle (the battle screen's Home button, units fighting from their tiles), then the
# result screen with its multiplier wheel once the level is won.
fresh
shoot first-battle --frames 1000 --pointer-script tests/app/first-battle.pointer
fresh
shoot first-result --frames 3000 --pointer-script tests/app/first-battle.pointer

# A lost level: one level-0 monster against level 40's enemies, Play pressed; the result screen
# with the loss banner.
fresh
"$bin" --headless --frames 30 --data-dir "$data" --log-level off
python3 tests/app/board_save.py seed-weak "$data/save.db"
shoot lost-result --frames 1500 --pointer-script tests/app/play.pointer
