/*
 * Drives one mission row from the save record. SetUp writes the texts and hands the kind's claim
 * states and best level to its overload, which picks the claimed, claimable or not reached look.
 * OnClick relies on the canClaim flag left by that pass, marks the row, pays the coins and runs
 * SetUp again to repaint. The text and the payout both come from RewardOf, so they agree.
 */
#include "game/ui/MissionItemUI.hpp"

#include <string>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/core/GameUtility.hpp"
#include "game/core/GameController.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/NoticeController.hpp"
#include "game/ui/ScreenCommon.hpp"

namespace fg {
namespace {

constexpr LogTag kLogTag{"screen"};

/// The row's coins; 0 with an error when the config has no entry for it.
int RewardOf(int id) {
    const ConfigSO* config = ScreenCommon::Config();
    if (!config || id < 0 || id >= static_cast<int>(config->sumRewards.size())) {
        FG_LOG_ERROR("no coin reward for row {}", id);
        return 0;
    }
    return config->sumRewards[static_cast<size_t>(id)];
}

// Points into the save's own record, so a write through it changes the save data directly. It is
// null without a save, and every kind other than range uses the melee states.
std::array<int, 8>* StatesOf(TypeAttack kind) {
    SaveManager* save = SaveManager::instance.Get();
    if (!save) return nullptr;
    return kind == TypeAttack::range ? &save->userData.rangeSumRewardStates
                                     : &save->userData.meleeSumRewardStates;
}

void SetText(const Ref<UILabel>& label, const std::string& text) {
    if (UILabel* l = label.Get()) l->text = text;
}

}  // namespace

void MissionItemUI::SetUp() {
    // Cleared first, so that the early exits for a missing save or an id out of range leave the
    // row unclaimable.
    canClaim = false;
    const std::string coins = GameUtility::NumberToText(RewardOf(id));
    SetText(valueText, coins);
    SetText(claimedValueText, coins);
    SetText(cantClaimValueText, coins);
    SetText(detailText, std::string(type == TypeAttack::range ? "Summon Robot " : "Summon Monster ") +
                            std::to_string(require + 1));
    SaveManager* save = SaveManager::instance.Get();
    std::array<int, 8>* states = StatesOf(type);
    if (!save || !states) return;
    SetUp(*states, type == TypeAttack::range ? save->userData.currentMaxRangeUnit
                                             : save->userData.currentMaxMeleeUnit);
}

void MissionItemUI::SetUp(const std::array<int, 8>& states, int maxSum) {
    DailyRewardPanel* panel = DailyRewardPanel::instance.Get();
    if (id < 0 || id >= static_cast<int>(states.size())) {
        FG_LOG_ERROR("row {} has no state", id);
        return;
    }
    UIImage* back = bg.Get();
    // A claimed row leaves before canClaim is touched, so it keeps the false given by the plain
    // SetUp.
    if (states[static_cast<size_t>(id)] != 0) {
        if (back && panel) back->SetSprite(panel->claimedSprite);
        ScreenCommon::Show(canClaimObj, false);
        ScreenCommon::Show(cantClaimObj, false);
        ScreenCommon::Show(claimedObj, true);
        ScreenCommon::Show(tickObj, true);
        ScreenCommon::Show(progressObj, false);
        return;
    }
    ScreenCommon::Show(claimedObj, false);
    ScreenCommon::Show(tickObj, false);
    ScreenCommon::Show(progressObj, true);
    if (back && panel) back->SetSprite(panel->claimSprite);
    const bool reached = maxSum >= require;
    // The bar is all or nothing; a best level below the requirement shows as empty.
    if (UIImage* fill = progressImg.Get()) fill->fillAmount = reached ? 1.0f : 0.0f;
    canClaim = reached;
    ScreenCommon::Show(canClaimObj, reached);
    ScreenCommon::Show(cantClaimObj, !reached);
}

void MissionItemUI::OnClick() {
    if (!canClaim) return;
    std::array<int, 8>* states = StatesOf(type);
    CurrencyManager* wallet = CurrencyManager::Instance.Get();
    // The flag is only as fresh as the last SetUp, so the state is read again to keep a row from
    // paying twice. The wallet is checked before the row is marked, so a missing one does not use
    // up the reward. The index relies on the range check made before canClaim was set.
    if (!states || !wallet || (*states)[static_cast<size_t>(id)] != 0) return;
    (*states)[static_cast<size_t>(id)] = 1;
    // The wallet saves the record, the row's state with the coins.
    wallet->ChangeCoinValue(RewardOf(id), true);
    // Raised after the state and the coins have changed, so the badges judge by the new record.
    NoticeController::CheckAll(NoticeType::dailyAndMission);
    SetUp();
}

}  // namespace fg
