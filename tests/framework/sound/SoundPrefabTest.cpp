/*
 * Checks how a SoundPrefab library turns lists of clips into a single clip. Named lookups walk
 * (clip, id) entries, while the music, win, lose, coin, attack and voice getters draw from a list
 * of their own. Each test fills a fresh library with short generated tones, so a result can be
 * told apart by pointer or by name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "tests/framework/sound/SoundFixture.hpp"

namespace fg {
namespace {

using test::Tone;

TEST(SoundPrefabTest, NamedLookupTakesTheLastMatchingEntry) {
    SoundPrefab lib;
    const ClipRef first = Tone("first", 0.1), other = Tone("other", 0.1), last = Tone("last", 0.1);
    lib.clips = {{first, SFX::clickSFX}, {other, SFX::throwSFX}, {last, SFX::clickSFX}};
    lib.uiClips = {{first, UISfx::popupSfx}, {last, UISfx::popupSfx}};

    EXPECT_EQ(lib.GetClip(SFX::clickSFX), last);
    EXPECT_EQ(lib.GetClip(SFX::throwSFX), other);
    // An id with no entry gives null, and so does a lookup in a library without entries.
    EXPECT_EQ(lib.GetClip(SFX::hitSFX), nullptr);
    EXPECT_EQ(lib.GetUIClip(UISfx::popupSfx), last);
    EXPECT_EQ(SoundPrefab{}.GetUIClip(UISfx::popupSfx), nullptr);
}

TEST(SoundPrefabTest, MusicCategoryPicksItsOwnListAtRandom) {
    // A fixed seed makes the draws below the same on every run.
    Random::InitState(7);
    SoundPrefab lib;
    lib.menuThemes = {Tone("theme_a", 0.1), Tone("theme_b", 0.1)};
    lib.battleThemes = {Tone("battle_a", 0.1), Tone("battle_b", 0.1), Tone("battle_c", 0.1)};
    lib.bossBattleThemes = {Tone("boss_a", 0.1)};

    struct Case {
        Music music;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {Music::theme, {"theme_a", "theme_b"}},
        {Music::battle, {"battle_a", "battle_b", "battle_c"}},
        {Music::boss, {"boss_a"}},
        {static_cast<Music>(7), {"boss_a"}},  // any other value is boss music
    };
    for (const Case& c : cases) {
        std::set<std::string> seen;
        // With 200 draws from at most three clips, a fair pick practically cannot miss one, so
        // comparing whole sets proves both that each listed clip turns up and that none comes from
        // another category.
        for (int i = 0; i < 200; ++i) seen.insert(lib.GetMusicClip(c.music)->name());
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.music);
    }
}

TEST(SoundPrefabTest, RandomGettersDrawFromTheirListAndReportAnEmptyOne) {
    SoundPrefab lib;
    lib.winClips = {Tone("win", 0.1)};
    lib.loseClips = {Tone("lose", 0.1)};
    lib.coinClips = {Tone("coin", 0.1)};
    lib.normalAttackClips = {Tone("attack", 0.1)};
    lib.manHitVoiceClips = {Tone("voice", 0.1)};
    EXPECT_EQ(lib.GetWinClip()->name(), "win");
    EXPECT_EQ(lib.GetLoseClip()->name(), "lose");
    EXPECT_EQ(lib.GetCoinClip()->name(), "coin");
    EXPECT_EQ(lib.GetNormalAttackClip()->name(), "attack");
    EXPECT_EQ(lib.GetManHitClip()->name(), "voice");

    // Captured only from here on, so the counts cover just the empty library: each getter returns
    // null and logs one error naming its list.
    LogCapture cap;
    SoundPrefab empty;
    EXPECT_EQ(empty.GetWinClip(), nullptr);
    EXPECT_EQ(empty.GetMusicClip(Music::battle), nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error, "winClips is empty"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "battleThemes is empty"), 1);
}

}  // namespace
}  // namespace fg
