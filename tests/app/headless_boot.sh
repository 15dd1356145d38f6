#!/usr/bin/env bash
# The real executable boots headless through the loading screen into the home scene: it exits 0,
# reports the opening exactly once, says "First Open" on the first launch only, and a second
# launch on the same data folder continues from the save.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$bin" --headless --frames 600 --data-dir "$data" > "$data/run1.txt" 2>&1
opens=$(grep -c '"name":"Open_Game"' "$data/analytics.jsonl" || true)
[ "$opens" = 1 ] || { echo "first run: Open_Game logged $opens times"; cat "$data/run1.txt"; exit 1; }
grep -q "\[error\] loader: First Open" "$data/run1.txt" || { echo "first run: no 'First Open' line"; exit 1; }
[ -f "$data/save.db" ] || { echo "no save database"; exit 1; }
[ -s "$data/fangsgears.log" ] || { echo "no log file"; exit 1; }

"$bin" --headless --frames 600 --data-dir "$data" > "$data/run2.txt" 2>&1
if grep -q "First Open" "$data/run2.txt"; then echo "second run said First Open again"; exit 1; fi
opens=$(grep -c '"name":"Open_Game"' "$data/analytics.jsonl" || true)
[ "$opens" = 2 ] || { echo "after two runs: Open_Game logged $opens times"; exit 1; }

"$bin" --help | grep -q -- "--data-dir" || { echo "--help does not list the flags"; exit 1; }
if "$bin" --log-level loud --headless --frames 1 --data-dir "$data" > /dev/null 2>&1; then
    echo "a bad --log-level was accepted"; exit 1
fi
echo "headless boot: ok"
