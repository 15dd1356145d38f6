#pragma once
// Finds or adds a battle object's hit and effect handlers on its own scene object.
#include "game/battle/CharacterAttackHandler.hpp"
#include "game/battle/CharacterEffectHandler.hpp"
#include "game/battle/CharacterStatBonusHandler.hpp"

namespace fg {

class Objector;

class CharacterExtension {
public:
    static CharacterAttackHandler& GetAttackHandler(Objector& objector);
    /// Also runs the handler's Init every time.
    static CharacterEffectHandler& GetEffectHandler(Objector& objector);
    /// The object's bonus slot, or a new empty one that is not stored.
    static CharacterStatBonusHandler GetStatBonusHandler(const Objector& objector);
};

}  // namespace fg
