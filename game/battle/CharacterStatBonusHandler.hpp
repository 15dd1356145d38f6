#pragma once
// A stat-bonus record; nothing in the battle fills it.

namespace fg {

struct CharacterStatBonusHandler {
    int atk = 0;
    int def = 0;
    int rangeDef = 0;
    int fireResistance = 0;

    void Clear() { atk = def = rangeDef = fireResistance = 0; }
};

}  // namespace fg
