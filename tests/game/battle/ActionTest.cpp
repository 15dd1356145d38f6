/*
 * Covers how a unit chooses, runs and lands its attacks. A shared ActionHolderSO template is
 * copied per unit with InitNew; GetListAttackCanUse then narrows the copy's actions by distance
 * and priority, and Action starts one of them. An attack event from the animation picks the hit
 * record that deals the damage, or a projectile carries it to the target. Tests either call these
 * steps directly, in that order, or start a fight in a small BattleWorld and step it until
 * something happens. Cooldown and running state belong to the copy, so units built from one
 * template do not disturb each other.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/TrackEntry.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "framework/battle/EffectAbstract.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "framework/pool/ProjectileAddressable.hpp"
#include "game/battle/ActionHolderSO.hpp"
#include "game/battle/AnimControl.hpp"
#include "game/battle/Movement.hpp"
#include "game/battle/MeleeNormalAttack.hpp"
#include "game/battle/RangeNormalAttack.hpp"
#include "tests/game/battle/BattleWorld.hpp"

namespace fg::test {
namespace {

// Builds an action with one default hit record, so that an attack event has something to select.
// By default it has the lowest priority used here, rate 100 and no cooldown.
std::shared_ptr<ActionSO> Melee(float range, int priority = 0, float rate = 100, float cooldown = 0) {
    auto a = std::make_shared<MeleeNormalAttack>();
    a->range = range;
    a->priority = priority;
    a->rateAttack = rate;
    a->coolDownTime = cooldown;
    a->hits.push_back(std::make_shared<const ComboHit>());
    return a;
}

TEST(ActionTest, ACopyTakesTheShortestRangeAsItsStoppingDistance) {
    BattleWorld w;
    Creature* unit = w.Spawn(0, false, {0, 0});
    ActionHolderSO none;
    // With no actions to take a range from, the stopping distance falls back to 1.
    EXPECT_EQ(none.InitNew(unit)->minRangeTarget, 1.0f);
    ActionHolderSO two;
    two.actionList = {Melee(6), Melee(3)};
    auto copy = two.InitNew(unit);
    EXPECT_EQ(copy->minRangeTarget, 3.0f);
    EXPECT_EQ(copy->maxRange, 3.0f);
    EXPECT_TRUE(copy->IsWithinRange(2.9f));
    // IsWithinRange leaves out the limit itself, while GetListAttackCanUse, tested below, includes
    // it.
    EXPECT_FALSE(copy->IsWithinRange(3.0f));
    // Own copies of the actions, the same hit records.
    EXPECT_NE(copy->actionList[0], two.actionList[0]);
    // The hit records are const, so all copies can point to the same ones.
    EXPECT_EQ(copy->actionList[0]->hits[0], two.actionList[0]->hits[0]);
    // A copy of a copy behaves like a copy of the template.
    EXPECT_EQ(copy->InitNew(unit)->minRangeTarget, 3.0f);
}

TEST(ActionTest, OnlyTheHighestUsablePriorityRemainsAndTheRatePicksAnother) {
    BattleWorld w;
    Creature* unit = w.Spawn(0, false, {0, 0});
    ActionHolderSO holder;
    // At distance 2.5 the priority-3 action cannot reach, and the two of priority 2 push out the
    // one of priority 1. At distance 2.0 the priority-3 action can reach and stands alone.
    holder.actionList = {Melee(6, 1), Melee(6, 2), Melee(6, 2), Melee(2, 3)};
    auto copy = holder.InitNew(unit);
    unit->actionHolder = copy;
    const auto& usable = copy->GetListAttackCanUse(2.5f);  // the priority-3 one is out of range
    ASSERT_EQ(usable.size(), 2u);
    EXPECT_EQ(usable[0], copy->actionList[1].get());
    EXPECT_EQ(usable[1], copy->actionList[2].get());
    // A target at exactly an action's range is within it.
    ASSERT_EQ(copy->GetListAttackCanUse(2.0f).size(), 1u);
    EXPECT_EQ(copy->canActions[0], copy->actionList[3].get());
    // Each call replaces canActions, which Action chooses from, so the two priority-2 actions must
    // be brought back before the next step.
    copy->GetListAttackCanUse(2.5f);
    // rateAttack 100 on the first: it is used.
    copy->Action(unit);
    EXPECT_TRUE(copy->actionList[1]->isActivating);
    EXPECT_EQ(copy->selectedAction, copy->actionList[1].get());

    Creature* other = w.Spawn(0, false, {0, 0});
    ActionHolderSO rated;
    // Equal priority, but rates of 50 and 100: the second action is started although the first
    // comes earlier in the list.
    rated.actionList = {Melee(6, 2, 50), Melee(6, 2)};
    auto copy2 = rated.InitNew(other);
    other->actionHolder = copy2;
    copy2->GetListAttackCanUse(1);
    copy2->Action(other);
    EXPECT_TRUE(copy2->actionList[1]->isActivating);
    EXPECT_FALSE(copy2->actionList[0]->isActivating);
}

TEST(ActionTest, CooldownCountsFromTheEndAndIsPerCopy) {
    BattleWorld w;
    Creature* a = w.Spawn(0, false, {0, 0});
    Creature* b = w.Spawn(0, false, {0, 0});
    ActionHolderSO holder;
    holder.actionList = {Melee(6, 0, 100, 1.0f)};
    // Two copies of one template: starting the action on a must leave b's copy usable.
    a->actionHolder = holder.InitNew(a);
    b->actionHolder = holder.InitNew(b);
    ActionSO* act = a->actionHolder->actionList[0].get();
    ASSERT_TRUE(act->CanUse());
    a->actionHolder->GetListAttackCanUse(1);
    a->actionHolder->Action(a);
    EXPECT_FALSE(act->CanUse());  // running
    EXPECT_TRUE(b->actionHolder->actionList[0]->CanUse());
    // Stops on the very step in which the action ends, so the time read next is its end time.
    ASSERT_TRUE(w.harness.StepUntil([&] { return !act->isActivating; }, 100));
    const double end = Time::time();
    // timerCoolDown holds a point in time, not a remaining duration: the end of the action plus
    // its 1 s cooldown.
    EXPECT_FLOAT_EQ(act->timerCoolDown, static_cast<float>(end) + 1.0f);
    EXPECT_FALSE(a->actionHolder->isActivating);
    w.harness.StepUntil([&] { return Time::time() > static_cast<double>(act->timerCoolDown) - 0.1; }, 100);
    EXPECT_FALSE(act->CanUse());
    // At the very moment the cooldown ends the action still waits: usable only once the time
    // has passed it. The clock adds whole float frames, so now and then it lands on a float.
    ASSERT_TRUE(w.harness.StepUntil(
        [] { return static_cast<double>(static_cast<float>(Time::time())) == Time::time(); }, 300));
    act->timerCoolDown = static_cast<float>(Time::time());
    EXPECT_FALSE(act->CanUse());
    w.Step();
    EXPECT_TRUE(act->CanUse());
}

TEST(ActionTest, EventValueSelectsTheHitRecord) {
    struct Case {
        int value;
        int expectedLoss;  // 0: ignored
    };
    // Records of 10 %, 20 % and 30 % of attack 100.
    const std::vector<Case> cases = {{0, 10}, {1, 10}, {2, 20}, {3, 30}, {4, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A new world for each value, so the foe starts at its full 1000 health.
        BattleWorld w(1000, 100);
        Creature* me = w.Spawn(0, false, {0, 0});
        Creature* foe = w.Spawn(0, true, {0, 1});
        me->target = foe;
        MeleeNormalAttack action;
        for (int pct : {10, 20, 30})
            action.hits.push_back(std::make_shared<const ComboHit>(pct, std::vector<GameStatusEffect>{}, 0));
        action.creature = me;
        TrackEntry* entry = nullptr;
        auto e = me->anim->Anim("Idle", true, 0);
        entry = e.get();
        // The handler is called directly, so the result does not depend on when the clip would
        // fire its event.
        action.AnimationState_AttackEvent(*entry, SkeletonEvent{"attack_event", c.value, 0});
        EXPECT_EQ(1000 - foe->currentHp, c.expectedLoss);
        // Other event names deliver nothing.
        action.AnimationState_AttackEvent(*entry, SkeletonEvent{"footstep", 1, 0});
        EXPECT_EQ(1000 - foe->currentHp, c.expectedLoss);
    }
    BattleWorld w;
    Creature* me = w.Spawn(0, false, {0, 0});
    // With no hit records at all, even value 1 has nothing to select; this is logged.
    MeleeNormalAttack empty;
    empty.creature = me;
    auto e = me->anim->Anim("Idle", true, 0);
    empty.AnimationState_AttackEvent(*e, SkeletonEvent{"attack_event", 1, 0});
    EXPECT_TRUE(w.harness.log.Contains("selects no hit"));
}

TEST(ActionTest, AMeleeHitFlashesTheUnitsOwnEffectWhereItStrikes) {
    BattleWorld w(1000, 100);
    Creature* me = w.Spawn(2, false, {3, 4});
    Creature* foe = w.Spawn(0, true, {3, 5});
    me->target = foe;
    MeleeNormalAttack action;
    action.hits.push_back(std::make_shared<const ComboHit>());
    action.creature = me;
    auto entry = me->anim->Anim("Idle", true, 0);
    action.AnimationState_AttackEvent(*entry, SkeletonEvent{"attack_event", 1, 0});
    w.Step(3);
    // The effect belongs at the unit's attack point if it has one, otherwise at the unit itself.
    const Vec3 strike = me->attackTrans ? me->attackTrans->position() : me->transform().position();
    // At the origin, an effect that was never moved could pass the position check by chance.
    ASSERT_NE(strike, (Vec3{0, 0, 0}));
    // The hit effects start at template 13; each melee kind has its own.
    std::vector<std::pair<size_t, Vec3>> shown;
    const auto& stacks = EffectAddressable::Instance->stack;
    // Looks through the pool for active effects under every key from 1 up, so an extra effect or
    // one of the wrong kind fails the test too. A unit of kind 2 must show template 15.
    for (size_t key = 1; key < stacks.size(); ++key)
        for (const auto& ref : stacks[key])
            if (ref && ref->gameObject().activeSelf()) shown.emplace_back(key, ref->transform().position());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, 13u + 2u);
    EXPECT_EQ(shown[0].second, strike);
}

TEST(ActionTest, ARangedUnitTurnsToItsTargetBeforeItShoots) {
    BattleWorld w(1000, 40);
    Creature* shooter = w.Spawn(13, false, {0, 0});
    w.Spawn(0, true, {-5, 0});  // within range, behind it
    // The sign of the x scale is the facing: positive before the fight, negative once turned to
    // the target at x = -5.
    ASSERT_GT(shooter->transform().localScale().x, 0.0f);
    w.StartFight();
    // Stops as soon as the attack begins, so the unit must already have turned by then.
    ASSERT_TRUE(w.harness.StepUntil([&] { return shooter->actionHolder->isActivating; }, 50));
    EXPECT_EQ(shooter->movement->rb->velocity(), (Vec2{0, 0}));  // it never walked
    EXPECT_LT(shooter->transform().localScale().x, 0.0f);
}

TEST(ActionTest, BothAttackClipsOccur) {
    BattleWorld w;
    Creature* me = w.Spawn(0, false, {0, 0});
    Creature* foe = w.Spawn(0, true, {0, 1});
    me->target = foe;
    std::set<std::string> seen;
    ActionHolderSO holder;
    holder.actionList = {Melee(6)};
    for (int i = 0; i < 30; ++i) {
        // A fresh copy each round, because the action of the previous one is still running and
        // could not be used again. If both clips are equally likely, 30 rounds showing only one of
        // them would happen about twice in a billion runs.
        me->actionHolder = holder.InitNew(me);
        me->actionHolder->GetListAttackCanUse(1);
        me->actionHolder->Action(me);
        seen.insert(me->anim->anim->state().GetCurrent(0)->Animation().name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Attack_01", "Attack_02"}));
}

TEST(ActionTest, RangedCopyUsesTheProjectileOfItsLevelAndShootsAtItsTarget) {
    BattleWorld w(1000, 40);
    Creature* shooter = w.Spawn(13, false, {0, 0});
    Creature* foe = w.Spawn(0, true, {0, 5});
    // The unit's copy is already made when it is spawned, so the projectile id can be checked
    // before the fight starts.
    auto* action = dynamic_cast<RangeNormalAttack*>(shooter->actionHolder->actionList[0].get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->projectileID, 3);
    w.StartFight();
    // Stops at the first loss of health, so exactly one hit of attack 40 has landed: 1000 - 40 =
    // 960.
    ASSERT_TRUE(w.harness.StepUntil([&] { return foe->currentHp < 1000; }, 400));
    EXPECT_EQ(foe->currentHp, 960);
    // The pool's stacks are indexed by projectile id, and the projectile is already back in its
    // stack in the step that dealt the damage.
    EXPECT_EQ(ProjectileAddressable::instance->stack[3].size(), 1u);  // back after its hit
}

}  // namespace
}  // namespace fg::test
