/*
 * Builds the objects of the boot, loading and home scenes in code and hands the builders to the
 * scene manager. Register only stores them; each runs when its scene loads. Order matters inside a
 * builder, since later objects take references to earlier ones: layouts come before the components
 * that use their labels and images, and the match controller's fields are filled in as the parts
 * they point to are built. The loader learns about the game through the two ready checks set in
 * Register.
 */
#include "game/core/GameScenes.hpp"

#include "engine/core/Assets.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/analytics/FirebaseManager.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/core/PanelManager.hpp"
#include "framework/loader/GameInitilizing.hpp"
#include "framework/loader/GameLoader.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/sound/SoundPrefab.hpp"
#include "game/battle/BattleDemo.hpp"
#include "game/battle/BattleSceneSetup.hpp"
#include "game/core/GameController.hpp"
#include "game/merge/BoardSceneSetup.hpp"
#include "game/merge/MergeController.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/DailyRewardPanelLayout.hpp"
#include "game/ui/GachaPanel.hpp"
#include "game/ui/GachaPanelLayout.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/HomePanelLayout.hpp"
#include "game/ui/HudLayout.hpp"
#include "game/ui/LibraryPanel.hpp"
#include "game/ui/LibraryPanelLayout.hpp"
#include "game/ui/LoadingLayout.hpp"
#include "game/ui/NewUnitPanel.hpp"
#include "game/ui/NewUnitPanelLayout.hpp"
#include "game/ui/NoticeController.hpp"
#include "game/ui/NoticeDailyReward.hpp"
#include "game/ui/PlayPanel.hpp"
#include "game/ui/PlayPanelLayout.hpp"
#include "game/ui/RatePanel.hpp"
#include "game/ui/RatePanelLayout.hpp"
#include "game/ui/ResultPanel.hpp"
#include "game/ui/ResultPanelLayout.hpp"
#include "game/ui/ScreenOpener.hpp"
#include "game/ui/SettingPanel.hpp"
#include "game/ui/SettingPanelLayout.hpp"
#include "game/ui/ShopPanel.hpp"
#include "game/ui/ShopPanelLayout.hpp"
#include "game/ui/SkillPanel.hpp"
#include "game/ui/SkillPanelLayout.hpp"

namespace fg {
namespace {

void BuildBoot() { GameObject::Create("GameInitilizing")->AddComponent<GameInitilizing>(); }

void BuildLoading(const GameSceneSettings& settings) {
    // Services that keep themselves across scenes. The sheet data manager comes first: the save
    // manager and the loading sequence read it.
    GameObject::Create("SheetDataManager")->AddConfiguredComponent<SheetDataManager>([&](SheetDataManager& sheet) {
        // The update flag and the source are set together, and only when an address was given;
        // otherwise the manager's own settings stay untouched.
        if (settings.sheetUrl.empty()) return;
        sheet.isUpdateSheet = true;
        auto source = std::make_shared<SheetSourceDataSO>();
        source->title = "command line";
        source->urlLevelDatas = settings.sheetUrl;
        sheet.source = source;
    });
    GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();

    // The remote config is added first because the manager is given a reference to it while it is
    // being configured.
    auto* fbObj = GameObject::Create("FirebaseManager");
    auto* rc = fbObj->AddComponent<FirebaseRemoteConfig>();
    fbObj->AddConfiguredComponent<FirebaseManager>([&](FirebaseManager& fb) { fb.remoteConfig = Ref<FirebaseRemoteConfig>(rc); });

    // Without sounds no manager is created, so users of SoundManager::Instance() have to test it
    // for null, as GameController does.
    if (settings.sounds) Instantiate(SoundManager::MakeTemplate(settings.sounds));

    LoadingLayout screen = LoadingLayout::Build();
    GameObject::Create("GameLoader", screen.canvas)->AddConfiguredComponent<GameLoader>([&](GameLoader& loader) {
        loader.text = Ref<UILabel>(screen.loadingText);
        loader.progressImg = Ref<UIImage>(screen.progressFill);
        loader.loadingText = "Loading";
    });
}

void BuildHome(const GameSceneSettings& settings) {
    // Created first, with its board, coin display and loading cover still empty. GameController
    // checks these for null before use, so it tolerates the time until they are set.
    auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
    // The demo is the scene's battle part alone: no board, and nothing of the home screen
    // covers the field.
    if (settings.battleDemo) {
        // Returning early leaves those three fields empty. With neither a home screen nor a board,
        // the routine in GameController::Start ends without a set-up.
        BattleSceneSetup::Build();
        GameObject::Create("BattleDemo")->AddComponent<BattleDemo>();
        return;
    }
    gc->mergeController = BoardSceneSetup::Build();
    BattleSceneSetup::Build();

    // The screens, each with its own layout; the manager gives each its one-time PostInit.
    GameObject* screens = UIBuilder::Canvas("ScreenCanvas", 10);
    GameObject* results = UIBuilder::Canvas("ResultCanvas", 30);
    auto* manager = GameObject::Create("PanelManager")->AddComponent<PanelManager>();
    // These three are kept by type because they are needed again below: `home` and `play` for the
    // pop-up test, `home` also for its notice, and `rate` for the coin display.
    HomePanel* home = HomePanelLayout::Build(screens);
    RatePanel* rate = RatePanelLayout::Build(results);
    PlayPanel* play = PlayPanelLayout::Build(screens);
    manager->panels = {Ref<Panel>(home),
                       Ref<Panel>(play),
                       Ref<Panel>(ResultPanelLayout::Build(results)),
                       Ref<Panel>(rate),
                       Ref<Panel>(DailyRewardPanelLayout::Build(screens)),
                       Ref<Panel>(GachaPanelLayout::Build(screens)),
                       Ref<Panel>(ShopPanelLayout::Build(screens)),
                       Ref<Panel>(SkillPanelLayout::Build(screens)),
                       Ref<Panel>(LibraryPanelLayout::Build(screens)),
                       Ref<Panel>(NewUnitPanelLayout::Build(screens)),
                       Ref<Panel>(SettingPanelLayout::Build(screens))};
    // Every screen but the two that fill the canvas opens over another one.
    for (const Ref<Panel>& p : manager->panels)
        if (Panel* panel = p.Get(); panel && panel != home && panel != play) panel->isPopUp = true;
    auto* notices = GameObject::Create("NoticeController")->AddComponent<NoticeController>();
    // The home layout must already have filled `dailyNotice`, since its current value is what goes
    // into the list.
    notices->notices.push_back(Ref<NoticeHandler>(home->dailyNotice.Get()));

    HudLayout::Hud hud = HudLayout::Build();
    // The match controller and the rating screen share one coin display, so hiding it in Play
    // hides it for both.
    gc->coinPanelObj = hud.coinPanel;
    rate->coinPanelObj = hud.coinPanel;
    if (!settings.openScreen.empty())
        GameObject::Create("ScreenOpener")->AddComponent<ScreenOpener>()->screen = settings.openScreen;
    // From here on SetLoadingVisible has a cover to switch; before this it does nothing.
    gc->loading = hud.loadingCover;
}

}  // namespace

void GameScenes::Register(const GameSceneSettings& settings) {
    // Both checks look the instance up on each call, because the objects are created later, by the
    // scene builders.
    GameLoader::isDesignDataReady = [] {
        SheetDataManager* s = SheetDataManager::Instance.Get();
        return s && s->isReady;
    };
    GameLoader::isMatchControllerReady = [] { return GameController::instance.Get() != nullptr; };
    SceneManager::Register(BOOT_SCENE, BuildBoot);
    // The settings are captured by value: the builders run after Register has returned, when the
    // caller's object may be gone.
    SceneManager::Register(std::string(GameUtility::LOAD_SCENE), [settings] { BuildLoading(settings); });
    SceneManager::Register(std::string(GameUtility::HOME_SCENE), [settings] { BuildHome(settings); });
}

}  // namespace fg
