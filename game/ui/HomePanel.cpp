/*
 * Drives the screen between battles: it starts the match set-up, sells units for coins or a
 * rewarded ad, and hands over to the battle or to another panel. A purchase takes its price step
 * from the save, debits through the wallet and places its units through the board. UpdateBuyButton
 * then recomputes both buy buttons from the save and the board, and signals from the wallet and
 * the board trigger the same refresh. Much of the work continues after a wait, so coroutines and
 * callbacks hold a Ref and test it before touching the panel again.
 */
#include "game/ui/HomePanel.hpp"

#include <string>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/Storage.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/core/PanelManager.hpp"
#include "framework/core/SceneInstance.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/core/GameController.hpp"
#include "game/core/TutSO.hpp"
#include "game/merge/MergeController.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/GachaPanel.hpp"
#include "game/ui/LevelProgress.hpp"
#include "game/ui/LibraryPanel.hpp"
#include "game/ui/NewUnitPanel.hpp"
#include "game/ui/SettingPanel.hpp"
#include "game/ui/ShopPanel.hpp"
#include "game/ui/SkillPanel.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->ClickBtnSound();
}

void PlayTheme() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(Music::theme, 0.7f);
}

int PriceAt(int index) {
    SheetDataManager* sheet = SheetDataManager::Instance.Get();
    return sheet ? sheet->GetPrice(index) : 0;
}

}  // namespace

void HomePanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    // Read before the next line writes the key: the first run finds 0 and gets the tutorials, a
    // later run finds 1 and does not.
    isFirstPlay = Prefs::GetInt(kFirstPlayKey, 0) == 0;
    Prefs::SetInt(kFirstPlayKey, 1);
    Ref<HomePanel> self(this);
    // A hidden screen skips the refresh; SetUp and SetUpAsync both call UpdateBuyButton before
    // showing it, so it does not come back with old prices.
    auto refresh = [self] {
        HomePanel* home = self.Get();
        if (home && home->gameObject().activeInHierarchy()) home->UpdateBuyButton();
    };
    if (CurrencyManager* wallet = CurrencyManager::Instance.Get())
        walletRefresh = wallet->updateBuyButton.Connect(refresh);
    if (MergeController* board = MergeController::instance.Get())
        slotsRefresh = board->slotsChanged.Connect(refresh);
}

void HomePanel::SetUp() {
    Forget(SetUpThenTutorial());
    PlayTheme();
    UpdateBuyButton();
    ShowWithStrip();
}

void HomePanel::ShowWithStrip() {
    Show();
    if (LevelProgress* strip = levelProgress.Get()) strip->SetUp();
}

Task<void> HomePanel::SetUpAsync() {
    Ref<HomePanel> self(this);
    PlayTheme();
    Task<void> setUp = SetUpThenTutorial();
    co_await setUp;
    // The panel may be gone after the wait, so from here on it is reached through `self` alone.
    if (!self) co_return;
    self->UpdateBuyButton();
    self->ShowWithStrip();
    // Level 1 stays without the banner; the test passes from level 2 on.
    if (GameController* gc = GameController::instance.Get(); gc && gc->currentLevel > 1)
        AdsUtility::ShowCollapsibleBanner();
}

Task<void> HomePanel::SetUpThenTutorial() {
    Ref<HomePanel> self(this);
    GameController* gc = GameController::instance.Get();
    if (!gc) {
        FG_LOG_ERROR("no match controller; the level is not set up");
        co_return;
    }
    // Two rebuilds of the board must not overlap. The later caller's task ends here, without
    // asking the tutorials.
    if (gc->IsSettingUp()) {
        FG_LOG_WARNING("a set-up is already running; this one is ignored");
        co_return;
    }
    Task<void> setUp = gc->SetUp();
    co_await setUp;
    if (!self) co_return;
    // Once the board stands: a tutorial arranges the units the rebuild has placed.
    self->UpdateBuyButton();
    self->CheckTutorials();
}

// Asks the tutorials in list order and keeps the first whose Check returns true; those after it
// are not asked. While an action is set the running tutorial is left as it is, otherwise
// `runningTut` is cleared first, so it stays empty when none starts.
void HomePanel::CheckTutorials() {
    if (!isFirstPlay) return;
    GameController* gc = GameController::instance.Get();
    if (gc && gc->actionOnTut) return;  // one is running
    runningTut.reset();
    for (const std::shared_ptr<TutSO>& tut : tutSOs) {
        if (tut && tut->Check()) {
            runningTut = tut;
            return;
        }
    }
}

void HomePanel::Refresh(TypeAttack type) {
    SaveManager* save = SaveManager::instance.Get();
    const bool range = type == TypeAttack::range;
    const int index = save ? (range ? save->userData.rangePriceIndex : save->userData.meleePriceIndex) : 0;
    const int price = PriceAt(index);
    const int coins = save ? save->userData.currency.coin : 0;
    // Strictly more than the price: at a price of 100, a player with 100 coins sees the ad look
    // and one with 101 the coin look. Buy draws the same border with `<=`, and the two must change
    // together. Without a save both the index and the coins count as 0.
    const bool byCoins = coins > price;
    if (GameObject* go = (range ? adsRangePrice : adsMeleePrice).Get()) go->SetActive(!byCoins);
    if (GameObject* go = (range ? coinRangePrice : coinMeleePrice).Get()) go->SetActive(byCoins);
    if (UILabel* label = (range ? rangePriceTmp : meleePriceTmp).Get()) label->text = std::to_string(price);
}

void HomePanel::UpdateBuyButton() {
    MergeController* board = MergeController::instance.Get();
    if (!board) {
        if (UIButton* b = buyRangeBtn.Get()) b->interactable = false;
        if (UIButton* b = buyMeleeBtn.Get()) b->interactable = false;
        return;
    }
    Refresh(TypeAttack::range);
    Refresh(TypeAttack::normal);
    // A free slot is the only condition for both kinds. Too few coins do not disable a button,
    // because the ad is then the way to pay.
    const bool slot = board->IsAnySlot();
    if (UIButton* b = buyRangeBtn.Get()) b->interactable = slot;
    if (UIButton* b = buyMeleeBtn.Get()) b->interactable = slot;
}

void HomePanel::Update() {
    for (const Ref<GameObject>& ref : auraTrans)
        if (GameObject* go = ref.Get())
            go->transform().SetLocalRotation(go->transform().localRotation() + speed.z);
}

void HomePanel::BuyRange() {
    if (isClosing) return;
    Buy(TypeAttack::range, false);
}

void HomePanel::BuyMelee() {
    Buy(TypeAttack::normal, false);
}

void HomePanel::BuyMeleeTut() {
    Buy(TypeAttack::normal, true);
}

// Settles the way of paying once, before anything changes. The ad path returns early and leaves
// the coins and the price index alone; the coin path debits, advances the index, saves, and then
// places the units.
void HomePanel::Buy(TypeAttack type, bool tutButton) {
    PlayClick();
    const bool range = type == TypeAttack::range;
    GameObject* adLook = (range ? adsRangePrice : adsMeleePrice).Get();
    SaveManager* save = SaveManager::instance.Get();
    const int price = save ? PriceAt(range ? save->userData.rangePriceIndex : save->userData.meleePriceIndex) : 0;
    // The tutorial's own buy button stands in for the kind's, whose looks it hides: the coins
    // decide as the looks would, so that no purchase takes more coins than the player has.
    const bool byAd = (adLook && adLook->activeInHierarchy()) || (save && save->userData.currency.coin <= price);
    Ref<HomePanel> self(this);
    if (byAd) {
        // The reward arrives later, when the panel may no longer exist, hence the Ref. A normal ad
        // purchase passes a multiplier of 2, so a template of one unit grants two; the tutorial
        // button goes through OnBuyMeleeTut, which takes no multiplier.
        AdsUtility::ShowRewardedAds("Home", [self, type, tutButton] {
            HomePanel* home = self.Get();
            if (!home) return;
            // The buy tutorial waits for a purchase with every other button gone; paid by an ad it
            // advances as a coin purchase does, or the first run could not go on.
            GameController* gc = GameController::instance.Get();
            if (gc && gc->actionOnTut && home->runningTut && home->runningTut->StepsOnRewardedPurchase()) {
                // Called through a copy, so the callable stays alive even if the step itself
                // replaces or clears `actionOnTut`.
                TutAction step = gc->actionOnTut;
                step(1);
            }
            if (tutButton)
                Forget(home->OnBuyMeleeTut());
            else
                Forget(home->OnBuy(type, 2));
        });
        return;
    }
    GameController* gc = GameController::instance.Get();
    if (gc && gc->actionOnTut) {
        TutAction step = gc->actionOnTut;
        step(1);
    }
    CurrencyManager* wallet = CurrencyManager::Instance.Get();
    if (!save || !wallet) {
        FG_LOG_ERROR("no save or wallet; nothing is bought");
        return;
    }
    // A reference into the save, so the increment below moves the stored step. `price` was read
    // before that: at index 3 the player pays entry 3, and the next purchase of this kind looks up
    // entry 4.
    int& index = range ? save->userData.rangePriceIndex : save->userData.meleePriceIndex;
    // The debit, the advanced price index and the granted units (as waiting rewards, until they
    // stand on the board) reach the save in one write.
    StorageBatch batch;
    wallet->ChangeCoinValue(-price, true);
    ++index;
    save->SaveUserData();
    if (tutButton)
        Forget(OnBuyMeleeTut());
    else
        Forget(OnBuy(type, 1));
    // The purchase stands for this session; the save keeps what it held before it, whole.
    if (!batch.Commit() && Storage::IsOpen())
        FG_LOG_ERROR("the purchase for {} coins was not saved; progress is not being saved this session", price);
}

Task<void> HomePanel::OnBuy(TypeAttack type, int multi) {
    Ref<HomePanel> self(this);
    // Turned off while the units are being placed; the UpdateBuyButton after the wait turns it on
    // again if a slot is free.
    if (UIButton* b = (type == TypeAttack::range ? buyRangeBtn : buyMeleeBtn).Get()) b->interactable = false;
    const PackReward& templ = type == TypeAttack::range ? rangeReward : meleeReward;
    PackReward::RewardList copies;
    for (const PackReward::Reward& r : templ.rewards) {
        // Each reward is copied before it is multiplied. Scaling the template itself would carry
        // over into later purchases: with an amount of 1 and `multi` 2 the copy holds 2 and the
        // template still 1.
        auto copy = std::make_shared<PackReward::Reward>(r);
        copy->amount *= multi;
        copies.push_back(std::move(copy));
    }
    MergeController* board = MergeController::instance.Get();
    // The coins or the ad are already spent at this point, so the units go into the save as
    // waiting rewards instead of being dropped.
    if (!board) {
        FG_LOG_ERROR("no board; the purchase waits among the stored rewards");
        if (SaveManager* save = SaveManager::instance.Get())
            for (const auto& r : copies) save->StoreMergableData(r);
        co_return;
    }
    Task<void> placing = board->AddMergable(std::move(copies));
    co_await placing;
    if (self) self->UpdateBuyButton();
}

Task<void> HomePanel::OnBuyMeleeTut() {
    Ref<HomePanel> self(this);
    if (UIButton* b = buyMeleeBtn.Get()) b->interactable = false;
    MergeController* board = MergeController::instance.Get();
    if (!board) co_return;
    Task<void> placing = board->AddMergableTut();
    co_await placing;
    if (self) self->UpdateBuyButton();
}

void HomePanel::Play() {
    if (isClosing) return;
    GameController* gc = GameController::instance.Get();
    if (!gc || gc->IsSettingUp() || gc->IsStarting() || gc->isPlaying) return;
    Ref<LevelProgress> strip = levelProgress;
    // The match starts only in Close's callback. It captures the strip rather than the panel, and
    // fetches the controller again because time may have passed since the checks above.
    Close([strip] {
        PlayClick();
        GameController* c = GameController::instance.Get();
        if (!c) return;
        // A running tutorial hears of the press before the match starts. Play reports 10 where a
        // purchase reports 1, so a tutorial can tell the two apart.
        if (c->actionOnTut) {
            TutAction step = c->actionOnTut;
            step(10);
        }
        c->Play();
        if (LevelProgress* s = strip.Get()) s->Close();
    });
}

void HomePanel::OpenScreen(Panel* screen) {
    // Also ignored while a pop-up is open. Both tests come before the sound, so an ignored tap
    // stays silent; a missing screen still clicks but opens nothing.
    if (isClosing || PanelManager::OpenPopUp()) return;
    PlayClick();
    if (screen) screen->SetUp();
}

void HomePanel::Setting() {
    OpenScreen(SettingPanel::Instance.Get());
}
void HomePanel::Skill() {
    OpenScreen(SkillPanel::instance.Get());
}
void HomePanel::Gacha() {
    OpenScreen(GachaPanel::instance.Get());
}
void HomePanel::DailyReward() {
    OpenScreen(DailyRewardPanel::instance.Get());
}
void HomePanel::Library() {
    OpenScreen(LibraryPanel::instance.Get());
}
void HomePanel::Shop() {
    OpenScreen(ShopPanel::instance.Get());
}

void HomePanel::ShowUnitPanel() {
    if (isClosing || PanelManager::OpenPopUp()) return;
    if (NewUnitPanel* p = NewUnitPanel::instance.Get()) p->SetUp(5);
}

void HomePanel::ReplayBtn() {
    GameController* gc = GameController::instance.Get();
    // A second set-up over one under way would rebuild the board twice at once.
    if (!gc || gc->IsSettingUp() || gc->IsStarting() || gc->isPlaying) return;
    // The old match is cleared before the new set-up begins. The screen itself stays shown, and
    // SetUpThenTutorial refreshes the buy buttons and asks the tutorials again once the board is
    // back.
    gc->Clear();
    Forget(SetUpThenTutorial());
}

}  // namespace fg
