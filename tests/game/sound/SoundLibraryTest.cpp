/*
 * Checks that the library made from a ClipFactory gives out clips under the names the game
 * expects. It reads clips by enum value, through the music and result lists and through two
 * shortcut getters, then compares names with fixed strings or with the factory's own lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "game/sound/ClipFactory.hpp"
#include "game/sound/SoundLibrary.hpp"

namespace fg {
namespace {

TEST(SoundLibraryTest, HasAClipForEveryNameTheGameAsksFor) {
    ClipFactory factory;
    auto lib = MakeSoundLibrary(factory);

    // By number, as designers' data stores them; the spelling is the clip's name in the factory.
    const char* sfxNames[] = {"clickSFX",   "throwSFX", "hitSFX",   "dieSFX",        "throwHitSFX",
                              "atttackSFX", "wheelSfx", "mergeSfx", "unlockUnitSfx", "freezeSfx"};
    // The cast ties the order of the SFX enum to sfxNames: value 2 must give "hitSFX". Reordering
    // the enum would change what stored numbers mean, and fails here.
    for (int i = 0; i < 10; ++i) {
        ClipRef clip = lib->GetClip(static_cast<SFX>(i));
        ASSERT_NE(clip, nullptr) << sfxNames[i];
        EXPECT_EQ(clip->name(), sfxNames[i]);
    }
    ASSERT_NE(lib->GetUIClip(UISfx::popupSfx), nullptr);
    EXPECT_EQ(lib->GetUIClip(UISfx::popupSfx)->name(), "popupSfx");

    auto names = [](const std::vector<ClipRef>& list) {
        std::vector<std::string> out;
        for (const ClipRef& c : list) out.push_back(c->name());
        return out;
    };
    auto factoryNames = [](std::string_view category) {
        std::vector<std::string> out;
        for (std::string_view n : ClipFactory::MusicNames(category)) out.emplace_back(n);
        return out;
    };
    // Comparing whole vectors checks the order and number of tracks as well as their names.
    EXPECT_EQ(names(lib->menuThemes), factoryNames("theme"));
    EXPECT_EQ(names(lib->battleThemes), factoryNames("battle"));
    EXPECT_EQ(names(lib->bossBattleThemes), factoryNames("boss"));
    // Needed besides the comparisons above, which two empty lists would also pass.
    EXPECT_FALSE(lib->menuThemes.empty());
    EXPECT_FALSE(lib->battleThemes.empty());
    EXPECT_FALSE(lib->bossBattleThemes.empty());
    EXPECT_EQ(names(lib->coinClips), std::vector<std::string>{"coin"});
    EXPECT_EQ(names(lib->winClips), std::vector<std::string>{"win"});
    EXPECT_EQ(names(lib->loseClips), std::vector<std::string>{"lose"});
    EXPECT_EQ(lib->GetNormalAttackClip(), lib->GetClip(SFX::atttackSFX));
    EXPECT_EQ(lib->GetManHitClip(), lib->GetClip(SFX::hitSFX));
}

}  // namespace
}  // namespace fg
