"""The board in a save database the game has created.

  board_save.py seed DB [LEVEL]  two equal level-2 monsters side by side on (0, 0) and (0, 1),
                                 and a few other units, so that a scripted drag can merge them;
                                 both first-launch tutorials marked as done; the player at LEVEL
                                 when given
  board_save.py check-merged DB  the two were merged: one level-3 monster on (0, 1), nothing on (0, 0)
  board_save.py seed-weak DB     one level-0 monster alone on the board at level 40, tutorials done:
                                 a battle that is lost
"""
import json
import sqlite3
import sys

SEEDED = [
    {"row": 0, "col": 0, "value": 2, "type": 0},
    {"row": 0, "col": 1, "value": 2, "type": 0},
    {"row": 0, "col": 4, "value": 0, "type": 1},
    {"row": 1, "col": 2, "value": 5, "type": 1},
    {"row": 2, "col": 3, "value": 7, "type": 0},
]


WEAK = [{"row": 0, "col": 2, "value": 0, "type": 0}]


def main(mode, path, level=None):
    db = sqlite3.connect(path)
    with db:
        if mode in ("seed", "seed-weak"):
            board = SEEDED if mode == "seed" else WEAK
            db.execute("UPDATE save_values SET json = ? WHERE key = 'MergeData'", (json.dumps(board),))
            if db.total_changes != 1:
                sys.exit("the save has no board to replace")
            if mode == "seed-weak":
                level = 40
            # A player past the first-launch tutorials: their overlay would keep the pointer off the board.
            for key in ("TutBuyMonster", "TutZelmora"):
                db.execute("INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?, 'int', 1)", (key,))
            if level is not None:
                db.execute("INSERT OR REPLACE INTO prefs(key, type, value) VALUES ('CurrentLevel', 'int', ?)",
                           (level,))
            return
        row = db.execute("SELECT json FROM save_values WHERE key = 'MergeData'").fetchone()
    if row is None:
        sys.exit("the save has no board")
    board = {(u["row"], u["col"]): (u["value"], u["type"]) for u in json.loads(row[0])}
    expected = {(0, 1): (3, 0), (0, 4): (0, 1), (1, 2): (5, 1), (2, 3): (7, 0)}
    if board != expected:
        sys.exit(f"the saved board after the drag is {board}, not the merged {expected}")
    print("board merged: a level-3 monster on (0, 1), (0, 0) empty")


if __name__ == "__main__":
    if not 3 <= len(sys.argv) <= 4 or sys.argv[1] not in ("seed", "seed-weak", "check-merged") or (
            len(sys.argv) == 4 and (sys.argv[1] != "seed" or not sys.argv[3].isdigit())):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) == 4 else None)
