// The player's skills: the value each copy writes into its hit at a match set-up, and what the
// two skills do to the listed enemies.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/io/Storage.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "game/battle/CharacterEffectHandler.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/ComboHit.hpp"
#include "game/battle/SkillHolderSO.hpp"
#include "game/battle/SkillSO.hpp"
#include "game/save/SaveManager.hpp"
#include "tests/game/battle/BattleWorld.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg::test {
namespace {

/// Opens the save database for the life of the fixture, before the battle world exists.
struct OpenStorage {
    TempDir dir;
    OpenStorage() { Storage::Open(dir.Path()); }
    ~OpenStorage() { Storage::Close(); }
};

/// The battle's part of the home scene with a save manager and two skills whose design values
/// the test sets.
class SkillWorld {
public:
    explicit SkillWorld(std::vector<float> callDown = {50, 80, 12.9f, 200},
                        std::vector<float> freeze = {1.0f, 1.5f, 2.5f}) {
        SkillData cd;
        cd.name = "CALL DOWN";
        cd.value = std::move(callDown);
        cd.cost.assign(cd.value.size(), {100, SkillUpgradeCostType::coin});
        SkillData ff;
        ff.name = "FREEZING FIELD";
        ff.mech = SkillMech::effective;
        ff.value = std::move(freeze);
        ff.cost.assign(ff.value.size(), {2, SkillUpgradeCostType::ads});
        world.data->gameConfig->skillDatas = {cd, ff};
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        world.Step();
        template_ = world.player->skillHolder;
    }

    void SetLevel(const char* name, int level) { save->userData.GetSkillSaveData(name)->level = level; }
    /// The template's record: the copies share it, so it holds what the latest copy wrote.
    ComboHit& CallDownHit() { return *template_->skills.at(0)->hit; }
    ComboHit& FreezeHit() { return *template_->skills.at(1)->hit; }

    OpenStorage storage;
    BattleWorld world{100, 10};
    SaveManager* save = nullptr;
    std::shared_ptr<SkillHolderSO> template_;
};

struct ValueCase {
    int level;
    int damage;
    float freeze;
};

TEST(SkillTest, EachSetUpWritesTheValueOfTheSavedLevelClampedToTheLastEntry) {
    // Level 0 is the first entry; 12.9 truncates to 12; past the end the last entry counts.
    const ValueCase cases[] = {{0, 50, 1.0f}, {1, 80, 1.5f}, {2, 12, 2.5f}, {3, 200, 2.5f}, {9, 200, 2.5f}};
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.level);
        SkillWorld s;
        s.SetLevel("CALL DOWN", c.level);
        s.SetLevel("FREEZING FIELD", c.level);
        s.world.player->SetUp();
        EXPECT_EQ(s.CallDownHit().damage, c.damage);
        EXPECT_FLOAT_EQ(s.FreezeHit().listEffects.at(0).duration, c.freeze);
        // The player's own copies, not the templates.
        ASSERT_NE(s.world.player->skillHolder, s.template_);
        EXPECT_NE(s.world.player->skillHolder->skills.at(0), s.template_->skills.at(0));
        EXPECT_EQ(s.world.player->skillHolder->skills.at(0)->hit, s.template_->skills.at(0)->hit);
    }
}

TEST(SkillTest, AnUpgradeTakesEffectAtTheNextSetUpOnly) {
    SkillWorld s;
    s.SetLevel("CALL DOWN", 1);
    s.world.player->SetUp();
    ASSERT_EQ(s.CallDownHit().damage, 80);
    s.SetLevel("CALL DOWN", 3);
    EXPECT_EQ(s.CallDownHit().damage, 80);
    s.world.player->SetUp();
    EXPECT_EQ(s.CallDownHit().damage, 200);
}

TEST(SkillTest, MissingRecordsCountAsLevelZeroAndTheSetUpGoesOn) {
    SkillWorld s;
    s.save->userData.skillSaveDatas.clear();
    s.FreezeHit().listEffects.clear();
    s.world.player->SetUp();
    EXPECT_EQ(s.CallDownHit().damage, 50);
    EXPECT_EQ(s.world.player->skillHolder->skills.size(), 2u);
    EXPECT_EQ(s.world.harness.log.Count(LogLevel::Warning, "no saved record of \"CALL DOWN\""), 1);
    EXPECT_EQ(s.world.harness.log.Count(LogLevel::Warning, "no status effect"), 1);

    // A design record missing too: the value is 0.
    s.world.data->gameConfig->skillDatas.clear();
    s.world.player->SetUp();
    EXPECT_EQ(s.CallDownHit().damage, 0);
    EXPECT_EQ(s.world.harness.log.Count(LogLevel::Warning, "no design record of \"CALL DOWN\""), 1);
}

TEST(SkillTest, CallDownHitsEveryListedEnemyTheDeadOneIncluded) {
    SkillWorld s;
    s.SetLevel("CALL DOWN", 0);
    s.world.player->SetUp();
    Creature* a = s.world.Spawn(0, true, {0, 3});
    Creature* b = s.world.Spawn(1, true, {1, 3});
    Creature* dead = s.world.Spawn(2, true, {2, 3});
    ASSERT_TRUE(a && b && dead);
    dead->isDead = true;
    dead->currentHp = 0;
    EffectAddressable* fx = EffectAddressable::Instance.Get();
    ASSERT_NE(fx, nullptr);
    const size_t before = fx->stack.size() > 11 ? fx->stack[11].size() : 0;

    s.world.player->Skill(0);
    // The routine waits one frame before it strikes.
    EXPECT_EQ(a->currentHp, 100);
    s.world.Step(5);
    EXPECT_EQ(a->currentHp, 50);
    EXPECT_EQ(b->currentHp, 50);
    EXPECT_EQ(dead->currentHp, 0);
    ASSERT_GT(fx->stack.size(), 11u);
    EXPECT_EQ(fx->stack[BattleTemplates::kCallDown].size() - before, 3u);
}

TEST(SkillTest, FreezingFieldFreezesEveryListedEnemyForTheLevelsDuration) {
    SkillWorld s;
    s.SetLevel("FREEZING FIELD", 2);
    s.world.player->SetUp();
    Creature* a = s.world.Spawn(0, true, {0, 3});
    ASSERT_NE(a, nullptr);
    s.world.player->Skill(1);
    // Applied inside the call.
    CharacterEffectHandler& effects = CharacterExtension::GetEffectHandler(*a);
    ASSERT_TRUE(effects.IsEffectApplied(BattleEffectType::Freeze));
    EXPECT_FLOAT_EQ(effects.battleEffects.Get(BattleEffectType::Freeze).duration, 2.5f);
    s.world.Step(3);
    ASSERT_GT(EffectAddressable::Instance->stack.size(), 12u);
    EXPECT_EQ(EffectAddressable::Instance->stack[BattleTemplates::kFreezingField].size(), 1u);
}

TEST(SkillTest, AnUnknownSkillIdIsRefusedWithAnError) {
    SkillWorld s;
    s.world.player->SetUp();
    s.world.player->Skill(2);
    s.world.player->Skill(-1);
    EXPECT_EQ(s.world.harness.log.Count(LogLevel::Error, "no skill"), 2);
}

}  // namespace
}  // namespace fg::test
