#!/usr/bin/env bash
# What the executable does with bad input and at its edges: every bad flag ends the run with a
# non-zero code and a message naming the flag, a screenshot is written even when the game drew
# nothing yet, and no way out of the app leaves the save database open.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Bad flags: "arguments | text the message must contain". Each run gets its own data folder.
bad_flags=(
    "--frames -1|--frames"
    "--frames abc|--frames"
    "--seed -5|--seed"
    "--seed 18446744073709551616|--seed"
    "--seed abc|--seed"
    "--no-such-flag|--no-such-flag"
    "--log-level|--log-level"
    "--log-level loud|unknown log level"
)
for row in "${bad_flags[@]}"; do
    args=${row%%|*}
    want=${row#*|}
    data=$(mktemp -d -p "$work")
    # shellcheck disable=SC2086
    out=$(timeout 30 "$bin" --headless --data-dir "$data" $args 2>&1)
    rc=$?
    if [ "$rc" = 0 ] || [ "$rc" = 124 ]; then fail "'$args' was accepted (exit $rc)"; continue; fi
    grep -q -F -- "$want" <<< "$out" || fail "'$args': the message does not mention '$want': $out"
done

# Bad pointer scripts: "script text | text the message must contain".
bad_scripts=(
    "600 down 160|line 1"
    "# a comment\n1 down 160 1250|line 2"
    "600 press 160 1250|line 1"
    "600 up 2000 1250|line 1"
    "600 up 160 1250 extra|line 1"
)
for row in "${bad_scripts[@]}"; do
    script="$work/bad.pointer"
    printf '%b\n' "${row%%|*}" > "$script"
    want=${row#*|}
    data=$(mktemp -d -p "$work")
    out=$(timeout 30 "$bin" --headless --frames 1 --data-dir "$data" --pointer-script "$script" 2>&1)
    rc=$?
    [ "$rc" = 2 ] || { fail "pointer script '${row%%|*}': exit $rc, not 2"; continue; }
    grep -q -F -- "$want" <<< "$out" || fail "pointer script '${row%%|*}': no '$want' in: $out"
done
out=$(timeout 30 "$bin" --headless --frames 1 --data-dir "$work" --pointer-script "$work/none.pointer" 2>&1)
[ $? = 2 ] && grep -q -F "cannot read" <<< "$out" || fail "a missing pointer script: $out"

# A data folder that cannot be made (a file is in the way) stops the run with a message.
touch "$work/a-file"
out=$(timeout 60 "$bin" --headless --frames 1 --data-dir "$work/a-file/data" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "unusable data folder: exit $rc, not 1"
grep -q -- "--data-dir" <<< "$out" || fail "unusable data folder: no hint at --data-dir: $out"

# Screenshots: "frames | file" must give exit 0 and a PNG, also before the game drew anything.
for frames in 0 1 60; do
    data=$(mktemp -d -p "$work")
    shot="$data/shot-$frames.png"
    out=$(timeout 60 "$bin" --headless --frames "$frames" --data-dir "$data" --screenshot "$shot" 2>&1)
    rc=$?
    [ "$rc" = 0 ] || { fail "screenshot after $frames frames: exit $rc: $out"; continue; }
    [ "$(head -c 4 "$shot" 2>/dev/null | od -An -c | tr -d ' ')" = "211PNG" ] ||
        fail "screenshot after $frames frames: $shot is not a PNG"
done
data=$(mktemp -d -p "$work")
out=$(timeout 60 "$bin" --headless --frames 1 --data-dir "$data" --screenshot "$work/missing/shot.png" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "unwritable screenshot: exit $rc, not 1"
grep -q "\[error\] .*missing/shot.png" <<< "$out" || fail "unwritable screenshot: no error naming the file: $out"
[ -f "$data/save.db" ] || fail "unwritable screenshot: the save was not kept"

# A desktop run without a display exits 1 with a message, and closes the save on the way out
# (an open database leaves its -wal and -shm files beside it).
data=$(mktemp -d -p "$work")
out=$(SDL_VIDEODRIVER=no-such-driver timeout 60 "$bin" --frames 1 --data-dir "$data" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "no display: exit $rc, not 1"
grep -q -- "--headless" <<< "$out" || fail "no display: no hint at --headless: $out"
[ ! -e "$data/save.db-wal" ] || fail "no display: the save database was left open"

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "command line: ok"
