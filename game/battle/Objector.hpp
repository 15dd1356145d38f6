#pragma once
// The base of every battle object: hit points, the dead and crowd-controlled flags, the target,
// the stats row, the attack actions and the per-unit hit and effect handlers. Taking damage
// lowers the hit points (never below 0), tells the listeners of `onUpdateHp` (the health bar)
// and shows the hit; what showing and dying mean is the concrete unit's.
//
// It is what the battle-unit pool hands out (through PooledCreature, which carries the key).
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Vec.hpp"
#include "framework/battle/HealthBarTarget.hpp"
#include "framework/pool/PooledCreature.hpp"

namespace fg {

class ActionHolderSO;
class CharacterAttackHandler;
class CharacterEffectHandler;
struct CharacterStatBonusHandler;
class GameObject;
class Objector;
class Transform;
struct ObjectStat;

using OnUpdateHp = Signal<void(Objector*)>;

class Objector : public PooledCreature, public HealthBarTarget {
public:
    bool isDead = false;
    /// Set while a stun runs; the object does not think then.
    bool isCC = false;
    Transform* trans = nullptr;
    /// The stats row of the unit kind, shared with the design data; none before set-up.
    const ObjectStat* stat = nullptr;
    /// The template's holder until set-up replaces it by this unit's own copy.
    std::shared_ptr<ActionHolderSO> actionHolder;
    /// Found or added on first use (CharacterExtension); components of this object.
    CharacterAttackHandler* attackHandler = nullptr;
    CharacterEffectHandler* effectHandler = nullptr;
    /// A slot nothing fills.
    CharacterStatBonusHandler* statBonusHandler = nullptr;
    /// Raised after every change of `currentHp`.
    OnUpdateHp onUpdateHp;
    int currentHp = 0;
    Ref<Objector> target;

    /// Full hit points from the stats row. Nothing calls it.
    virtual void SetUp();
    /// Nothing; nothing calls it.
    virtual void SetUp(int id);
    /// Takes `atk` damage from `source` (the attacker's object); a dead object ignores it.
    virtual void Hurt(int atk, GameObject* source);
    /// Dies when out of hit points and shows the damage number.
    virtual void VisualHit(int finalDmg, Transform* hitTrans, bool isCrit);
    virtual void Dead();
    virtual void OnDead();
    virtual void Active();
    virtual void Deactive();

    /// `stat.hp`; 0 before set-up.
    int GetMaxHealth() const override;

    // The health bar's view.
    int CurrentHp() const override { return currentHp; }
    bool IsDead() const override { return isDead; }
    Transform& BarParent() override;
    Component& TargetComponent() override;
    void ClearHpListeners() override { onUpdateHp.DisconnectAll(); }
    void ListenHp(std::function<void(HealthBarTarget&)> listener) override;

protected:
    /// Shows the damage number `finalDmg` at `height` above the object, in `color` when given.
    void ShowDamageNumber(int finalDmg, bool isCrit, float height, const Color* color);
};

}  // namespace fg
