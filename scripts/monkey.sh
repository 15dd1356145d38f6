#!/usr/bin/env bash
# Random play through the real screens, headless: scripts/monkey.sh SEED MINUTES plays MINUTES
# of game time from SEED, checking the game's rules after every frame, and prints what it did.
set -euo pipefail
if [ $# -ne 2 ] || ! [[ $1 =~ ^[0-9]+$ ]] || ! [[ $2 =~ ^[0-9]+([.][0-9]+)?$ ]]; then
    echo "usage: scripts/monkey.sh SEED MINUTES   (a whole-number seed, minutes of game time)" >&2
    exit 2
fi
FG_MONKEY_SEED=$1 FG_MONKEY_MINUTES=$2 exec bash "$(dirname "$0")/play-tests.sh" 'Monkey.*'
