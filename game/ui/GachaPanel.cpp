/*
 * Trades a rewarded ad for the unit on the wheel's selected segment. ClaimReward does the checks
 * and requests the ad; OnClaimReward reads the selection, delivers the unit, stops the wheel and
 * closes the panel. The wheel keeps turning in between, so the segment is settled by the moment
 * the ad succeeds, not by the press.
 */
#include "game/ui/GachaPanel.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Task.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/merge/MergeController.hpp"
#include "game/save/SaveManager.hpp"
#include "game/ui/GachaWheel.hpp"
#include "game/ui/GachaWheelItem.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

void GachaPanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void GachaPanel::SetUp() {
    Panel::SetUp();
    if (GachaWheel* wheel = gachaWheel.Get()) wheel->SetUp();
}

void GachaPanel::ClaimReward() {
    // The prize was granted and the screen is on its way out: a second tap grants no second one.
    if (isClosing) return;
    MergeController* board = MergeController::instance.Get();
    // A missing board counts as having no room, so no ad is requested.
    FG_FAIL_IF(!board || !board->IsAnySlot(), "Not enough space");
    Ref<GachaPanel> self(this);
    AdsUtility::ShowRewardedAds("Gacha", [self] {
        // The ad may outlast the panel, hence the Ref resolved on success.
        if (GachaPanel* p = self.Get()) p->OnClaimReward();
    });
}

void GachaPanel::OnClaimReward() {
    GachaWheel* wheel = gachaWheel.Get();
    GachaWheelItem* item = wheel ? wheel->GetCurrentValue() : nullptr;
    if (!item) {
        FG_LOG_ERROR("no selected segment; the reward cannot be granted");
        return;
    }
    MergeController* board = MergeController::instance.Get();
    if (board) {
        // The board may have filled up while the ad played: the grant then waits for a free tile.
        if (!board->IsAnySlot())
            FG_LOG_WARNING("the board filled up during the ad; the unit waits for a free tile");
        // The add is a task that nobody here awaits; the panel closes without waiting for the unit
        // to land.
        Forget(board->AddMergable(item->type, item->value));
    } else if (SaveManager* save = SaveManager::instance.Get()) {
        FG_LOG_WARNING("no board; the unit waits for a free tile");
        auto reward = std::make_shared<PackReward::Reward>();
        reward->type = PackReward::RewardType::unit;
        reward->amount = 1;
        // Stored unit rewards carry the level in id and the kind in typeAttack.
        reward->id = item->value;
        reward->typeAttack = item->type;
        save->StoreMergableData(reward);
    }
    FG_LOG_ERROR("value {}/ {}", item->value, item->type == TypeAttack::range ? "range" : "normal");
    // Clearing the flag ends the wheel's rotation loop, and prevIndex keeps the chosen segment.
    wheel->isRotating = false;
    Close();
}

void GachaPanel::OnDisable() {
    AdsUtility::ShowCollapsibleBanner();
}

}  // namespace fg
