#!/usr/bin/env bash
# What the executable does with bad input and at its edges: every usage error exits 2 with a
# message naming the flag and saying in words what it wants, a screenshot is written even when
# the game drew nothing yet, and no way out of the app leaves the save database open.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Usage errors, as a new user makes them: "arguments | words the message must hold". Each one
# exits 2 (a usage error, as command-line tools answer it) and never shows CLI11's own wording.
bad_flags=(
    "--frames abc|--frames: expected a whole number of frames, got 'abc'"
    "--frames -1|--frames: expected a whole number of frames, got '-1'"
    "--frames 2.5|--frames: expected a whole number of frames, got '2.5'"
    "--frames 99999999999999999999|--frames: expected a whole number of frames"
    "--frames|--frames: expected a value after it"
    "--frames 1 --frames 2|--frames: given more than once"
    "--seed -5|--seed: expected a whole number from 0 to 18446744073709551615, got '-5'"
    "--seed 18446744073709551616|--seed: expected a whole number from 0 to 18446744073709551615"
    "--seed abc|--seed: expected a whole number from 0 to 18446744073709551615, got 'abc'"
    "--no-such-flag|--no-such-flag: not an option of this game"
    "stray|unexpected argument 'stray'"
    "--log-level|--log-level: expected a value after it"
    "--log-level loud|--log-level: expected info, warning, error or off, got 'loud'"
    "--open-screen nowhere|--open-screen: expected one of rate, daily"
    "--headless=maybe|--headless"
)
for row in "${bad_flags[@]}"; do
    args=${row%%|*}
    want=${row#*|}
    data=$(mktemp -d -p "$work")
    # shellcheck disable=SC2086
    out=$(timeout 30 "$bin" --headless --data-dir "$data" $args 2>&1)
    rc=$?
    [ "$rc" = 2 ] || { fail "'$args': exit $rc, not 2: $out"; continue; }
    grep -q -F -- "$want" <<< "$out" || fail "'$args': the message does not say '$want': $out"
    grep -q -F -- "--help" <<< "$out" || fail "'$args': the message does not point at --help: $out"
    grep -q -E "Value .* not in range|required .* missing|was not expected" <<< "$out" &&
        fail "'$args': CLI11's own wording reached the user: $out"
    [ ! -e "$data/save.db" ] || fail "'$args': a usage error opened the save"
done
# An empty value ("--data-dir ''", a script's unset variable) is a usage error for every flag that
# takes one: an empty data folder would otherwise mean the player's real one.
for flag in --frames --data-dir --seed --log-level --sheet-url --remote-config --screenshot \
    --pointer-script --open-screen; do
    data=$(mktemp -d -p "$work")
    base=(--data-dir "$data")
    [ "$flag" = --data-dir ] && base=()
    # Should the check fail, the default folder is a scratch one, not this account's real save.
    [ "$flag" = --frames ] || base+=(--frames 1)
    out=$(XDG_DATA_HOME="$data" timeout 30 "$bin" --headless "${base[@]}" "$flag" "" 2>&1)
    rc=$?
    [ "$rc" = 2 ] || { fail "'$flag \'\'': exit $rc, not 2: $out"; continue; }
    grep -q -F -- "$flag: expected a value, got an empty one" <<< "$out" || fail "'$flag \'\'': $out"
    [ -z "$(ls -A "$data")" ] || fail "'$flag \'\'': a usage error touched the data folder"
done
out=$("$bin" --help 2>&1)
[ $? = 0 ] && grep -q -F -- "--frames N" <<< "$out" || fail "--help: not exit 0 with the flags: $out"

# Bad pointer scripts: "script text | text the message must contain".
bad_scripts=(
    "600 down 160|line 1"
    "# a comment\n1 down 160 1250|line 2"
    "600 press 160 1250|line 1"
    "600 up 2000 1250|line 1"
    "600 up 160 1250 extra|line 1"
    "610 down 160 1250\n600 up 160 1250|line 2: frame 600 comes after frame 610"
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
out=$(timeout 30 "$bin" --headless --frames 1 --data-dir "$work" --pointer-script "$work" 2>&1)
[ $? = 2 ] && grep -q -F "it is a folder, not a file" <<< "$out" || fail "a folder as pointer script: $out"
mkfifo "$work/pipe.pointer"
out=$(timeout 30 "$bin" --headless --frames 1 --data-dir "$work" --pointer-script "$work/pipe.pointer" 2>&1)
[ $? = 2 ] && grep -q -F "named pipe" <<< "$out" || fail "a named pipe as pointer script: $out"

# A named pipe in the place of the log or the analytics file: opening one would wait for a
# reader for ever. The run goes on without that file and says so.
for name in fangsgears.log analytics.jsonl; do
    data=$(mktemp -d -p "$work")
    mkfifo "$data/$name"
    out=$(timeout 30 "$bin" --headless --frames 5 --data-dir "$data" 2>&1)
    rc=$?
    [ "$rc" = 0 ] || fail "a named pipe as $name: exit $rc: $out"
    grep -q -F "$data/$name" <<< "$out" || fail "a named pipe as $name: no word of it: $out"
    [ -s "$data/save.db" ] || fail "a named pipe as $name: the save was not opened"
done

# A data folder that is a link to nothing says so, rather than "File exists".
ln -s "$work/gone" "$work/dangling"
out=$(timeout 30 "$bin" --headless --frames 1 --data-dir "$work/dangling" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "a dangling link as data folder: exit $rc, not 1"
grep -q -F "is a link to $work/gone, which does not exist" <<< "$out" || fail "a dangling link as data folder: $out"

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
# A named pipe as the screenshot: writing the picture would wait for a reader for ever.
mkfifo "$work/pipe.png"
out=$(timeout 30 "$bin" --headless --frames 1 --data-dir "$(mktemp -d -p "$work")" --screenshot "$work/pipe.png" 2>&1)
rc=$?
[ "$rc" = 1 ] && grep -q "\[error\] .*pipe.png.*it is a named pipe" <<< "$out" || fail "a named pipe as screenshot: exit $rc: $out"

# A desktop run without a display exits 1 with a message, and closes the save on the way out
# (an open database leaves its -wal and -shm files beside it).
data=$(mktemp -d -p "$work")
out=$(SDL_VIDEODRIVER=no-such-driver timeout 60 "$bin" --frames 1 --data-dir "$data" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "no display: exit $rc, not 1"
grep -q -- "--headless" <<< "$out" || fail "no display: no hint at --headless: $out"
[ ! -e "$data/save.db-wal" ] || fail "no display: the save database was left open"

# Over ssh (no DISPLAY, no WAYLAND_DISPLAY) the desktop build says so at once and exits 1,
# pointing at the headless build, instead of running a game nobody sees.
data=$(mktemp -d -p "$work")
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$bin" --data-dir "$data" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "no DISPLAY: exit $rc, not 1"
grep -q "\[error\] .*no display" <<< "$out" || fail "no DISPLAY: no error saying there is no display: $out"
grep -q -- "--headless" <<< "$out" || fail "no DISPLAY: no hint at --headless: $out"

# The start-up figure counts from the game's own exec, not from the fork of a shell that ran a
# while before its `exec` (as scripts/run.sh does after building).
data=$(mktemp -d -p "$work")
out=$(timeout 60 bash -c 'sleep 1.5; exec "$0" --headless --frames 30 --data-dir "$1"' "$bin" "$data" 2>&1)
ms=$(sed -n 's/.*first frame presented \([0-9]*\) ms after the process started.*/\1/p' <<< "$out" | head -1)
[ -n "$ms" ] || fail "exec'd late: no first-frame figure: $out"
[ -n "$ms" ] && [ "$ms" -lt 1500 ] || fail "exec'd late: first frame at $ms ms counts the shell's 1.5 s before exec"
# ...and it still counts the game's own start: no less than from its first log line to that frame.
to_ms() { sed -n 's/^\[\([0-9]*\):\([0-9]*\):\([0-9]*\)\.\([0-9]*\)\].*/\1 \2 \3 \4/p' | head -1 |
    awk '{print (($1 * 60 + $2) * 60 + $3) * 1000 + $4}'; }
first=$(head -1 <<< "$out" | to_ms)
shown=$(grep "first frame presented" <<< "$out" | to_ms)
[ -n "$ms" ] && [ -n "$first" ] && [ -n "$shown" ] && [ "$ms" -ge $(( shown - first - 2 )) ] ||
    fail "exec'd late: first frame at $ms ms, but the game logged for $(( ${shown:-0} - ${first:-0} )) ms before it"

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "command line: ok"
