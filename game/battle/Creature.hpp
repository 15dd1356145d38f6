#pragma once
// One fighting unit of either team, handed out by the battle-unit pool. Its team registers it,
// then SetUp prepares it for the battle (flags, effects, target, skin, stats, its own copy of
// the attack actions, a health bar, full hit points, speed, collider, place) and shows it.
// While the match runs it thinks every frame: it keeps its target while that lives, otherwise
// picks the nearest living enemy, walks to it and attacks once within its shortest range.
// At zero hit points it stops, plays "Die" and turns its collider off; when "Die" completes it
// tells its team (`actionOnDead`) and goes back to the pool, staying listed in its team.
#include <memory>

#include "engine/core/Signal.hpp"
#include "engine/core/Vec.hpp"
#include "game/battle/Objector.hpp"

namespace fg {

class AnimControl;
class Collider2D;
class Creature;
class HealthBar;
class Movement;
class TeamController;

using ActionOnDead = Signal<void(Creature*)>;

class Creature : public Objector {
public:
    // `id` (the unit kind index) comes from PooledCreature: the pool stamps it.
    Ref<TeamController> teamController;
    /// Where a melee hit shows and a projectile starts (template value).
    Transform* attackTrans = nullptr;
    AnimControl* anim = nullptr;
    Movement* movement = nullptr;
    Ref<HealthBar> hb;
    /// Raised once the death animation has completed.
    ActionOnDead actionOnDead;
    float distanceToTarget = 0;
    /// How far the top of the figure stands above the creature's origin, in its own units
    /// (template value, read from the kind's picture).
    float headHeight = 0;

    /// Prepares the pooled creature for a battle under `parent` at `localPosition` (x and y).
    /// Register it with its team first: the bar takes that team's colour. Set the local scale
    /// before (the facing keeps its x).
    void SetUp(Transform* parent, Vec3 localPosition, bool isEnemy);
    using Objector::SetUp;

    void VisualHit(int finalDmg, Transform* hitTrans, bool isCrit) override;
    void Dead() override;
    void OnDead() override;
    /// Out of play and back to the pool; nothing when the object is not active.
    void Deactive() override;
    virtual void ActionToTarget();
    /// Shows the health bar; the team calls it when the fight starts.
    virtual void Fight();

    /// Picks the nearest living member of the opposing team (earliest of equal distances).
    void GetNearestTarget();
    /// Local scale (size, size, size): bosses.
    void SetSize(float size);
    /// Where the health bar hangs, in the creature's own units: just clear of the head, the
    /// gap the same for a boss as for a normal unit.
    float BarOffset() const;
    /// How far above the creature's origin, in world units, a damage number starts: just
    /// clear of the top of the bar.
    float NumberHeight() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Looked up on first use: a fresh copy is set up before it ever wakes.
    Collider2D* Collider();
    Collider2D* collider = nullptr;
    ScopedConnection dieDone;
};

}  // namespace fg
