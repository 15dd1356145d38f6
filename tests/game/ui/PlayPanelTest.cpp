// The battle screen: its skill flags follow the saved skill levels, a skill without a saved
// record counts as locked, both buttons stay hidden, and a shown button casts its skill.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UIImage.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "game/battle/EnemyController.hpp"
#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {
namespace {

// Each case gets its own game and edits the save before Play, because the flags are checked
// against the levels saved at that moment.
TEST(PlayPanelTest, SkillFlagsFollowTheSaveAndAMissingRecordIsLocked) {
    struct Case {
        const char* what;
        int callDownLevel;  // -1: no record at all
        int freezingLevel;
        bool callDown, freezing;
    };
    const Case cases[] = {
        {"both locked", 0, 0, false, false},
        {"call down unlocked", 2, 0, true, false},
        {"no call down record", -1, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld w;
        GameWorld::SkipTutorials();
        ASSERT_TRUE(w.ReachHome());
        auto& skills = w.Save()->userData.skillSaveDatas;
        // Removing the existing record first means that a level of 0 or more leaves exactly one
        // record, while -1 leaves none. Level 0 and a missing record are thus separate cases, and
        // both must read as locked.
        skills.erase(
            std::remove_if(skills.begin(), skills.end(),
                           [](const SkillSaveData& s) { return s.name == GameUtility::skillCallDownName; }),
            skills.end());
        if (c.callDownLevel >= 0)
            skills.push_back({std::string(GameUtility::skillCallDownName), c.callDownLevel, 0});
        // The freezing record is only changed where it exists; the lookup gives null without one.
        if (SkillSaveData* f = w.Save()->userData.GetSkillSaveData(GameUtility::skillFreezingFieldName))
            f->level = c.freezingLevel;
        w.Game()->Play();
        PlayPanel* play = PlayPanel::instance.Get();
        ASSERT_TRUE(play->gameObject().activeInHierarchy());
        EXPECT_EQ(play->canUseCallDown, c.callDown);
        EXPECT_EQ(play->canUseFreezing, c.freezing);
        // The buttons stay hidden even in the cases whose flag is true, so the flag alone must not
        // show them.
        EXPECT_FALSE(play->callDownBtn->gameObject().activeSelf());
        EXPECT_FALSE(play->freezingBtn->gameObject().activeSelf());
    }
}

TEST(PlayPanelTest, APressedSkillButtonGreysAndCastsTheSkillOnceTheBattleRuns) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    w.Save()->userData.GetSkillSaveData(GameUtility::skillCallDownName)->level = 1;
    w.Game()->Play();
    PlayPanel* play = PlayPanel::instance.Get();
    UIButton* button = play->callDownBtn.Get();
    ASSERT_TRUE(button);
    // The battle never shows the button; shown here, it must do what it says.
    button->gameObject().SetActive(true);
    button->interactable = true;
    EffectAddressable* fx = EffectAddressable::Instance.Get();
    ASSERT_NE(fx, nullptr);
    // Counts the call-down effects in the pool's stack, which is indexed by template key. A stack
    // still too short for that key counts as zero, so the check before the first cast does not
    // read past its end.
    auto explosions = [fx] {
        const size_t key = static_cast<size_t>(BattleTemplates::kCallDown);
        return fx->stack.size() > key ? fx->stack[key].size() : size_t{0};
    };

    // Called directly, so only the panel's own check of the battle can stop it. The flag must
    // survive, or this early press would use up the cast.
    play->Skill(0);  // before the battle begins: nothing
    w.harness->Step(5);
    EXPECT_EQ(explosions(), 0u);
    EXPECT_TRUE(play->canUseCallDown);

    ASSERT_TRUE(w.harness->StepUntil([&] { return w.Game()->isPlaying; }, 200));
    // The count is taken before the click, so that the expected number of explosions does not
    // depend on what the cast does to the list. It must be above zero, or the final comparison
    // would prove nothing.
    const size_t enemies = EnemyController::instance->armyLists.size();
    ASSERT_GT(enemies, 0u);
    w.Click(button);
    // The click spends the skill for this battle at once: the flag drops and the button greys
    // before any further frame runs.
    EXPECT_FALSE(play->canUseCallDown);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(play->callDownIcon->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    w.harness->Step(5);
    EXPECT_EQ(explosions(), enemies) << "one call-down explosion on every enemy";
}

}  // namespace
}  // namespace fg::test
