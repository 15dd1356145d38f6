#!/usr/bin/env bash
# The executable replays a run exactly: two first launches with the same seed, the same (empty)
# data folder and the same pointer script, through a purchase, a drag and a battle to its result,
# report the same analytics events in the same order (their times aside) and leave the same save
# (the first-login time aside: it is the calendar's clock).
set -euo pipefail
bin=$1
script=$(dirname "$0")/first-battle.pointer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in a b; do
    mkdir "$work/$run"
    "$bin" --headless --seed 7 --frames 3000 --data-dir "$work/$run" --pointer-script "$script" \
        > "$work/$run.txt" 2>&1 || { echo "run $run failed:"; cat "$work/$run.txt"; exit 1; }
done
python3 - "$work/a" "$work/b" <<'PY'
import json, sqlite3, sys

def run(folder):
    events = []
    for line in open(f"{folder}/analytics.jsonl"):
        e = json.loads(line)
        e.pop("time", None)
        events.append(e)
    db = sqlite3.connect(f"{folder}/save.db")
    save = {}
    for key, text in db.execute("SELECT key, json FROM save_values ORDER BY key"):
        value = json.loads(text)
        if key == "UserData":
            value.pop("firstTimeLogin", None)
        save[key] = value
    prefs = dict(db.execute("SELECT key, value FROM prefs ORDER BY key"))
    return events, save, prefs

a, b = run(sys.argv[1]), run(sys.argv[2])
names = [e["name"] for e in a[0]]
if "level_finish" not in names:
    sys.exit(f"the scripted run did not finish its battle: {names}")
for what, x, y in zip(("analytics events", "save", "preferences"), a, b):
    if x != y:
        sys.exit(f"the two runs differ in their {what}:\n{x}\n{y}")
print(f"replay: {len(a[0])} events and the save alike")
PY
