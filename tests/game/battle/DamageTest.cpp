/*
 * Checks how much a hit takes away and what it leaves behind, from the bare arithmetic of
 * DamageCalculator to whole hits between spawned creatures. Melee and projectile hits go through
 * the attack handler and skill hits through the player's controller; the effects they bring are
 * then read from the target's effect handler. Numbers on show are read only after a couple of
 * steps, while lost hit points can be read at once.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/WorldText.hpp"
#include "framework/battle/HealText.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/ComboHit.hpp"
#include "game/battle/DamageCalculator.hpp"
#include "game/battle/Movement.hpp"
#include "tests/game/battle/BattleWorld.hpp"

namespace fg::test {
namespace {

// The cast gives null for an empty entry as well as for another kind of effect, so both are
// skipped.
std::vector<std::string> ShownTexts() {
    std::vector<std::string> out;
    for (auto& ref : EffectAddressable::Instance->stack[0])
        if (auto* n = dynamic_cast<HealText*>(ref.Get()); n && n->gameObject().activeSelf())
            out.push_back(n->text->text);
    return out;
}

// Far from the percents in the table, where -50 is a real case, so that a negative percent is not
// mistaken for a missing record.
constexpr int kNoRecord = -100000;

struct HitCase {
    const char* name;
    int atk;
    int percent;  // kNoRecord: no hit record
    int bonus;
    bool fire;
    int fireResistance;
    bool ranged;
    int expectedLoss;
    bool numberShown;
    int hp = 500000;  // the foe's hit points before the hit
};

TEST(DamageTest, HitTable) {
    const int maxInt = std::numeric_limits<int>::max();
    const std::vector<HitCase> cases = {
        {"150 % of 25 truncates to 37", 25, 150, 0, false, 0, false, 37, true},
        {"fire against resistance 30", 25, 150, 0, true, 30, false, 25, true},
        {"no hit record deals 100 %", 40, kNoRecord, 0, false, 0, false, 40, true},
        {"a 0 % melee hit shows nothing", 40, 0, 0, false, 0, false, 0, false},
        {"a 0 % projectile hit still shows 0", 40, 0, 0, false, 0, true, 0, true},
        {"the bonus adds to the percent", 10, 100, 50, false, 0, false, 15, true},
        {"a huge attack saturates", maxInt, 1000, 0, false, 0, false, maxInt, true, maxInt},
        {"a negative percent never heals", 40, -50, 0, false, 0, false, 0, true},
        {"a negative projectile percent never heals", 40, -50, 0, false, 0, true, 0, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld w(1000000, c.atk);
        // Set before the foe is spawned, and only for kind 1. The attacker is of kind 0 and keeps
        // its resistance of 0.
        w.Stats()[1].fireResistance = c.fireResistance;
        Creature* me = w.Spawn(0, false, {0, 0});
        Creature* foe = w.Spawn(1, true, {0, 3});
        // Written straight to the field, past the maximum of 1000000, because the saturating row
        // needs a foe with the largest int as its hit points. That hit takes it exactly to 0.
        foe->currentHp = c.hp;
        ComboHit hit(c.percent, {}, 0);
        const ComboHit* record = c.percent == kNoRecord ? nullptr : &hit;
        auto& handler = CharacterExtension::GetAttackHandler(*me);
        if (c.ranged)
            handler.AttackRange(foe, &me->transform(), record, c.bonus);
        else
            handler.Attack(foe, &me->gameObject(), record, TypeAttack::normal,
                           c.fire ? AttackElement::fire : AttackElement::none, c.bonus);
        EXPECT_EQ(c.hp - foe->currentHp, c.expectedLoss);
        w.Step(2);
        EXPECT_EQ(ShownTexts().size(), c.numberShown ? 1u : 0u);
        if (c.numberShown && !ShownTexts().empty()) {
            EXPECT_EQ(ShownTexts()[0], std::to_string(c.expectedLoss));
        }
    }
}

TEST(DamageTest, SaturationAndTruncation) {
    // 25 * 150 / 100 is 37.5, cut to 37.
    EXPECT_EQ(DamageCalculator::Percent(25, 150), 37);
    EXPECT_EQ(DamageCalculator::Percent(std::numeric_limits<int>::max(), 300),
              std::numeric_limits<int>::max());
    // Resistance 30 leaves 70 % of 37, which is 25.9 and is cut to 25.
    EXPECT_EQ(DamageCalculator::FinalDmg(37, 30, nullptr), 25);
    // Starts as true so that the check below proves a plain hit resets the flag.
    bool crit = true;
    EXPECT_EQ(DamageCalculator::NormalAttack(50, 0, 0, crit), 50);
    EXPECT_FALSE(crit);
    // A chance of 100 makes the critical hit certain, and 150 % of 50 is 75.
    EXPECT_EQ(DamageCalculator::NormalAttack(50, 100, 150, crit), 75);
    EXPECT_TRUE(crit);
}

TEST(DamageTest, MeleeEffectsAreListedOnceAndAZeroHitStillListsThem) {
    BattleWorld w;
    Creature* me = w.Spawn(0, false, {0, 0});
    Creature* foe = w.Spawn(0, true, {0, 1});
    ComboHit stun(0, {GameStatusEffect(BattleEffectType::Stun, 2, 0, 0)}, 0);
    auto& handler = CharacterExtension::GetAttackHandler(*me);
    handler.Attack(foe, &me->gameObject(), &stun, TypeAttack::normal, AttackElement::none, 0);
    // The repeat must not add a second entry of the same stun.
    handler.Attack(foe, &me->gameObject(), &stun, TypeAttack::normal, AttackElement::none, 0);
    auto& effects = CharacterExtension::GetEffectHandler(*foe);
    EXPECT_EQ(effects.battleEffects.Count(), 1);
    EXPECT_FALSE(foe->isCC);  // the melee form lists a stun, it does not start one
    EXPECT_EQ(foe->currentHp, 100);
}

TEST(DamageTest, SkillHitIsFlatAndStunsAtOnce) {
    BattleWorld w(300, 999);
    Creature* foe = w.Spawn(0, true, {0, 0});
    ComboHit skill(120, {GameStatusEffect(BattleEffectType::Stun, 2, 0, 0)}, 0);
    w.player->Attack(foe, &skill);
    // 300 - 120 = 180: the record's 120 is taken as plain damage, and the attack of 999 plays no
    // part.
    EXPECT_EQ(foe->currentHp, 180);
    EXPECT_TRUE(foe->isCC);
    w.harness.StepSeconds(1.9);
    EXPECT_TRUE(foe->isCC);
    w.harness.StepSeconds(0.2);
    EXPECT_FALSE(foe->isCC);
}

TEST(DamageTest, TheShortestRemainingStunEndsTheCrowdControl) {
    BattleWorld w;
    Creature* foe = w.Spawn(0, true, {0, 0});
    auto& effects = CharacterExtension::GetEffectHandler(*foe);
    effects.ApplyStun(2);
    w.harness.StepSeconds(1.5);
    effects.ApplyStun(1);
    // The first stun runs to 2.0 s and the second to 2.5 s. At 2.05 s the second would still have
    // 0.45 s left, yet the unit is free: whichever wait ends first clears the flag for all of
    // them.
    w.harness.StepSeconds(0.55);  // time 2.05: the first stun's wait has ended
    EXPECT_FALSE(foe->isCC);
    effects.ApplyStun(0.1f);
    EXPECT_TRUE(foe->isCC);
    w.harness.StepSeconds(0.2);
    EXPECT_FALSE(foe->isCC);
}

TEST(DamageTest, EffectDurationsTickEveryQuarterSecondAndStopAtTheirFirstNegativeValue) {
    BattleWorld w;
    Creature* foe = w.Spawn(0, true, {0, 0});
    auto& effects = CharacterExtension::GetEffectHandler(*foe);
    // Fixes the phase of the ticks, so that the first one falls on the first step and the counts
    // below hold.
    effects.timer = 0;
    effects.ApplyEffect(BattleEffectType::Burn, 1, nullptr);
    // With a 0.02 s step a tick comes every 14 steps (the first at once).
    w.Step(1 + 14 * 3);
    EXPECT_FLOAT_EQ(effects.battleEffects.Get(0).duration, 0.0f);
    w.Step(14);
    EXPECT_FLOAT_EQ(effects.battleEffects.Get(0).duration, -0.25f);
    w.Step(14 * 3);
    EXPECT_FLOAT_EQ(effects.battleEffects.Get(0).duration, -0.25f);
    int ended = 0;
    effects.ApplyEffect(BattleEffectType::Slow, 1, [&] { ++ended; });
    // Clear runs the end callback of the unfinished Slow once, and also copes with the Burn, which
    // was given none.
    effects.Clear();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(effects.battleEffects.Count(), 0);
}

}  // namespace
}  // namespace fg::test
