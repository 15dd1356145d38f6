#pragma once
// The whole game on the home screen, for the tests of the screens it opens: a manual local clock
// (the daily calendar counts days on it), a wait for a rewarded ad to be ready, and lookups of
// what a screen shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/core/LocalClock.hpp"
#include "game/art/ArtFactory.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {

class ScreenWorld {
public:
    /// 2024-03-01 10:00 local time: the first launch.
    static constexpr int64_t kStart = 1709287200;
    static constexpr int64_t kDay = 24 * 3600;

    ScreenWorld() {
        StandInArt();
        LocalClock::SetSource([this] { return now; });
        world = std::make_unique<GameWorld>();
        EXPECT_TRUE(world->ReachHome());
    }
    ~ScreenWorld() {
        world.reset();
        LocalClock::SetSource({});
    }

    void Relaunch() {
        world->Relaunch();
        EXPECT_TRUE(world->ReachHome());
    }
    void Step(int n = 1) { world->harness->Step(n); }
    /// Steps until a rewarded ad can be shown.
    bool AdReady() {
        return world->harness->StepUntil([] { return AdsUtility::IsRewardedAdsReady(); }, 2000);
    }
    /// Steps until `cond` holds, a few seconds of game at most.
    template <class F>
    bool Until(F&& cond) {
        return world->harness->StepUntil(std::forward<F>(cond), 600);
    }
    ConfigSO& Config() { return *SheetDataManager::Instance->gameConfig(); }
    UserData& User() { return world->Save()->userData; }
    LogCapture& Log() { return world->harness->log; }

    static std::string SpriteOf(const Ref<UIImage>& img) {
        auto s = img ? img->sprite() : nullptr;
        return s ? s->name : std::string();
    }
    static std::string TextOf(const Ref<UILabel>& label) {
        return label ? label->text : std::string("<none>");
    }

    /// Every sprite name of the game's art with a 1 x 1 picture, so the screens' sprites read back
    /// by name without drawing the art; a name the art does not draw stays unregistered.
    static void StandInArt() {
        if (SpriteRegistry::Has("monster_0")) return;
        for (const std::string& name : ArtFactory::SpriteNames()) SpriteRegistry::Register(name, Image(1, 1));
    }

    int64_t now = kStart;
    std::unique_ptr<GameWorld> world;
};

}  // namespace fg::test
