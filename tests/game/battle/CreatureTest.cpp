/*
 * Drives single creatures through small battles and checks what they do frame by frame: picking a
 * target, walking, attacking, being stunned, dying, posing at the end and being reused by the
 * pool. Each test builds a BattleWorld, spawns units at chosen places and mostly calls StartFight
 * before it steps, since units do not think until the match runs. ShownNumbers and Clip read the
 * visible side of the state, the damage numbers on show and the playing animation, while the rest
 * is read from the creature's own fields.
 */
#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/TrackEntry.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/battle/HealText.hpp"
#include "framework/battle/HealthBar.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "game/battle/ActionHolderSO.hpp"
#include "game/battle/AnimControl.hpp"
#include "game/battle/CharacterEffectHandler.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/Movement.hpp"
#include "tests/game/battle/BattleWorld.hpp"

namespace fg::test {
namespace {

// Counts the active entries of the effect pool's list 0. Inactive ones can sit in the same list,
// so its size alone would not do. A pool without lists gives 0, which lets a test take a count
// before any hit.
int ShownNumbers() {
    int n = 0;
    auto& pool = *EffectAddressable::Instance;
    if (pool.stack.empty()) return 0;
    for (auto& ref : pool.stack[0])
        if (ref && ref->gameObject().activeSelf()) ++n;
    return n;
}

/// The clip the unit's skeleton plays.
std::string Clip(Creature* c) {
    // Track 0 can be empty, for which the empty string stands, so a comparison with a clip name
    // fails instead of dereferencing null.
    auto entry = c->anim->anim->state().GetCurrent(0);
    return entry ? entry->Animation().name : "";
}

TEST(CreatureTest, TargetSearchTable) {
    struct Case {
        const char* name;
        std::vector<Vec2> enemies;
        int expected;  // index into enemies, -1 for none
    };
    // Each row runs in its own world with the searcher at the origin. A distance has to be
    // strictly below 100000 to win, so the unit at 99999 is taken and the one at exactly 100000 is
    // not. On a tie the first in the list stays, as index 0 shows for three enemies all 3 away.
    const std::vector<Case> cases = {
        {"nearest wins", {{5, 0}, {3, 0}, {4, 0}}, 1},
        {"equal distances: the earliest listed", {{0, 3}, {3, 0}, {0, -3}}, 0},
        {"at 100000 or farther: never", {{100000, 0}, {0, 200000}}, -1},
        {"a far one is skipped for a nearer", {{100000, 0}, {99999, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld w;
        Creature* me = w.Spawn(0, false, {0, 0});
        std::vector<Creature*> foes;
        for (Vec2 p : c.enemies) foes.push_back(w.Spawn(0, true, p));
        // Called directly, with no fight started, so that only the search itself is tested.
        me->GetNearestTarget();
        if (c.expected < 0) {
            EXPECT_FALSE(me->target);
            EXPECT_EQ(me->distanceToTarget, 100000.0f);
        } else {
            EXPECT_EQ(me->target.Get(), foes[static_cast<size_t>(c.expected)]);
        }
    }
}

TEST(CreatureTest, KeepsItsTargetWhileItLivesAndTakesTheNearestTheFrameAfterItDies) {
    BattleWorld w;
    Creature* me = w.Spawn(0, false, {0, 0});
    Creature* first = w.Spawn(0, true, {0, 6});
    Creature* second = w.Spawn(0, true, {0, 9});
    w.StartFight();
    w.Step();
    ASSERT_EQ(me->target.Get(), first);
    // The second enemy moves from 9 away to 2 away, well inside the first one's 6 at most. A unit
    // that searched anew each frame would switch to it within the three steps below.
    second->transform().SetLocalPosition({0, 2, 0});  // now nearer
    w.Step(3);
    EXPECT_EQ(me->target.Get(), first);
    first->Hurt(1000, nullptr);
    // Hurt does not touch the attacker's target. The dead unit stays there until the next step, so
    // code that reads a target in between has to expect a dead one.
    EXPECT_EQ(me->target.Get(), first);  // dead, not yet replaced
    w.Step();
    EXPECT_EQ(me->target.Get(), second);
}

TEST(CreatureTest, ALethalHitUpdatesTheBarFirstThenDiesAndReportsOnceWhenDieCompletes) {
    BattleWorld w(20);
    Creature* me = w.Spawn(4, false, {0, 0});
    Creature* foe = w.Spawn(4, true, {0, 8});
    w.StartFight();
    // Keep the bar's own pointer: the death clears foe->hb, and the test still has to look at the
    // bar afterwards.
    HealthBar* bar = foe->hb.Get();
    ASSERT_TRUE(bar);
    // Both start at values that the checks below reject, so the test also fails if the callback
    // never runs.
    bool deadWhenBarSaw = true;
    float widthSeen = -1;
    foe->onUpdateHp.ConnectForever([&](Objector* o) {
        deadWhenBarSaw = o->isDead;
        widthSeen = bar->healthImg->size().x;
    });
    int reports = 0;
    foe->actionOnDead.ConnectForever([&](Creature*) { ++reports; });
    const int shownBefore = ShownNumbers();
    // 30 damage against 20 hit points leaves 0, not -10. No step lies between the hit and the next
    // checks, so the bar's update, the death flag, the disabled collider and the bar's return all
    // happen inside Hurt. The damage number is different: it is looked for two steps later.
    foe->Hurt(30, &me->gameObject());
    EXPECT_FALSE(deadWhenBarSaw);
    EXPECT_EQ(widthSeen, 0.0f);
    EXPECT_EQ(foe->currentHp, 0);
    EXPECT_TRUE(foe->isDead);
    EXPECT_FALSE(foe->gameObject().GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(foe->hb);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    w.Step(2);
    EXPECT_EQ(ShownNumbers(), shownBefore + 1);
    // A hit on a dying creature changes nothing and shows nothing.
    foe->Hurt(5, &me->gameObject());
    w.Step(2);
    EXPECT_EQ(ShownNumbers(), shownBefore + 1);
    EXPECT_EQ(reports, 0);
    w.harness.StepSeconds(1.0);  // "Die" lasts 0.9 s
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(foe->gameObject().activeSelf());
    // The list is indexed by kind. Both units are of kind 4, but only the dead one has come back,
    // hence one entry.
    EXPECT_EQ(UnitAddressable::instance->stack[4].size(), 1u);
    EXPECT_EQ(w.enemy->armyLists.size(), 1u);  // dead units stay listed
    // Another second shows that the end of "Die" is handled once. A second report or a second
    // return to the pool would let the same creature be handed out twice.
    w.harness.StepSeconds(1.0);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(UnitAddressable::instance->stack[4].size(), 1u);
}

TEST(CreatureTest, AUnitWithoutDieOrAttackClipsStillAttacksEndsItsAttackAndDies) {
    BattleWorld w(100, 10);
    Creature* me = w.Spawn(0, false, {0, 0});
    Creature* foe = w.Spawn(0, true, {0, 1});
    // Both units get a skeleton without a single clip. They stand 1 apart, close enough for an
    // attack to begin within the first three steps.
    for (Creature* c : {me, foe}) {
        auto bare = std::make_shared<SkeletonData>();
        bare->name = "bare";
        c->anim->anim->skeletonData = bare;
        c->anim->anim->Initialize(true);
    }
    w.StartFight();
    w.Step(3);
    // The empty attack clip completes at once; its action still ends and its cooldown starts.
    EXPECT_FALSE(me->actionHolder->isActivating);
    EXPECT_GT(me->actionHolder->actionList[0]->timerCoolDown, 0.0f);
    int reports = 0;
    foe->actionOnDead.ConnectForever([&](Creature*) { ++reports; });
    foe->Hurt(1000, nullptr);
    // With no "Die" clip to wait for, two steps are enough for the report and the return to the
    // pool, where a normal unit needs 0.9 s.
    w.Step(2);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(foe->gameObject().activeSelf());
}

TEST(CreatureTest, FacingTurnsOnlyWhenTheHorizontalDirectionChangesSign) {
    BattleWorld w;
    Creature* unit = w.Spawn(0, false, {0, 0});
    unit->movement->Look({-1, 0});
    // The z scale of 0 comes from Spawn, and turning leaves it alone. Only the sign of x carries
    // the facing.
    EXPECT_EQ(unit->transform().localScale(), (Vec3{-1, 1, 0}));
    unit->movement->Look({-0.5f, 0.5f});
    EXPECT_EQ(unit->transform().localScale(), (Vec3{-1, 1, 0}));
    unit->movement->Look({0, 1});  // straight up faces right
    EXPECT_EQ(unit->transform().localScale(), (Vec3{1, 1, 0}));

    Creature* boss = w.Spawn(1, true, {0, 5}, 2);
    boss->movement->Look({-1, 0});
    // Turning keeps the size: a unit of size 2 goes to -2, not to -1.
    EXPECT_EQ(boss->transform().localScale(), (Vec3{-2, 2, 0}));
}

TEST(CreatureTest, WalksTowardsItsTargetAndStopsWithinItsShortestRange) {
    BattleWorld w;
    Creature* me = w.Spawn(0, false, {0, 0});
    Creature* foe = w.Spawn(0, true, {0, 5});
    w.StartFight();
    w.Step();
    Rigidbody2D* rb = me->movement->rb;
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-5);  // the config's speed, straight at the target
    EXPECT_TRUE(me->anim->isRunning);
    // 200 steps are 4 s, in which a unit at speed 2 could walk 8 units, more than the 5 that
    // separate the two at the start.
    ASSERT_TRUE(w.harness.StepUntil([&] { return me->actionHolder->isActivating; }, 200));
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    EXPECT_LT(me->distanceToTarget, me->actionHolder->minRangeTarget);
    (void)foe;
}

TEST(CreatureTest, ThinksOnlyWhileTheMatchRuns) {
    BattleWorld w;
    Creature* me = w.Spawn(0, false, {0, 0});
    w.Spawn(0, true, {0, 5});
    // StartFight is left out on purpose here: an enemy is in place, yet stepping alone must give
    // neither a target nor a velocity.
    w.Step(3);
    EXPECT_FALSE(me->target);
    EXPECT_EQ(me->movement->rb->velocity(), (Vec2{0, 0}));
}

TEST(CreatureTest, WithNoEnemyLeftAWalkingUnitKeepsItsVelocity) {
    BattleWorld w;
    Creature* me = w.Spawn(0, false, {0, 0});
    Creature* foe = w.Spawn(0, true, {3, 8});
    w.StartFight();
    w.Step(2);
    const Vec2 walking = me->movement->rb->velocity();
    // Makes sure the unit really walks, so that the comparison after the enemy's death cannot pass
    // as zero against zero.
    ASSERT_GT(walking.Length(), 1.0f);
    foe->Hurt(1000, nullptr);
    w.Step(20);  // "Die" still plays: the match runs, nobody is left to fight
    EXPECT_TRUE(w.game->isPlaying);
    EXPECT_FALSE(me->target);
    EXPECT_EQ(me->movement->rb->velocity(), walking);
    EXPECT_FALSE(me->actionHolder->isActivating);
}

TEST(CreatureTest, AStunnedUnitStopsStandsIdleAndThinksOfNothingUntilTheStunEnds) {
    BattleWorld w;
    Creature* me = w.Spawn(0, false, {0, 0});
    w.Spawn(0, true, {0, 9});
    w.StartFight();
    w.Step(2);
    Rigidbody2D* rb = me->movement->rb;
    ASSERT_GT(rb->velocity().Length(), 1.0f);
    ASSERT_EQ(Clip(me), "Move");
    CharacterExtension::GetEffectHandler(*me).ApplyStun(1);
    // Checked without a step in between: ApplyStun itself stops the body and changes the clip,
    // rather than leaving it to the next frame.
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    EXPECT_EQ(Clip(me), "Idle");
    const Vec3 at = me->transform().position();
    // Looks at every frame, because a single frame of walking or of the wrong clip would not show
    // at the end.
    for (int i = 0; i < 45; ++i) {  // 0.9 s
        w.Step();
        ASSERT_EQ(rb->velocity(), (Vec2{0, 0})) << "frame " << i;
        ASSERT_EQ(Clip(me), "Idle") << "frame " << i;
    }
    EXPECT_EQ(me->transform().position(), at);
    // 0.9 s and 0.2 s make 1.1 s, just past the stun of 1 s, and the unit walks again without a
    // new order.
    w.harness.StepSeconds(0.2);
    EXPECT_GT(rb->velocity().Length(), 1.0f);
    EXPECT_EQ(Clip(me), "Move");
}

TEST(CreatureTest, AfterAnAttackTheUnitStandsIdleThroughItsCooldown) {
    // 1000 hit points against an attack of 1 keep both units alive through all the seconds this
    // test needs.
    BattleWorld w(1000, 1);
    Creature* me = w.Spawn(0, false, {0, 0});
    w.Spawn(0, true, {0, 1});  // within reach from the start
    ActionSO* attack = me->actionHolder->actionList.at(0).get();
    attack->coolDownTime = 2.0f;
    w.StartFight();
    ASSERT_TRUE(w.harness.StepUntil([&] { return attack->isActivating; }, 50));
    // rfind with position 0 is a prefix test, so any clip whose name begins with "Attack_0" will
    // do.
    EXPECT_EQ(Clip(me).rfind("Attack_0", 0), 0u) << Clip(me);
    ASSERT_TRUE(w.harness.StepUntil([&] { return !attack->isActivating; }, 200));
    w.Step(2);
    EXPECT_EQ(Clip(me), "Idle");
    // Two steps and 1.5 s come to 1.54 s, still inside the cooldown of 2 s. The wait of up to 50
    // steps further down adds 1 s and so reaches past its end.
    w.harness.StepSeconds(1.5);
    EXPECT_EQ(Clip(me), "Idle");
    EXPECT_FALSE(attack->isActivating);
    // The cooldown over, it strikes again.
    ASSERT_TRUE(w.harness.StepUntil([&] { return attack->isActivating; }, 50));
    EXPECT_EQ(Clip(me).rfind("Attack_0", 0), 0u) << Clip(me);
}

TEST(CreatureTest, TheEndOfABattleStopsEveryUnitOfTheSideInItsVictoryPose) {
    BattleWorld w;
    Creature* a = w.Spawn(0, false, {0, 0});
    Creature* b = w.Spawn(1, false, {3, 0});
    w.Spawn(0, true, {0, 9});
    w.StartFight();
    w.Step(2);
    for (Creature* c : {a, b}) ASSERT_GT(c->movement->rb->velocity().Length(), 1.0f);
    w.game->isPlaying = false;  // as a decided match has it
    w.player->End();
    w.Step(3);
    for (Creature* c : {a, b}) {
        EXPECT_EQ(c->movement->rb->velocity(), (Vec2{0, 0}));
        EXPECT_EQ(Clip(c), "Victory");
    }
}

TEST(CreatureTest, ACreatureHandedOutAgainAfterABattleStartsAsANewOne) {
    // One battle leaves a unit walking and burning, one stunned, and one dead with its collider
    // off; the match is cleared and the pool hands all three out again for the next level.
    BattleWorld w;
    Creature* walker = w.Spawn(0, false, {0, 0});
    Creature* victim = w.Spawn(0, false, {2, 0});
    Creature* stunned = w.Spawn(0, false, {-2, 0});
    w.Spawn(1, true, {0, 8});
    w.StartFight();
    ASSERT_TRUE(w.harness.StepUntil([&] { return walker->movement->rb->velocity().Length() > 1.0f; }, 50));
    // Burn and stun are given 5 s so that both are still running when the match is cleared.
    // Shorter ones could end by themselves and prove nothing about the cleanup.
    CharacterExtension::GetEffectHandler(*walker).ApplyEffect(BattleEffectType::Burn, 5, nullptr);
    CharacterExtension::GetEffectHandler(*stunned).ApplyStun(5);
    HealthBar* walkerBar = walker->hb.Get();
    ASSERT_TRUE(walkerBar);
    victim->Hurt(1000, nullptr);
    w.harness.StepSeconds(1.0);  // "Die" lasts 0.9 s: the victim is back in the pool
    ASSERT_FALSE(victim->gameObject().activeSelf());
    ASSERT_GT(walker->movement->rb->velocity().Length(), 1.0f);
    ASSERT_TRUE(stunned->isCC);
    w.game->Clear();
    for (Creature* c : {walker, stunned}) EXPECT_EQ(c->movement->rb->velocity(), (Vec2{0, 0})) << "back in the pool";

    // First in, first out: the victim comes back first, then the others in their team's order.
    struct Again {
        const char* what;
        Creature* expected;
        Vec2 at;
    };
    // The order matters: each row names the very creature that the next Spawn must return. The
    // victim went back during the battle, the other two only at Clear.
    const Again again[] = {
        {"the dead one", victim, {-3, 1}}, {"the walker", walker, {3, 1}}, {"the stunned one", stunned, {0, 1}}};
    std::vector<Creature*> got;
    for (const Again& a : again) got.push_back(w.Spawn(0, false, a.at));
    w.Step(30);  // no battle runs: nothing may move
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(again[i].what);
        Creature* c = got[i];
        ASSERT_EQ(c, again[i].expected);
        EXPECT_EQ(c->movement->rb->velocity(), (Vec2{0, 0}));
        EXPECT_EQ(c->transform().localPosition(), (Vec3{again[i].at.x, again[i].at.y, 0}));
        EXPECT_FALSE(c->target);
        EXPECT_FALSE(c->isDead);
        EXPECT_FALSE(c->isCC);
        EXPECT_EQ(CharacterExtension::GetEffectHandler(*c).battleEffects.Count(), 0);
        EXPECT_TRUE(c->gameObject().GetComponent<Collider2D>()->enabled());
        EXPECT_FALSE(c->actionHolder->isActivating);
        EXPECT_EQ(c->currentHp, c->GetMaxHealth());
        auto pose = c->anim->anim->state().GetCurrent(0);
        ASSERT_TRUE(pose);
        EXPECT_EQ(pose->Animation().name, "Idle");
        EXPECT_TRUE(c->anim->isIdling);
        EXPECT_FALSE(c->anim->isRunning);
        ASSERT_TRUE(c->hb);
    }
    // The walker's bar of the last battle went back: it is free, or this battle's bar of one unit.
    EXPECT_TRUE(!walkerBar->gameObject().activeSelf() || walkerBar == got[0]->hb.Get() ||
                walkerBar == got[1]->hb.Get() || walkerBar == got[2]->hb.Get());
    // Three units need three different bars. A bar returned twice could be handed to two units at
    // once.
    EXPECT_NE(got[0]->hb.Get(), got[1]->hb.Get());
    EXPECT_NE(got[1]->hb.Get(), got[2]->hb.Get());
    EXPECT_NE(got[0]->hb.Get(), got[2]->hb.Get());
    // A shot from the next battle hits the unit that died in the last one.
    got[0]->Hurt(10, nullptr);
    EXPECT_EQ(got[0]->currentHp, got[0]->GetMaxHealth() - 10);
}

}  // namespace
}  // namespace fg::test
