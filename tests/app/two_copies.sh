#!/usr/bin/env bash
# Two copies of the game on one data folder: the one that came first owns it. The second says in
# words that the folder is in use and exits 1 before it touches anything (not even the log); the
# first plays on, and its save is exactly the save of the same run played alone. Copies started
# at the same moment on an empty folder get the same answer, never a save kept in memory only.
set -uo pipefail
bin=$1
here=$(dirname "$0")
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The first battle's script, played late: the first copy idles (headless frames are fast, but
# many) while the second one tries the folder, then plays.
delay=400000
awk -v d=$delay '/^[0-9]/ { $1 = $1 + d } { print }' "$here/first-battle.pointer" > "$work/late.pointer"
frames=$((delay + 3000))
run() { "$bin" --headless --seed 7 --frames "$frames" --data-dir "$1" --pointer-script "$work/late.pointer"; }

mkdir "$work/shared" "$work/alone"
run "$work/shared" > "$work/first.txt" 2>&1 &
first=$!
pids+=("$first")
for _ in $(seq 1 200); do
    grep -q "Storage: opened" "$work/first.txt" 2>/dev/null && break
    sleep 0.05
done
second=$(timeout 30 "$bin" --headless --seed 7 --frames 3000 --data-dir "$work/shared" \
    --pointer-script "$here/first-battle.pointer" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "the second copy: exit $rc, not 1: $second"
grep -q -F "is in use by another copy of the game" <<< "$second" || fail "the second copy does not say why: $second"
kill -0 "$first" 2>/dev/null || fail "the first copy ended before the second one tried (make the delay longer)"
wait "$first"
rc=$?
[ "$rc" = 0 ] || { fail "the first copy: exit $rc"; cat "$work/first.txt"; }
[ "$(grep -c "data folder:" "$work/shared/fangsgears.log")" = 1 ] ||
    fail "the second copy wrote to the first one's log"
run "$work/alone" > "$work/alone.txt" 2>&1 || fail "the run alone failed: $(cat "$work/alone.txt")"

python3 - "$work/shared" "$work/alone" <<'PY' || fail "the shared folder's save does not add up"
import json, sqlite3, sys

def save(folder):
    db = sqlite3.connect(f"{folder}/save.db")
    values = {}
    for key, text in db.execute("SELECT key, json FROM save_values ORDER BY key"):
        value = json.loads(text)
        if key == "UserData":
            value.pop("firstTimeLogin", None)
        values[key] = value
    return values, dict(db.execute("SELECT key, value FROM prefs ORDER BY key"))

shared, alone = save(sys.argv[1]), save(sys.argv[2])
if shared != alone:
    sys.exit(f"played beside a second copy:\n{shared}\nplayed alone:\n{alone}")
if shared[1].get("CurrentLevel") != 2:
    sys.exit(f"the first copy did not win its battle: {shared[1]}")
PY

# Both at once on an empty folder: one owns it, the other is told.
refused=0
for round in 1 2 3 4 5; do
    data="$work/together-$round"
    "$bin" --headless --frames 100000 --data-dir "$data" > "$work/a.txt" 2>&1 &
    a=$!
    "$bin" --headless --frames 100000 --data-dir "$data" > "$work/b.txt" 2>&1 &
    b=$!
    pids+=("$a" "$b")
    wait "$a"; ra=$?
    wait "$b"; rb=$?
    out=$(cat "$work/a.txt" "$work/b.txt")
    grep -q -E "database is locked|kept in memory only" <<< "$out" && fail "together $round: a copy fell back: $out"
    if [ "$ra" != 0 ] && [ "$rb" != 0 ]; then fail "together $round: neither copy ran: $out"; fi
    if [ "$ra" != 0 ] || [ "$rb" != 0 ]; then
        refused=$((refused + 1))
        grep -q -F "is in use by another copy of the game" <<< "$out" || fail "together $round: no word of why: $out"
    fi
done
# Each run lasts far longer than a start: they overlap, so some round must have refused a copy.
[ "$refused" -gt 0 ] || fail "no round of two copies at once refused either"

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "two copies: ok"
