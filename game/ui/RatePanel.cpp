/*
 * Runs the rating prompt from the star choice to the return home. SelectStar has to come before
 * Rate, which ignores a press without a choice. Rating and closing both pass ReturnHome to Close
 * as the closing action, so the level is cleared only after the prompt is done.
 */
#include "game/ui/RatePanel.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/UIButton.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/core/GameController.hpp"
#include "game/data/PrefInfo.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/ScreenCommon.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

void RatePanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void RatePanel::SetUp() {
    currentRate = -1;
    if (UIButton* b = rateBtn.Get()) b->interactable = false;
    ScreenCommon::Show(coinPanelObj, false);
    for (const Ref<GameObject>& star : listActiveStars) ScreenCommon::Show(star, false);
    Panel::SetUp();
}

void RatePanel::SelectStar(int index) {
    ScreenCommon::Click();
    if (UIButton* b = rateBtn.Get()) b->interactable = true;
    // Every star is set again, so a lower choice after a higher one puts the extra stars out:
    // index 3 lights entries 0 to 2 and darkens 3 and 4.
    for (size_t i = 0; i < listActiveStars.size(); ++i)
        ScreenCommon::Show(listActiveStars[i], static_cast<int>(i) < index);
    currentRate = index;
}

void RatePanel::Rate() {
    if (isClosing) return;
    ScreenCommon::Click();
    if (currentRate == -1) return;
    // Three stars or fewer close without setting the rated mark, so the prompt can return; 4 and 5
    // go on to set it.
    if (currentRate <= 3) {
        RateToClose();
        return;
    }
    PrefInfo::SetRated();
    RateToClose();
    Application::OpenURL(storeDetailsAddress + "?id=" + Application::identifier());
}

void RatePanel::RateToClose() {
    FG_LOG_ERROR("rate");
    // The closing action runs later, so it holds a Ref and checks it instead of capturing `this`.
    Ref<RatePanel> self(this);
    Close([self] {
        if (RatePanel* p = self.Get()) p->ReturnHome(true);
    });
}

void RatePanel::CloseRate() {
    if (isClosing) return;
    FG_LOG_ERROR("close rate");
    ScreenCommon::Click();
    Ref<RatePanel> self(this);
    Close([self] {
        if (RatePanel* p = self.Get()) p->ReturnHome(false);
    });
}

void RatePanel::ReturnHome(bool rated) {
    GameController* gc = GameController::instance.Get();
    const int level = gc ? gc->currentLevel : 1;
    // The comparison is strict: with a setting of 5, level 5 shows no ad and level 6 does. The
    // callback only logs, so the way home below does not depend on it.
    if (FirebaseRemoteConfig::minLevelShowAd < level)
        AdsUtility::ShowInterstitialAds("win", [rated] {
            if (rated) FG_LOG_ERROR("rate show ads");
        });
    if (!gc) return;
    if (gc->IsSettingUp()) {
        FG_LOG_WARNING("a set-up is already running; home is not set up again");
        return;
    }
    gc->Clear();
    if (HomePanel* home = HomePanel::instance.Get()) Forget(home->SetUpAsync());
}

void RatePanel::Deactive() {
    Panel::Deactive();
    ScreenCommon::Show(coinPanelObj, true);
}

}  // namespace fg
