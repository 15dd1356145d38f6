// The battle screen: its skill flags follow the saved skill levels, a skill without a saved
// record counts as locked, and both buttons stay hidden.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/GameUtility.hpp"
#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {
namespace {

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
        skills.erase(
            std::remove_if(skills.begin(), skills.end(),
                           [](const SkillSaveData& s) { return s.name == GameUtility::skillCallDownName; }),
            skills.end());
        if (c.callDownLevel >= 0)
            skills.push_back({std::string(GameUtility::skillCallDownName), c.callDownLevel, 0});
        if (SkillSaveData* f = w.Save()->userData.GetSkillSaveData(GameUtility::skillFreezingFieldName))
            f->level = c.freezingLevel;
        w.Game()->Play();
        PlayPanel* play = PlayPanel::instance.Get();
        ASSERT_TRUE(play->gameObject().activeInHierarchy());
        EXPECT_EQ(play->canUseCallDown, c.callDown);
        EXPECT_EQ(play->canUseFreezing, c.freezing);
        EXPECT_FALSE(play->callDownBtn->gameObject().activeSelf());
        EXPECT_FALSE(play->freezingBtn->gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace fg::test
