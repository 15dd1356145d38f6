#pragma once
// The whole game, headless, on a save database in a fresh folder: the boot scene, the loading
// screen with its services and the home scene with its screens, over the simulated ad,
// analytics and remote-settings services, exactly as the executable assembles them. The scripted
// pointer presses the real buttons; a restart keeps the data folder (a new launch of the game).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Assets.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/Storage.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "framework/core/LocalClock.hpp"
#include "game/core/GameController.hpp"
#include "game/core/GameScenes.hpp"
#include "game/merge/Mergable.hpp"
#include "game/merge/MergeController.hpp"
#include "game/save/SaveManager.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/PlayPanel.hpp"
#include "game/ui/ResultPanel.hpp"
#include "sdk/ads/SimulatedAdNetworkSdk.hpp"
#include "sdk/ads/SimulatedMediationSdk.hpp"
#include "sdk/analytics/AnalyticsService.hpp"
#include "sdk/analytics/RemoteConfigService.hpp"
#include "tests/framework/ads/AdsFixture.hpp"
#include "tests/testkit/EngineHarness.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg::test {

struct GameWorldOptions {
    /// The mediation SDK never reports its start.
    bool adsNeverStart = false;
};

class GameWorld {
public:
    explicit GameWorld(GameWorldOptions o = {}) : options(o) {
        Storage::Open(dir.Path());
        Launch();
    }
    ~GameWorld() {
        harness.reset();
        Storage::Close();
        ResetAdsStatics();
    }

    /// Starts the game as the executable does, from the boot scene.
    void Launch() {
        harness = std::make_unique<EngineHarness>();
        ResetAdsStatics();
        auto med = std::make_unique<SimulatedMediationSdk>();
        if (options.adsNeverStart) med->ScriptNeverStart();
        mediation = med.get();
        MediationSdk::Install(std::move(med));
        AdNetworkSdk::Install(std::make_unique<SimulatedAdNetworkSdk>());
        auto an = std::make_unique<SimulatedAnalytics>();
        an->OpenFile(dir.Path() / "analytics.jsonl");
        analytics = an.get();
        AnalyticsService::Install(std::move(an));
        auto remote = std::make_unique<SimulatedRemoteConfig>();
        remote->SetServer("file://" + (Assets::Root() / "remote" / "remote_config.json").string());
        RemoteConfigService::Install(std::move(remote));
        GameScenes::Register({});
        SceneManager::LoadScene(GameScenes::BOOT_SCENE);
    }
    /// Ends this run and starts the game again on the same data folder.
    void Relaunch() {
        harness.reset();
        Storage::Close();
        Storage::Open(dir.Path());
        Launch();
    }

    /// The player is past both first-launch tutorials.
    static void SkipTutorials() {
        Prefs::SetInt("TutBuyMonster", 1);
        Prefs::SetInt("TutZelmora", 1);
    }

    GameController* Game() const { return GameController::instance.Get(); }
    HomePanel* Home() const { return HomePanel::instance.Get(); }
    MergeController* Board() const { return MergeController::instance.Get(); }
    SaveManager* Save() const { return SaveManager::instance.Get(); }
    int Coins() const { return Save() ? Save()->userData.currency.coin : -1; }

    /// Steps until the home screen is up and its set-up has ended.
    bool ReachHome(int maxFrames = 3000) {
        return harness->StepUntil(
            [this] {
                GameController* gc = Game();
                HomePanel* home = Home();
                return gc && home && home->gameObject().activeInHierarchy() && !gc->IsSettingUp() &&
                       Board() && Board()->isReady && gc->loading && !gc->loading->activeSelf();
            },
            maxFrames);
    }

    /// The screen point at the centre of a UI object.
    static Vec2 ScreenOf(const GameObject& go) {
        const UINode* node = go.GetComponent<UINode>();
        Rect r = node ? node->CanvasRect() : Rect{};
        return Canvas::UIToScreen(Canvas::CanvasToUI({r.x + r.width / 2, r.y + r.height / 2}));
    }
    /// Presses and releases the pointer on the object, a frame each, then steps a frame.
    void Click(const GameObject* go) {
        ASSERT_NE(go, nullptr);
        Vec2 p = ScreenOf(*go);
        harness->PointerDown(p);
        harness->Step();
        harness->PointerUp(p);
        harness->Step();
    }
    void Click(const UIButton* b) {
        ASSERT_NE(b, nullptr);
        Click(&b->gameObject());
    }
    /// Drags the unit on (r, c) to (toR, toC) with the pointer.
    void DragUnit(int r, int c, int toR, int toC) {
        MergeController* board = Board();
        ASSERT_NE(board, nullptr);
        harness->Drag(WorldToScreen(board->CalculatePosition(r, c)),
                      WorldToScreen(board->CalculatePosition(toR, toC)));
    }
    static Vec2 WorldToScreen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }

    GameWorldOptions options;
    TempDir dir;
    std::unique_ptr<EngineHarness> harness;
    SimulatedMediationSdk* mediation = nullptr;
    SimulatedAnalytics* analytics = nullptr;
};

}  // namespace fg::test
