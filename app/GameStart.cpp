#include "app/GameStart.hpp"

#include <memory>

#include "engine/core/Assets.hpp"
#include "engine/core/SceneManager.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "framework/sound/SoundPrefab.hpp"
#include "game/art/ArtFactory.hpp"
#include "game/core/GameScenes.hpp"
#include "game/sound/ClipFactory.hpp"
#include "game/sound/SoundLibrary.hpp"
#include "sdk/ads/RewardedAdOverlay.hpp"
#include "sdk/ads/SimulatedAdNetworkSdk.hpp"
#include "sdk/ads/SimulatedMediationSdk.hpp"
#include "sdk/analytics/AnalyticsService.hpp"
#include "sdk/analytics/RemoteConfigService.hpp"

namespace fg {
namespace {

std::string FileUrl(const std::filesystem::path& p) { return "file://" + std::filesystem::absolute(p).string(); }

// Every service the game talks to is chosen here, once: the local stand-ins for the vendor
// services, writing into the data folder and behaving as ads/SimulatedSdk.json says.
void SetUpServices(const GameStartOptions& o) {
    auto mediation = std::make_unique<SimulatedMediationSdk>(SimulatedMediationSdk::DesktopSettings());
    // A player at a window watches the overlay; headless runs end each ad by script.
    if (!o.headless) mediation->SetPresenter(std::make_unique<RewardedAdOverlay>(mediation->settings().watchSeconds));
    MediationSdk::Install(std::move(mediation));
    AdNetworkSdk::Install(std::make_unique<SimulatedAdNetworkSdk>(SimulatedAdNetworkSdk::DesktopSettings()));

    auto analytics = std::make_unique<SimulatedAnalytics>();
    analytics->OpenFile(o.dataDir / "analytics.jsonl");
    AnalyticsService::Install(std::move(analytics));

    auto remote = std::make_unique<SimulatedRemoteConfig>();
    if (o.remoteConfig.empty())
        remote->SetServer(FileUrl(Assets::Root() / "remote" / "remote_config.json"));
    else if (o.remoteConfig.find("://") != std::string::npos)
        remote->SetServer(o.remoteConfig);
    else
        remote->SetServer(FileUrl(o.remoteConfig));
    RemoteConfigService::Install(std::move(remote));
    FirebaseRemoteConfig::initializeBanner = &AdsUtility::InitializeBanner;
}

}  // namespace

void StartGame(const GameStartOptions& o) {
    // Recipes only: each sprite and sound is made when first needed (a window makes the rest
    // ahead, a few per frame, while the loading screen runs).
    ArtFactory::RegisterAll();
    SetUpServices(o);
    ClipFactory clips;
    GameScenes::Register({o.sheetUrl, MakeSoundLibrary(clips), o.battleDemo, o.openScreen});
    SceneManager::LoadScene(GameScenes::BOOT_SCENE);
}

}  // namespace fg
