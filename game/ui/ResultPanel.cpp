/*
 * Runs one result from the banner to the home screen. SetUp starts a result by raising
 * resultSerial and clearing outcomeTaken; after that a paid claim or Home, whichever sets the flag
 * first, decides it. A claim waits for a delay and then an ad, and checks serial and flags after
 * each wait. Both outcomes meet in Leave, which chooses between the rating prompt, an interstitial
 * and going straight home.
 */
#include "game/ui/ResultPanel.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "framework/core/PanelManager.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/core/GameController.hpp"
#include "game/data/PrefInfo.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/ui/CoinFly.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/LuckyWheel.hpp"
#include "game/ui/RatePanel.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

void ResultPanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void ResultPanel::SetUp(bool win) {
    GameController* gc = GameController::instance.Get();
    if (gc)
        if (GameObject* coins = gc->coinPanelObj.Get()) coins->SetActive(true);
    isWin = win;
    // A new serial makes a claim still waiting from an earlier result recognise that it is out of
    // date.
    ++resultSerial;
    outcomeTaken = false;
    if (UIButton* b = claimRewardBtn.Get()) b->interactable = true;
    if (UIImage* banner = bannerImg.Get()) {
        banner->SetSprite(win ? winSprite : loseSprite);
        banner->SetNativeSize();
    }
    if (UILabel* text = coinText.Get()) text->text = "COLLECT +" + std::to_string(gc ? gc->coinEarn : 0);
    Panel::SetUp();
    if (LuckyWheel* wheel = luckyWheel.Get()) {
        wheel->SetUp();
        Ref<ResultPanel> self(this);
        wheel->actionOnChangeValue = [self] {
            if (ResultPanel* p = self.Get()) p->SetCoinBonusText();
        };
    }
    // Fills the label for the wheel's starting value, without waiting for the wheel to report a
    // change.
    SetCoinBonusText();
}

void ResultPanel::SetCoinBonusText() {
    GameController* gc = GameController::instance.Get();
    LuckyWheel* wheel = luckyWheel.Get();
    const int earned = gc ? gc->coinEarn : 0;
    // 40 coins with the wheel at 3 show 120; without a wheel the multiple is 1.
    if (UILabel* text = coinBonusText.Get())
        text->text = std::to_string(earned * (wheel ? wheel->GetCurrentValue() : 1));
}

void ResultPanel::ClaimReward() {
    if (isClosing || outcomeTaken) return;
    StartRoutine(ClaimRoutine(resultSerial));
}

// `result` is the serial at the time of the press. The outcome stays open during both waits, so
// Home still works and cancels the claim.
Task<void> ResultPanel::ClaimRoutine(uint32_t result) {
    Ref<ResultPanel> self(this);
    // Blocks a second claim during the wait; the next SetUp enables the button again.
    if (UIButton* b = claimRewardBtn.Get()) b->interactable = false;
    if (LuckyWheel* wheel = luckyWheel.Get()) wheel->Claim();
    auto wait = Delay(kClaimDelay);
    co_await wait;
    // During the delay the panel may have gone, started closing or been set up for another result;
    // no ad is asked for then.
    if (!self || self->resultSerial != result || self->outcomeTaken || self->isClosing) co_return;
    AdsUtility::ShowRewardedAds("Result", [self, result] {
        ResultPanel* p = self.Get();
        if (!p || p->resultSerial != result || p->outcomeTaken || p->isClosing ||
            !p->gameObject().activeInHierarchy()) {
            Log::Info("result: the claim's ad ended after the result was left; nothing is paid");
            return;
        }
        p->OnClaimReward();
    });
}

void ResultPanel::OnClaimReward() {
    if (outcomeTaken) return;
    // Set before the payment, so a repeated call cannot pay twice.
    outcomeTaken = true;
    GameController* gc = GameController::instance.Get();
    LuckyWheel* wheel = luckyWheel.Get();
    // With 40 earned and the wheel at 3, 40 x (3 - 1) = 80 is added, which brings the total to the
    // 120 on the label.
    const int earned = gc ? gc->coinEarn : 0;
    // The level's own coins were paid when it ended; the claim adds the rest of the multiple.
    if (CurrencyManager* wallet = CurrencyManager::Instance.Get())
        wallet->ChangeCoinValue(earned * ((wheel ? wheel->GetCurrentValue() : 1) - 1), true);
    Leave();
}

void ResultPanel::ToHome() {
    if (isClosing || outcomeTaken) return;
    outcomeTaken = true;
    Leave();
}

void ResultPanel::Leave() {
    GameController* gc = GameController::instance.Get();
    const int level = gc ? gc->currentLevel : 1;
    Ref<ResultPanel> self(this);
    auto goHome = [self] {
        if (ResultPanel* p = self.Get()) p->OnGoHome();
    };
    const auto& rateLevels = FirebaseRemoteConfig::showRateLevels;
    // The list is compared with the current level less one: an entry of 5 matches when the current
    // level is 6. A loss or an earlier rating skips the prompt.
    if (isWin && !PrefInfo::IsRated() &&
        std::find(rateLevels.begin(), rateLevels.end(), level - 1) != rateLevels.end()) {
        // The prompt goes home itself once it has closed.
        Close([self] {
            RatePanel* rate = RatePanel::instance.Get();
            // Never over another pop-up: then straight home, as after a loss. (This screen's own
            // close is finishing as the action runs.)
            if (rate && !PanelManager::OpenPopUp(self.Get()))
                rate->SetUp();
            else if (ResultPanel* p = self.Get())
                p->OnGoHome();
        });
        return;
    }
    if (FirebaseRemoteConfig::minLevelShowAd < level) {
        // The screen closes from the ad's callback, and home follows from the close, so the ad,
        // the close and the home set-up run one after another.
        AdsUtility::ShowInterstitialAds("result", [self, goHome] {
            if (ResultPanel* p = self.Get()) p->Close(goHome);
        });
    } else {
        Close(goHome);
    }
}

void ResultPanel::OnGoHome() {
    // The coin effect starts before the checks below, so it plays even when home is not set up
    // again.
    if (CoinFly* fly = CoinFly::instance.Get()) fly->SetUp(CurrencyType::coin);
    GameController* gc = GameController::instance.Get();
    if (!gc) return;
    if (gc->IsSettingUp()) {
        FG_LOG_WARNING("a set-up is already running; home is not set up again");
        return;
    }
    gc->Clear();
    if (HomePanel* home = HomePanel::instance.Get()) Forget(home->SetUpAsync());
}

}  // namespace fg
