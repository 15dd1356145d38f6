/*
 * Joins two records by skill name, the player's saved one and the design one, to draw a skill row
 * and to pay for its next level. SetUp reads and redraws without changing the save. OnClick either
 * takes coins at once or requests an ad whose callback leads to OnAdWatched; both paths change the
 * saved record, save it and call SetUp to show the result. The saved level counts from 0, which
 * means locked, and selects both the value shown and the cost of the next step.
 */
#include "game/ui/SkillItemUI.hpp"

#include <fmt/format.h>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Storage.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/ScreenCommon.hpp"
#include "game/ui/SkillPanel.hpp"

namespace fg {
namespace {

constexpr LogTag kLogTag{"screen"};

void SetText(const Ref<UILabel>& label, const std::string& text) {
    if (UILabel* l = label.Get()) l->text = text;
}

}  // namespace

std::string SkillItemUI::FormatValue(float value) {
    // Seven significant digits, as a float holds: 0.15 x 100 reads 15, not 15.000001.
    return fmt::format("{:.7g}", value);
}

float SkillItemUI::AdsFill(int watched, int needed) {
    if (needed <= 0) return 1.0f;
    // The casts keep the fraction: 1 of 4 gives 0.25, where integer division would give 0. The
    // result is not clamped, so 5 of 4 gives 1.25.
    return static_cast<float>(watched) / static_cast<float>(needed);
}

void SkillItemUI::SetUp() {
    SaveManager* save = SaveManager::instance.Get();
    const SkillSaveData* saved = save ? save->userData.GetSkillSaveData(skillName) : nullptr;
    if (!saved) {
        FG_LOG_WARNING("no saved record of \"{}\"; its row stays as laid out", skillName);
        return;
    }
    SetText(skillNameText, saved->name);
    // Stored from 0 but shown from 1: a skill still locked at level 0 reads "LEVEL 1".
    SetText(skillLevelText, "LEVEL " + std::to_string(saved->level + 1));
    const ConfigSO* config = ScreenCommon::Config();
    const SkillData* design = config ? config->GetSkillData(skillName) : nullptr;
    // The name and level are already set by now; the rest of the row stays as it was.
    if (!design) {
        FG_LOG_WARNING("no design record of \"{}\"", skillName);
        return;
    }
    if (UIImage* i = icon.Get()) i->SetSprite(design->icon);
    const float value = design->ValueAt(saved->level);
    std::string valueIconName;
    switch (design->mech) {
        case SkillMech::effective:
            valueIconName = config->freezeIcon;
            SetText(valueText, FormatValue(value) + "s");
            break;
        case SkillMech::buffDmg:
        case SkillMech::buffHP:
            valueIconName = design->mech == SkillMech::buffDmg ? config->atkIcon : config->hpIcon;
            // Buffs are stored as fractions, so 0.25 is shown as "25%".
            SetText(valueText, FormatValue(value * 100) + "%");
            break;
        case SkillMech::attack:
        // A mech not listed above is shown like an attack, as a plain number.
        default:
            valueIconName = config->atkIcon;
            SetText(valueText, FormatValue(value));
            break;
    }
    if (UIImage* i = valueIcon.Get()) i->SetSprite(valueIconName);

    SkillPanel* panel = SkillPanel::instance.Get();
    const SkillData::SkillUpgradeCost* cost = design->CostAt(saved->level);
    // Null marks the top level. The early return matters, because the code below reads the cost.
    if (!cost) {
        ScreenCommon::Show(priceObj, false);
        ScreenCommon::Show(adsPriceObj, false);
        SetText(buttonText, "MAX");
        // The button sprites belong to the panel; without one the button keeps its present look.
        if (UIImage* b = buttonImg.Get(); b && panel) b->SetSprite(panel->upgradeSprite);
        return;
    }
    const bool ads = cost->type == SkillUpgradeCostType::ads;
    ScreenCommon::Show(priceObj, !ads);
    ScreenCommon::Show(adsPriceObj, ads);
    if (ads) {
        // With 1 ad watched of 4 the text reads "1/4" and the bar is a quarter full.
        SetText(priceAdsText, std::to_string(saved->totalAds) + "/" + std::to_string(cost->num));
        if (UIImage* fill = fillAdsImg.Get()) fill->fillAmount = AdsFill(saved->totalAds, cost->num);
    } else {
        SetText(priceText, std::to_string(cost->num));
    }
    const bool locked = saved->level == 0;
    SetText(buttonText, locked ? "UNLOCK" : "UPGRADE");
    if (UIImage* b = buttonImg.Get(); b && panel)
        b->SetSprite(locked ? panel->unlockSprite : panel->upgradeSprite);
}

void SkillItemUI::OnClick() {
    SaveManager* save = SaveManager::instance.Get();
    SkillSaveData* saved = save ? save->userData.GetSkillSaveData(skillName) : nullptr;
    const ConfigSO* config = ScreenCommon::Config();
    const SkillData* design = config ? config->GetSkillData(skillName) : nullptr;
    if (!saved || !design) return;
    const SkillData::SkillUpgradeCost* cost = design->CostAt(saved->level);
    if (!cost) return;  // the top level
    if (cost->type == SkillUpgradeCostType::ads) {
        // The callback holds a Ref and not `this`, so it looks the row up again when the ad ends
        // and skips one that is gone.
        Ref<SkillItemUI> self(this);
        AdsUtility::ShowRewardedAds("Skill", [self] {
            if (SkillItemUI* row = self.Get()) row->OnAdWatched();
        });
        return;
    }
    CurrencyManager* wallet = CurrencyManager::Instance.Get();
    // The exact price is enough: with 100 coins and a cost of 100 the purchase goes through and
    // leaves 0.
    if (!wallet || wallet->currency().coin < cost->num) return;
    {
        // The debit and the new level reach the save together.
        StorageBatch batch;
        // `cost` was fetched for the old level, so raising the level first does not change the
        // amount taken below.
        saved->level += 1;
        wallet->ChangeCoinValue(-cost->num, true);
        save->SaveUserData();
    }
    // Placed after the batch's scope, so the redraw starts once the batch has ended.
    SetUp();
}

void SkillItemUI::OnAdWatched() {
    // Read again: the ad may come back after the row moved on.
    SaveManager* save = SaveManager::instance.Get();
    SkillSaveData* saved = save ? save->userData.GetSkillSaveData(skillName) : nullptr;
    const ConfigSO* config = ScreenCommon::Config();
    const SkillData* design = config ? config->GetSkillData(skillName) : nullptr;
    const SkillData::SkillUpgradeCost* cost = saved && design ? design->CostAt(saved->level) : nullptr;
    if (!cost || cost->type != SkillUpgradeCostType::ads) {
        FG_LOG_WARNING("an ad for \"{}\" came back after its level no longer asks for ads", skillName);
        return;
    }
    saved->totalAds += 1;
    // With a cost of 3 and 2 ads counted before, this one makes 3: the level rises and the count
    // restarts at 0. Short of that, only the new count is saved.
    if (saved->totalAds >= cost->num) {
        saved->level += 1;
        saved->totalAds = 0;
    }
    save->SaveUserData();
    SetUp();
}

}  // namespace fg
