#!/usr/bin/env bash
# Kills during play: scripts/kills.sh [COUNT] runs the main road's scripted player in a child
# process and kills it with SIGKILL at random frames COUNT times (1000 by default), checking
# every next start: the save opens, one unit per tile, nothing paid for lost or doubled.
set -euo pipefail
count=${1:-1000}
if ! [[ $count =~ ^[0-9]+$ ]] || [ "$count" -lt 1 ]; then
    echo "usage: scripts/kills.sh [COUNT]   (a whole number of kills, 1000 by default)" >&2
    exit 2
fi
FG_KILLS=$count exec bash "$(dirname "$0")/play-tests.sh" 'Kills.*'
