// Every sprite the design data and the screens name is one the game's art draws.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/art/ArtFactory.hpp"
#include "game/data/DesignData.hpp"
#include "game/ui/ScreenOpener.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

TEST(SpriteNamesTest, TheDesignDataNamesOnlyDrawnSprites) {
    const std::vector<std::string> drawn = ArtFactory::SpriteNames();
    const std::set<std::string> names(drawn.begin(), drawn.end());
    ScreenWorld s;
    const ConfigSO& c = s.Config();
    std::vector<std::string> used = {c.atkIcon, c.hpIcon, c.freezeIcon};
    for (const SkillData& skill : c.skillDatas) used.push_back(skill.icon);
    used.insert(used.end(), c.iconGachaMelee.begin(), c.iconGachaMelee.end());
    used.insert(used.end(), c.iconGachaRange.begin(), c.iconGachaRange.end());
    for (int v : c.gachaValues) {
        EXPECT_LT(v, static_cast<int>(c.iconGachaMelee.size()));
        EXPECT_LT(v, static_cast<int>(c.iconGachaRange.size()));
    }
    for (const std::string& name : used) EXPECT_TRUE(names.count(name)) << name;
}

TEST(SpriteNamesTest, EveryScreenShowsOnlyDrawnSprites) {
    ScreenWorld s;
    for (const std::string& screen : ScreenOpener::Names()) {
        ASSERT_TRUE(ScreenOpener::Open(screen)) << screen;
        s.Step(3);
    }
    // A name the art does not draw is logged when a screen asks for it.
    const std::regex missing("sprite '([^']*)' is not registered");
    for (const LogLine& line : s.Log().Lines()) {
        std::smatch m;
        EXPECT_FALSE(std::regex_search(line.text, m, missing)) << line.text;
    }
}

}  // namespace
}  // namespace fg::test
