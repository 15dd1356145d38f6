// The level strip, the library and the new unit screen.
#include <gtest/gtest.h>

#include "engine/animation/SkeletonGraphic.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/UINode.hpp"
#include "game/data/LevelDataSO.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/LevelProgress.hpp"
#include "game/ui/LibraryPanel.hpp"
#include "game/ui/NewUnitPanel.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

/// 10 layouts: a boss (size 2) of kind 13 on level 5, one of kind 7 on level 9 (after a normal
/// enemy in the same layout).
std::vector<LevelData> Layouts() {
    // A level's layout sits at its number minus one, so levels[4] is level 5 and levels[8] is
    // level 9. The normal entry goes in first, which puts each boss second in its list, where a
    // lookup of the first entry alone would miss it.
    std::vector<LevelData> levels(10);
    for (LevelData& l : levels) l.spawnerDatas.push_back({0, 0, 0, 1});
    levels[4].spawnerDatas.push_back({13, 1, 1, 2});
    levels[8].spawnerDatas.push_back({7, 1, 1, 2});
    return levels;
}

// One row of expectations. `current` is (level - 1) % 7, so level 9 gives 1 and level 40 gives 4;
// `boss` counts dots from zero in the same way.
struct StripCase {
    int level;
    int current;
    int boss;      // the boss dot, -1 without one
    int bossKind;  // -1 when none
};

// One strip serves all the rows, so each SetUp must also undo the row before it: from level 9 to
// level 15, bigId has to fall from 1 back to -1.
TEST(LevelScreensTest, StripTable) {
    // 7: last dot, boss from levels 1-7; 8: first dot of the next group, whose boss is level 9;
    // 15: a group past the last layout has no boss.
    const StripCase cases[] = {{1, 0, 4, 13}, {7, 6, 4, 13},   {8, 0, 1, 7},
                               {9, 1, 1, 7},  {15, 0, -1, -1}, {40, 4, -1, -1}};
    ScreenWorld s;
    SheetDataManager::Instance->levelDatas()->levelDatas = Layouts();
    LevelProgress* strip = s.world->Home()->levelProgress.Get();
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.level);
        // The level reaches the strip through this pref, so it is written before SetUp.
        Prefs::SetInt("CurrentLevel", c.level);
        strip->SetUp();
        EXPECT_EQ(ScreenWorld::TextOf(strip->levelText), "LEVEL " + std::to_string(c.level));
        EXPECT_EQ(strip->currentIndex, c.current);
        EXPECT_EQ(strip->bigId, c.boss);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            // The later tests override the earlier ones, and the boss icon wins over all. Level 8
            // expects dot_current on dot 0 and boss_icon_7 on dot 1. Level 9 has its boss on the
            // current dot, so no dot_current appears. In a group without a boss the current dot
            // stays dot_locked: level 40 expects four finished dots and three locked ones.
            std::string want = i < c.current ? "dot_finished" : "dot_locked";
            if (c.boss != -1 && i == c.current && c.boss != c.current) want = "dot_current";
            if (i == c.boss) want = "boss_icon_" + std::to_string(c.bossKind);
            EXPECT_EQ(ScreenWorld::SpriteOf(strip->items[static_cast<size_t>(i)]), want);
        }
    }
    // Levels 15 and 40 lie past the ten layouts, and the strip must take that as an ordinary case
    // without logging an error.
    EXPECT_EQ(s.Log().Count(LogLevel::Error, "level strip"), 0);
}

TEST(LevelScreensTest, ABossOnTheCurrentDotShowsItsIconAndThePulseEndsWithTheStrip) {
    ScreenWorld s;
    SheetDataManager::Instance->levelDatas()->levelDatas = Layouts();
    LevelProgress* strip = s.world->Home()->levelProgress.Get();
    Prefs::SetInt("CurrentLevel", 5);
    strip->SetUp();
    EXPECT_EQ(strip->bigId, strip->currentIndex);
    EXPECT_EQ(ScreenWorld::SpriteOf(strip->items[4]), "boss_icon_13");
    // A few frames let the pulse move the scale away from 1, since otherwise the check after Close
    // would pass without a pulse ever having run.
    s.Step(7);
    Transform& dot = strip->items[4]->transform();
    EXPECT_NE(dot.localScale().x, 1.0f);
    strip->Close();
    EXPECT_FLOAT_EQ(dot.localScale().x, 1.0f);
}

TEST(LevelScreensTest, LibraryUnlocksStrictlyBelowTheBestLevel) {
    ScreenWorld s;
    LibraryPanel* library = LibraryPanel::instance.Get();
    for (int best : {0, 3, 9}) {
        SCOPED_TRACE(best);
        s.User().currentMaxMeleeUnit = best;
        // The two bests run in opposite directions (0 and 9, 3 and 6, 9 and 0), so a tab that read
        // the other kind's best would show the wrong icons. With a best of 3, monsters 0 to 2 are
        // unlocked and monster 3 is still locked.
        s.User().currentMaxRangeUnit = 9 - best;
        library->SetUp();
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(ScreenWorld::SpriteOf(library->icons[static_cast<size_t>(j)]),
                      j < best ? ArtFactory::MonsterName(j) : ArtFactory::LockedName(j, false))
                << j;
        // The open tab's button is the one that cannot be pressed, which shows that SetUp starts
        // on the monsters.
        EXPECT_FALSE(library->monsterBtn->interactable);
        library->Tab(1);
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(ScreenWorld::SpriteOf(library->icons[static_cast<size_t>(j)]),
                      j < 9 - best ? ArtFactory::RobotName(j) : ArtFactory::LockedName(j, true))
                << j;
        EXPECT_TRUE(library->monsterBtn->interactable);
        EXPECT_FALSE(library->cyberBtn->interactable);
        library->Close();
    }
}

TEST(LevelScreensTest, ANewBestLevelOpensTheNewUnitScreenWithItsStats) {
    ScreenWorld s;
    NewUnitPanel* panel = NewUnitPanel::instance.Get();
    ASSERT_FALSE(panel->gameObject().activeSelf());
    // The test raises the board's event rather than calling the panel, so the link between the two
    // is covered as well. The same 14 is the key of the stats row compared below.
    s.world->Board()->newUnitReached.Raise(14);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    const ObjectStat& row = SheetDataManager::Instance->objectStats()->stats.at(14);
    EXPECT_EQ(ScreenWorld::TextOf(panel->dmgText), std::to_string(row.atk));
    EXPECT_EQ(ScreenWorld::TextOf(panel->hpText), std::to_string(row.hp));
    SkeletonGraphic* figure = panel->skeletonGraphic.Get();
    EXPECT_EQ(figure->skin(), "ally");
    // The figure may dance either of two clips, so the test accepts both, but one has to be
    // playing on track 0.
    auto entry = figure->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    const std::string clip = entry->Animation().name;
    EXPECT_TRUE(clip == "Dance_01" || clip == "Dance_02") << clip;
}

}  // namespace
}  // namespace fg::test
