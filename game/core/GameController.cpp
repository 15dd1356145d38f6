/*
 * Carries a match from set-up through the fight and its outcome to the clearing. SetUp starts the
 * board and the enemy team, waits for them and for the ad service, and only then gives the board
 * to the player. Play moves the state from `starting` to `isPlaying` through PlayRoutine; Win and
 * Lose both end in FinishRoutine, which pays, saves and later opens the result screen. Clear makes
 * tickets taken before it stale. Code that resumes after a wait tests its Ref first, because the
 * controller may have been destroyed meanwhile.
 */
#include "game/core/GameController.hpp"

#include <algorithm>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/Storage.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/ads/AdsEventManager.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/analytics/FirebaseManager.hpp"
#include "framework/core/SceneInstance.hpp"
#include "framework/pool/ProjectileAddressable.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/battle/EnemyController.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/merge/MergeController.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/PlayPanel.hpp"
#include "game/ui/ResultPanel.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"match"};
}  // namespace

namespace {
constexpr const char* kLevelKey = "CurrentLevel";
constexpr int kMaxLevel = 1'000'000;
}  // namespace

Ref<GameController> GameController::instance;

void GameController::Awake() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    currentLevel = Prefs::GetInt(kLevelKey, 1);
    if (currentLevel < 1) {
        // A stored counter below 1 would read the reward and layout lists before their start.
        FG_LOG_ERROR("the stored level {} is below 1; level 1 is played", currentLevel);
        currentLevel = 1;
    } else if (currentLevel > kMaxLevel) {
        // Nobody plays this far; near the int limit the level strip's sums and the next win overflow.
        FG_LOG_ERROR("the stored level {} is above {}; level {} is played", currentLevel, kMaxLevel, kMaxLevel);
        currentLevel = kMaxLevel;
    }
    // A config that is already set wins, then the design data's. The fallback below covers both a
    // missing manager and a manager whose config is null, so `configSO` is not null after Awake.
    if (!configSO)
        if (SheetDataManager* sheet = SheetDataManager::Instance.Get()) configSO = sheet->gameConfig();
    if (!configSO) configSO = std::make_shared<ConfigSO>();
    sceneStart = Time::time();
}

void GameController::Start() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    AdsUtility::SetBannerVisibility(true);
    // The handlers hold a Ref, not `this`, so one that runs after the controller is gone finds
    // null and does nothing.
    Ref<GameController> self(this);
    appOpenReady = AdsEventManager::OnAppOpenAdReadyToShow.Connect([self] {
        if (GameController* gc = self.Get()) gc->SetLoadingVisible(true);
    });
    appOpenClosed = AdsEventManager::OnAppOpenAdClosed.Connect([self](const std::string&) {
        if (GameController* gc = self.Get()) gc->SetLoadingVisible(false);
    });
    // The controller is passed as a parameter, not captured: a coroutine's parameters are copied
    // into its frame, while captures stay in the lambda object, a temporary that is gone once this
    // statement ends.
    StartRoutine([](Ref<GameController> self) -> Task<void> {
        auto wait = Delay(0.2);
        co_await wait;
        if (!self) co_return;
        if (HomePanel* home = HomePanel::instance.Get()) {
            home->SetUp();
            co_return;
        }
        // A scene with a board and no home screen (the board on its own) only rebuilds its board.
        Ref<MergeController> board = self->mergeController;
        if (!board) co_return;
        Forget(board->Init());
        // A destroyed board also ends the wait; otherwise the routine would go on waiting for a
        // flag that nobody can set.
        auto ready = WaitUntil([board] { return !board || board->isReady; });
        co_await ready;
        if (MergeController* b = board.Get()) b->Enable();
    }(self));
}

void GameController::OnDestroy() {
    appOpenReady.Disconnect();
    appOpenClosed.Disconnect();
}

// Ticket 0 stands for no controller, and `matchToken` starts at 1, so the two differ. Example: a
// ticket taken at token 1 holds 1; Clear raises the token to 2, and IsCurrent then compares 1 with
// 2 and returns false.
MatchTicket MatchTicket::Now() {
    GameController* gc = GameController::instance.Get();
    return MatchTicket(gc ? gc->matchToken : 0);
}

bool MatchTicket::IsCurrent() const {
    return match == Now().match;
}

bool GameController::IsPlaying() {
    GameController* gc = instance.Get();
    return gc && gc->isPlaying;
}

bool GameController::IsPointerOverUIObject() {
    return EventSystem::IsPointerOverUI();
}

void GameController::SetLoadingVisible(bool visible) {
    if (GameObject* cover = loading.Get()) cover->SetActive(visible);
}

float GameController::SecondsInScene() const {
    return static_cast<float>(Time::time() - sceneStart);
}

// Levels are 1-based, the list is 0-based. With rewards for 3 levels, level 5 becomes row 3 and
// reads index 2; level 0 becomes row 1 and reads index 0. `clampLogged` is shared by both
// messages, so at most one of them is logged per controller.
int GameController::CoinRewardFor(int level) {
    const std::vector<int>* rewards = configSO ? &configSO->coinRewards : nullptr;
    if (!rewards || rewards->empty()) {
        if (!clampLogged) FG_LOG_ERROR("the design data has no coin rewards; a level pays 0");
        clampLogged = true;
        return 0;
    }
    const int last = static_cast<int>(rewards->size());
    const int row = std::clamp(level, 1, last);
    if (row != level && !clampLogged) {
        // Past the last designed level the last row goes on paying.
        FG_LOG_WARNING("level {} has no coin reward of its own; the reward of level {} is used", level, row);
        clampLogged = true;
    }
    return (*rewards)[static_cast<size_t>(row - 1)];
}

Task<void> GameController::SetUp() {
    if (settingUp) {
        FG_LOG_WARNING("a set-up is already running; this one is ignored");
        co_return;
    }
    settingUp = true;
    Ref<GameController> self(this);
    SetLoadingVisible(true);

    // Board and enemy team are held in local Refs so that the wait condition below reads them
    // without touching the controller, which can be destroyed during the wait.
    Ref<MergeController> board = mergeController;
    if (MergeController* b = board.Get())
        Forget(b->Init());
    else
        FG_LOG_ERROR("no board in the home scene; the level is set up without one");
    Ref<EnemyController> enemy = EnemyController::instance;
    if (EnemyController* e = enemy.Get())
        e->SetUp();
    else
        FG_LOG_ERROR("no enemy team in the home scene; the level has no enemies");
    if (PlayerController* p = PlayerController::instance.Get()) p->SetUp();

    // Board and enemies: each reports ready even when some of its units failed to load; the
    // time-out is for a pool that never answers at all.
    const double readyStart = Time::realtimeSinceStartup();
    // A side that is absent, or destroyed during the wait, counts as ready, so only an existing
    // one can use up the time-out.
    auto ready = WaitUntil([board, enemy, readyStart] {
        bool boardReady = !board || board->isReady;
        bool enemyReady = !enemy || enemy->isReady;
        return (boardReady && enemyReady) || Time::realtimeSinceStartup() - readyStart >= kReadyTimeout;
    });
    co_await ready;
    if (!self) co_return;
    if ((board && !board->isReady) || (enemy && !enemy->isReady))
        FG_LOG_ERROR("the {} not ready after {} s; level {} goes on with what arrived",
                     board && !board->isReady ? "board is" : "enemies are", kReadyTimeout, currentLevel);

    const double adsStart = Time::realtimeSinceStartup();
    auto ads = WaitUntil([adsStart] {
        return AdsUtility::IsInitiated() || Time::realtimeSinceStartup() - adsStart >= kAdsStartTimeout;
    });
    co_await ads;
    if (!self) co_return;
    if (!AdsUtility::IsInitiated())
        FG_LOG_WARNING("the ad service has not started after {} s; going on without ads", kAdsStartTimeout);

    SetLoadingVisible(false);
    if (MergeController* b = board.Get()) b->Enable();
    // Cleared before the signal, so a listener that calls Play or SetUp from it is not refused as
    // still setting up.
    settingUp = false;
    setUpFinished.Raise();
}

void GameController::Play() {
    if (starting || isPlaying) {
        FG_LOG_WARNING("Play while a battle starts or runs is ignored");
        return;
    }
    if (settingUp) {
        FG_LOG_WARNING("Play during the set-up is ignored");
        return;
    }
    starting = true;
    if (FirebaseManager* fb = FirebaseManager::instance.Get()) fb->LogEventLevelStart(currentLevel);
    // At once, not after the wait: a drag held through the wait would move a unit that is about
    // to fight.
    if (MergeController* b = mergeController.Get()) b->Disable();
    if (PlayPanel* play = PlayPanel::instance.Get()) play->SetUp();
    if (SoundManager* sound = SoundManager::Instance())
        if (sound->soundPrefab) sound->ChangeMusic(sound->soundPrefab->GetMusicClip(Music::battle), 0.85f);
    if (GameObject* coins = coinPanelObj.Get()) coins->SetActive(false);
    // The ticket is taken now, before the wait, so that a Clear during it is noticed.
    StartRoutine(PlayRoutine(MatchTicket::Now()));
}

Task<void> GameController::PlayRoutine(MatchTicket match) {
    Ref<GameController> self(this);
    auto wait = Delay(1.0, DelayType::Realtime);
    co_await wait;
    if (!self) co_return;
    // `starting` is left alone on this path: Clear has already reset it, and a Play for the next
    // match may have set it again.
    if (!match.IsCurrent()) {
        // The player went home during the wait; the battle of that match never starts.
        Log::Info("match: the battle was left before it began");
        co_return;
    }
    self->starting = false;
    self->isPlaying = true;
    PlayerController* player = PlayerController::instance.Get();
    EnemyController* enemy = EnemyController::instance.Get();
    if (player) player->Fight();
    if (enemy) enemy->Fight();
    if (MergeController* b = self->mergeController.Get()) b->Disable();
}

void GameController::Win() {
    // The first outcome reported for a match counts. `finishedMatch` starts at 0 and `matchToken`
    // at 1, so the first match passes; a Win then stores 1, a Lose at token 1 returns early, and
    // after Clear the token is 2 and an outcome is accepted again.
    if (finishedMatch == matchToken) return;
    finishedMatch = matchToken;
    // Logged before the routine starts, because FinishRoutine raises `currentLevel` on a win.
    if (FirebaseManager* fb = FirebaseManager::instance.Get())
        fb->LogEventLevelComplete(currentLevel, SecondsInScene(), false);
    StartRoutine(FinishRoutine(MatchTicket::Now(), true));
}

void GameController::Lose() {
    if (finishedMatch == matchToken) return;
    finishedMatch = matchToken;
    if (FirebaseManager* fb = FirebaseManager::instance.Get())
        fb->LogEventLevelComplete(currentLevel, SecondsInScene(), true);
    StartRoutine(FinishRoutine(MatchTicket::Now(), false));
}

// The payment and the level change happen before the wait. After it the ticket guards only the
// result screen, so a player who goes home within that second keeps both.
Task<void> GameController::FinishRoutine(MatchTicket match, bool won) {
    Ref<GameController> self(this);
    SoundManager* sound = SoundManager::Instance();
    if (sound) won ? sound->PlayWinSfx() : sound->PlayLoseSfx();
    isPlaying = false;
    starting = false;
    if (PlayPanel* play = PlayPanel::instance.Get()) play->Close();
    // Read before the level is raised below, so it is the finished level's reward. A loss pays
    // half by integer division: a reward of 25 gives 12.
    const int reward = CoinRewardFor(currentLevel);
    coinEarn = won ? reward : reward / 2;
    if (won) {
        if (PlayerController* player = PlayerController::instance.Get()) player->End();
    } else if (EnemyController* enemy = EnemyController::instance.Get()) {
        enemy->End();
    }
    bool saved = false;
    {
        // The coins and the next level reach the save together, or neither does.
        StorageBatch batch;
        if (CurrencyManager* wallet = CurrencyManager::Instance.Get())
            wallet->ChangeCoinValue(coinEarn, false);
        else
            FG_LOG_ERROR("no wallet; the level's coins are not paid");
        if (won) {
            ++currentLevel;
            Prefs::SetInt(kLevelKey, currentLevel);
        }
        saved = batch.Commit() || !Storage::IsOpen();
    }
    // `currentLevel` may have moved on by now: after winning level 7 it is 8, and the log line has
    // to say 7.
    const int played = won ? currentLevel - 1 : currentLevel;
    if (saved)
        Log::Infof("match: level {} {}, {} coins", played, won ? "won" : "lost", coinEarn);
    else
        FG_LOG_ERROR("level {} {}, {} coins, not saved: progress is not being saved this session", played,
                     won ? "won" : "lost", coinEarn);
    auto wait = Delay(1.0);
    co_await wait;
    if (!self || !match.IsCurrent()) co_return;
    if (ResultPanel* result = ResultPanel::instance.Get())
        result->SetUp(won);
    else
        FG_LOG_ERROR("no result screen in the home scene");
}

void GameController::Clear() {
    isPlaying = false;
    starting = false;
    // Advanced before the board, projectiles and teams are cleared, so a ticket checked during
    // those calls is already stale.
    ++matchToken;
    if (MergeController* b = mergeController.Get()) b->Clear();
    if (ProjectileAddressable* projectiles = ProjectileAddressable::instance.Get()) projectiles->Clear();
    if (PlayerController* player = PlayerController::instance.Get()) player->Clear();
    if (EnemyController* enemy = EnemyController::instance.Get()) enemy->Clear();
}

}  // namespace fg
