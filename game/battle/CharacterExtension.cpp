/*
 * Looks each handler up through the object's own pointer field, so the component search, or the
 * adding, is needed only while that field is still null.
 */
#include "game/battle/CharacterExtension.hpp"

#include "engine/core/GameObject.hpp"
#include "game/battle/Objector.hpp"

namespace fg {
namespace {

template <class H>
H& FindOrAdd(Objector& o, H*& slot) {
    if (!slot) {
        slot = o.gameObject().GetComponent<H>();
        if (!slot) slot = o.gameObject().AddComponent<H>();
    }
    return *slot;
}

}  // namespace

CharacterAttackHandler& CharacterExtension::GetAttackHandler(Objector& objector) {
    return FindOrAdd(objector, objector.attackHandler);
}

CharacterEffectHandler& CharacterExtension::GetEffectHandler(Objector& objector) {
    CharacterEffectHandler& h = FindOrAdd(objector, objector.effectHandler);
    h.Init();
    return h;
}

CharacterStatBonusHandler CharacterExtension::GetStatBonusHandler(const Objector& objector) {
    // Returned by value: a caller that changes the result does not change the object's stored
    // bonuses.
    return objector.statBonusHandler ? *objector.statBonusHandler : CharacterStatBonusHandler{};
}

}  // namespace fg
