/*
 * Draws one calendar day from the saved flags and turns a tap into a grant. SetUp picks one of
 * three looks (claimed, still to come, claimable) and sets canClaim for the last alone; OnClick
 * trusts that flag and goes to Claim directly or through a rewarded ad. Claim reads the saved flag
 * again, marks it, grants, and calls SetUp so that the cell shows its new state.
 */
#include "game/ui/DailyRewardItemUI.hpp"

#include <string>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "game/save/SaveManager.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/NoticeController.hpp"
#include "game/ui/ScreenCommon.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

void DailyRewardItemUI::SetUp(int currentDay) {
    // Cleared first, so each early return below leaves the cell unclaimable.
    canClaim = false;
    if (UILabel* label = valueText.Get()) {
        const bool coin =
            !reward.rewards.empty() && reward.rewards.front().type == PackReward::RewardType::coin;
        label->text = coin ? std::to_string(reward.rewards.front().amount) : "";
    }
    SaveManager* save = SaveManager::instance.Get();
    // This check also covers Claim, which indexes dailyState with no test of its own: OnClick gets
    // there only when canClaim was set further down.
    if (!save || id < 0 || id >= static_cast<int>(save->userData.dailyState.size())) {
        FG_LOG_ERROR("cell {} has no day in the calendar", id);
        return;
    }
    CanvasGroup* group = cg.Get();
    if (save->userData.dailyState[static_cast<size_t>(id)] != 0) {
        if (group) group->alpha = 1;
        ScreenCommon::Show(tickObj, true);
        return;
    }
    // On day index 2, unclaimed cells 0 to 2 pass this test and stay claimable, while 3 to 6 are
    // faded.
    if (currentDay < id) {
        if (group) group->alpha = 0.7f;
        ScreenCommon::Show(tickObj, false);
        return;
    }
    canClaim = true;
    if (group) group->alpha = 1;
    ScreenCommon::Show(tickObj, false);
    DailyRewardPanel* panel = DailyRewardPanel::instance.Get();
    if (!panel) return;
    // On day index 3, cell 3 gets the highlighted pictures and an unclaimed cell 1 the normal
    // ones. On day index 6 even the last cell keeps the normal look.
    const bool today = id == currentDay && currentDay != 6;
    if (UIImage* img = bg.Get()) img->SetSprite(today ? panel->currentSprite : panel->normalSprite);
    if (UIImage* img = polygon.Get()) img->SetSprite(today ? panel->polygonCurrent : panel->polygonNormal);
}

void DailyRewardItemUI::OnClick() {
    ScreenCommon::Click();
    if (!canClaim) return;
    if (!isAds) {
        Claim();
        return;
    }
    Ref<DailyRewardItemUI> self(this);
    AdsUtility::ShowRewardedAds("DailyReward", [self] {
        if (DailyRewardItemUI* cell = self.Get()) cell->Claim();
    });
}

void DailyRewardItemUI::Claim() {
    SaveManager* save = SaveManager::instance.Get();
    if (!save) {
        FG_LOG_ERROR("no save manager; the claim is not made");
        return;
    }
    int& state = save->userData.dailyState[static_cast<size_t>(id)];
    if (state != 0) {
        FG_LOG_WARNING("day {} was claimed already; nothing more is granted", id);
        return;
    }
    // The flag must be set before ClaimReward, whose save has to include it, and before the
    // notices are checked.
    state = 1;
    NoticeController::CheckAll(NoticeType::dailyAndMission);
    // Saves the record with the flag first, then grants.
    save->ClaimReward(reward);
    // The manager is looked up again after the grant rather than reused; without one the cell is
    // drawn for day 0.
    SaveManager* now = SaveManager::instance.Get();
    SetUp(now ? now->userData.GetCurrentDay() : 0);
}

}  // namespace fg
