/*
 * Follows a projectile from its pool through SetUp, Launch and contact to the damage, and covers
 * the effects that a hit calls up. SetUp places the shot and ties it to its shooter and an
 * optional ComboHit; Launch then turns and pushes it. Shots, impact effects and damage numbers all
 * come from pools that can answer frames later, so several tests change the world between request
 * and arrival. These set the latency first, act, and then step past it. What became of an object
 * is read from its active flag, since a spent one is switched off and kept.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/TrackEntry.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/WorldText.hpp"
#include "framework/battle/HealText.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "framework/pool/ProjectileAddressable.hpp"
#include "game/battle/ActionHolderSO.hpp"
#include "game/battle/AnimControl.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/ComboHit.hpp"
#include "game/battle/Projectile.hpp"
#include "game/battle/ProjectileLightning.hpp"
#include "game/battle/RangeNormalAttack.hpp"
#include "tests/game/battle/BattleWorld.hpp"

namespace fg::test {
namespace {

// Requests a shot and steps until the callback has delivered it, for at most 10 frames; the result
// is null if nothing came or if the object is not a Projectile. The callback writes to a local
// variable, so the load has to finish within that limit. Tests that need a high latency raise it
// after this call.
Projectile* TakeProjectile(BattleWorld& w, int id) {
    Projectile* got = nullptr;
    ProjectileAddressable::instance->Get(id,
                                         [&](PooledProjectile* p) { got = dynamic_cast<Projectile*>(p); });
    w.harness.StepUntil([&] { return got != nullptr; }, 10);
    return got;
}

GameObject* Obstacle(const char* tag, Vec2 at) {
    auto* go = GameObject::Create("Obstacle");
    if (tag) go->SetTag(tag);
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    return go;
}

// The switch below picks its scene by row number, so a row that is moved or inserted in the table
// needs the same change there.
TEST(ProjectileTest, ContactTable) {
    struct Case {
        const char* name;
        int expectedHits;
        bool projectileStaysOut;  // still flying afterwards
    };
    const std::vector<Case> cases = {
        {"own team", 0, true}, {"untagged", 0, true},   {"tagged without a creature", 0, true},
        {"enemy", 1, false},   {"dead enemy", 0, true}, {"two enemies in one step", 1, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        BattleWorld w(1000, 50);
        Creature* shooter = w.Spawn(10, false, {0, -10});
        const Vec2 spot{0, 0};
        std::vector<Creature*> hittable;
        switch (i) {
            case 0:
                w.Spawn(0, false, spot);
                break;
            case 1:
                Obstacle(nullptr, spot);
                break;
            case 2:
                Obstacle("Unit", spot);
                break;
            case 3:
                hittable.push_back(w.Spawn(0, true, spot));
                break;
            case 4: {
                Creature* dead = w.Spawn(0, true, spot);
                // The blow of 5000 against 1000 health comes before the health is noted down, so
                // only damage done by the shot can show up as a hit.
                dead->Hurt(5000, nullptr);
                hittable.push_back(dead);
                break;
            }
            case 5:
                hittable.push_back(w.Spawn(0, true, spot));
                hittable.push_back(w.Spawn(0, true, {0.3f, 0}));
                break;
        }
        std::vector<int> before;
        for (Creature* h : hittable) before.push_back(h->currentHp);
        Projectile* shot = TakeProjectile(w, 0);
        ASSERT_TRUE(shot);
        // The shot is never launched: it is placed so that it already overlaps whatever stands at
        // the spot, and the steps that follow let physics report the contact.
        shot->SetUp({0, 0.1f}, shooter, std::make_shared<const ComboHit>());
        w.Step(3);
        int hits = 0;
        // Counts creatures whose health changed. In the last row both enemies touch the shot, and
        // a result of 1 means that the first contact used it up. The first three rows list no
        // creature, so there the shot still being out is the telling check.
        for (size_t k = 0; k < hittable.size(); ++k) hits += hittable[k]->currentHp != before[k] ? 1 : 0;
        EXPECT_EQ(hits, c.expectedHits);
        EXPECT_EQ(shot->gameObject().activeSelf(), c.projectileStaysOut);
    }
}

TEST(ProjectileTest, LaunchPushesOnceAtTheConfiguredSpeedAndNothingSteersIt) {
    BattleWorld w;
    Creature* shooter = w.Spawn(10, false, {0, -10});
    Projectile* shot = TakeProjectile(w, 0);
    shot->SetUp({0, 0}, shooter, nullptr);
    shot->Launch({1, 0});
    w.Step();
    // The mass is one step long, so the push of 8 leaves it at 8 units per second.
    EXPECT_NEAR(shot->rb->velocity().x, 8.0f, 1e-3);
    // A second push would bring the speed to 16, and drag would lower it. The unchanged height
    // also rules out gravity.
    w.Step(20);
    EXPECT_NEAR(shot->rb->velocity().x, 8.0f, 1e-3);
    EXPECT_NEAR(shot->transform().position().y, 0.0f, 1e-4);
}

TEST(ProjectileTest, LightningFacesItsDirectionBeforeThePush) {
    BattleWorld w;
    Creature* shooter = w.Spawn(12, false, {0, -10});
    Projectile* shot = TakeProjectile(w, 2);
    ASSERT_NE(dynamic_cast<ProjectileLightning*>(shot), nullptr);
    shot->SetUp({0, 0}, shooter, nullptr);
    shot->Launch({0, 1});
    // Read without a step in between, so Launch itself must set the angle: up is 90 degrees, left
    // is 180. The second launch starts from 90, which shows that the angle is set and not added,
    // as adding would give 270.
    EXPECT_NEAR(shot->transform().rotation(), 90.0f, 1e-3);
    shot->Launch({-1, 0});
    EXPECT_NEAR(shot->transform().rotation(), 180.0f, 1e-3);
}

TEST(ProjectileTest, AShotFromADeadOwnerStillDealsTheOwnersDamage) {
    BattleWorld w(1000, 40);
    Creature* shooter = w.Spawn(10, false, {0, -10});
    Creature* foe = w.Spawn(0, true, {0, 0});
    Projectile* shot = TakeProjectile(w, 0);
    shot->SetUp({0, -3}, shooter, nullptr);
    shot->Launch({0, 1});
    // The shooter dies with the shot already in the air. The damage of 40 must still arrive,
    // leaving 1000 - 40 = 960.
    shooter->Hurt(5000, nullptr);
    ASSERT_TRUE(w.harness.StepUntil([&] { return foe->currentHp < 1000; }, 100));
    EXPECT_EQ(foe->currentHp, 960);
}

TEST(ProjectileTest, AShotThatArrivesTooLateGoesStraightBack) {
    struct Case {
        const char* name;
        // Runs after the shot has been requested and before the pool delivers it.
        std::function<void(BattleWorld&, Creature* shooter)> meanwhile;
    };
    const std::vector<Case> cases = {
        {"the match was cleared", [](BattleWorld& w, Creature*) { w.game->Clear(); }},
        {"the shooter died", [](BattleWorld&, Creature* s) { s->Hurt(100000, nullptr); }},
        {"the shooter left play", [](BattleWorld&, Creature* s) { s->Deactive(); }},
        {"the shooter has no target", [](BattleWorld&, Creature* s) { s->target.Reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld w(1000, 40);
        Assets::SetLatencyFrames(3);
        Creature* shooter = w.Spawn(10, false, {0, 0});
        Creature* foe = w.Spawn(0, true, {0, 4});
        shooter->target = foe;
        auto* action = dynamic_cast<RangeNormalAttack*>(shooter->actionHolder->actionList[0].get());
        action->creature = shooter;
        auto entry = shooter->anim->Anim("Idle", true, 0);
        // Raises the attack event by hand instead of waiting for an animation to reach it. No
        // fight has been started, so the target and the action's creature are filled in above
        // first.
        action->AnimationState_AttackEvent(*entry, SkeletonEvent{"attack_event", 1, 0});
        c.meanwhile(w, shooter);
        w.Step(6);
        auto& shots = ProjectileAddressable::instance->stack[0];
        // One pooled shot proves that it was requested, did arrive and was given back. Without
        // this check, an attack that never asked for a shot would pass too.
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_FALSE(shots[0]->gameObject().activeSelf());
        EXPECT_EQ(foe->currentHp, 1000);
    }
}

TEST(ProjectileTest, ANumberForAClearedMatchIsNotShown) {
    BattleWorld w;
    Assets::SetLatencyFrames(3);
    Creature* foe = w.Spawn(0, true, {0, 4});
    foe->Hurt(10, nullptr);
    w.game->Clear();
    w.Step(6);
    // The list of this pool also holds numbers that are on show, so being listed says nothing; the
    // active flag decides.
    for (auto& ref : EffectAddressable::Instance->stack[0]) EXPECT_FALSE(ref->gameObject().activeSelf());
}

// The impact effect of a hit comes from its pool a few frames later; a player who went home
// meanwhile sees none, while the same hit in a current match shows one.
TEST(ProjectileTest, AnImpactForAClearedMatchIsNotShown) {
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "current");
        BattleWorld w(1000, 50);
        Creature* shooter = w.Spawn(10, false, {0, -10});
        Creature* foe = w.Spawn(0, true, {0, 0});
        Projectile* shot = TakeProjectile(w, 0);
        ASSERT_TRUE(shot);
        Assets::SetLatencyFrames(3);
        shot->SetUp({0, 0.1f}, shooter, std::make_shared<const ComboHit>());
        // Calling OnHit directly fixes the frame of the hit, so the match can be cleared before
        // the effect arrives. The latency was raised after the shot was taken, so it delays the
        // effect alone.
        shot->OnHit(*foe->gameObject().GetComponent<Collider2D>());
        if (cleared) w.game->Clear();
        w.Step(8);
        int shown = 0;
        auto& impacts = EffectAddressable::Instance->stack[static_cast<size_t>(shot->idImpactFx)];
        for (auto& ref : impacts)
            if (ref && ref->gameObject().activeSelf()) ++shown;
        EXPECT_EQ(shown, cleared ? 0 : 1);
    }
}

TEST(ProjectileTest, ADamageNumberTakesItsColourAtTheHit) {
    BattleWorld w;
    Assets::SetLatencyFrames(2);
    Creature* foe = w.Spawn(0, true, {0, 0});
    const Color atHit = w.enemy->healTextColor;
    foe->Hurt(10, nullptr);
    // The number is still 2 frames away when the team's colour changes. One that read the colour
    // on arrival would come out in the new one.
    w.enemy->healTextColor = Color::Rgb(1, 2, 3);
    w.Step(4);
    auto* number = dynamic_cast<HealText*>(EffectAddressable::Instance->stack[0].at(0).Get());
    ASSERT_TRUE(number && number->gameObject().activeSelf());
    // Only red, green and blue are compared; alpha is replaced by 1, so a number that is already
    // fading still matches.
    EXPECT_EQ((Color{number->text->color.r, number->text->color.g, number->text->color.b, 1}), atHit);
    EXPECT_EQ(number->text->text, "10");
}

TEST(ProjectileTest, EveryShotHitsAStandingEnemyWhetherTheShotIsNewOrReused) {
    BattleWorld w(100000, 10);
    std::vector<Creature*> shooters;
    for (int i = 0; i < 4; ++i)
        shooters.push_back(w.Spawn(10, false, {-3.0f + 2.0f * static_cast<float>(i), -3}));
    Creature* foe = w.Spawn(0, true, {0, 5});
    int hits = 0;
    for (Creature* s : shooters)
        CharacterExtension::GetAttackHandler(*s).onAttack.ConnectForever([&] { ++hits; });
    w.StartFight();
    for (int i = 0; i < 600; ++i) {
        foe->isCC = true;  // it stands still and never strikes back
        w.Step();
    }
    int flying = 0;
    // A shot that missed would stay active under the pool, and such shots would pile up past the
    // limit of 4 over the 600 steps.
    for (Transform* c : ProjectileAddressable::instance->transform().Children())
        if (c->gameObject().activeSelf()) ++flying;
    EXPECT_GE(hits, 12);   // three rounds at least: most shots are reused ones
    EXPECT_LE(flying, 4);  // only the last round may still be on its way
    // Ties each reported hit to exactly one loss of 10 health: 12 hits must leave 99880.
    EXPECT_EQ(foe->currentHp, 100000 - 10 * hits);
}

}  // namespace
}  // namespace fg::test
