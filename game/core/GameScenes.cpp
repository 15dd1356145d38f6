#include "game/core/GameScenes.hpp"

#include "engine/core/Assets.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "framework/analytics/FirebaseManager.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/loader/GameInitilizing.hpp"
#include "framework/loader/GameLoader.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/sound/SoundPrefab.hpp"
#include "game/battle/BattleDemo.hpp"
#include "game/battle/BattleSceneSetup.hpp"
#include "game/core/GameController.hpp"
#include "game/core/HomeBackdrop.hpp"
#include "game/merge/BoardSceneSetup.hpp"
#include "game/merge/MergeController.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {
namespace {

GameObject* MakeCanvas(const char* name, int order) {
    auto* go = GameObject::Create(name);
    go->AddComponent<Canvas>()->sortingOrder = order;
    return go;
}

// A UI object at `pos` (canvas pixels from the bottom left) of `size`.
GameObject* MakeNode(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* node = go->AddComponent<UINode>();
    node->SetAnchors({0, 0}, {0, 0});
    node->SetSizeDelta(size);
    node->SetAnchoredPosition(pos);
    return go;
}

UIImage* MakeImage(const char* name, GameObject* parent, Vec2 pos, Vec2 size, const char* sprite) {
    auto* img = MakeNode(name, parent, pos, size)->AddComponent<UIImage>();
    img->SetSprite(sprite);
    return img;
}

UILabel* MakeLabel(const char* name, GameObject* parent, Vec2 pos, Vec2 size, std::string text, float fontSize) {
    auto* label = MakeNode(name, parent, pos, size)->AddComponent<UILabel>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->outline = true;
    return label;
}

void BuildBoot() { GameObject::Create("GameInitilizing")->AddComponent<GameInitilizing>(); }

void BuildLoading(const GameSceneSettings& settings) {
    // Services that keep themselves across scenes. The sheet data manager comes first: the save
    // manager and the loading sequence read it.
    auto* sheetObj = GameObject::Create("SheetDataManager");
    sheetObj->SetActive(false);
    auto* sheet = sheetObj->AddComponent<SheetDataManager>();
    if (!settings.sheetUrl.empty()) {
        sheet->isUpdateSheet = true;
        auto source = std::make_shared<SheetSourceDataSO>();
        source->title = "command line";
        source->urlLevelDatas = settings.sheetUrl;
        sheet->source = source;
    }
    sheetObj->SetActive(true);
    GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();

    auto* fbObj = GameObject::Create("FirebaseManager");
    fbObj->SetActive(false);
    auto* rc = fbObj->AddComponent<FirebaseRemoteConfig>();
    fbObj->AddComponent<FirebaseManager>()->remoteConfig = Ref<FirebaseRemoteConfig>(rc);
    fbObj->SetActive(true);

    if (settings.sounds) Instantiate(SoundManager::MakeTemplate(settings.sounds));

    // The loading screen.
    auto* canvas = MakeCanvas("LoadingCanvas", 0);
    auto* bg = GameObject::Create("Backdrop", canvas);
    bg->AddComponent<UINode>()->Stretch();
    bg->AddComponent<UIImage>()->SetSprite("bg_home");
    MakeLabel("Title", canvas, {540, 1240}, {1000, 160}, "Fangs & Gears", 120);
    MakeImage("Monster", canvas, {380, 900}, {260, 260}, "monster_4");
    MakeImage("Robot", canvas, {700, 900}, {260, 260}, "robot_4");
    MakeImage("BarBack", canvas, {540, 560}, {GameLoader::kBarWidth + 16, GameLoader::kBarHeight + 16}, "progress_back");
    // The fill grows from the bar's left end: its pivot is on the left.
    auto* fillObj = MakeNode("BarFill", canvas, {540 - GameLoader::kBarWidth / 2, 560}, {0, GameLoader::kBarHeight});
    fillObj->GetComponent<UINode>()->SetPivot({0, 0.5f});
    fillObj->GetComponent<UINode>()->SetAnchoredPosition({540 - GameLoader::kBarWidth / 2, 560});
    auto* fill = fillObj->AddComponent<UIImage>();
    fill->SetSprite("progress_fill");
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    auto* text = MakeLabel("LoadingText", canvas, {540, 470}, {700, 80}, "", 56);
    text->alignment = TextAlign::Center;

    auto* loaderObj = GameObject::Create("GameLoader", canvas);
    loaderObj->SetActive(false);
    auto* loader = loaderObj->AddComponent<GameLoader>();
    loader->text = Ref<UILabel>(text);
    loader->progressImg = Ref<UIImage>(fill);
    loader->loadingText = "Loading";
    loaderObj->SetActive(true);
}

void BuildHome(const GameSceneSettings& settings) {
    auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
    // The demo is the scene's battle part alone: no board, and nothing of the home screen
    // covers the field.
    if (settings.battleDemo) {
        BattleSceneSetup::Build();
        GameObject::Create("BattleDemo")->AddComponent<BattleDemo>();
        return;
    }
    gc->mergeController = BoardSceneSetup::Build();
    BattleSceneSetup::Build();
    auto* canvas = MakeCanvas("HomeCanvas", 0);
    auto* level = MakeLabel("Level", canvas, {540, 1580}, {800, 140}, "Level 1", 96);
    canvas->AddComponent<HomeBackdrop>()->levelLabel = Ref<UILabel>(level);
}

}  // namespace

void GameScenes::Register(const GameSceneSettings& settings) {
    GameLoader::isDesignDataReady = [] {
        SheetDataManager* s = SheetDataManager::Instance.Get();
        return s && s->isReady;
    };
    GameLoader::isMatchControllerReady = [] { return GameController::instance.Get() != nullptr; };
    SceneManager::Register(BOOT_SCENE, BuildBoot);
    SceneManager::Register(std::string(GameUtility::LOAD_SCENE), [settings] { BuildLoading(settings); });
    SceneManager::Register(std::string(GameUtility::HOME_SCENE), [settings] { BuildHome(settings); });
}

}  // namespace fg
