/*
 * Switches between two skill pages and refreshes the rows along with them. SetUp selects the
 * active page and updates the rows before the base panel's SetUp runs, so the screen opens with
 * current levels.
 */
#include "game/ui/SkillPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/ui/ScreenCommon.hpp"
#include "game/ui/SkillItemUI.hpp"

namespace fg {

void SkillPanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void SkillPanel::SetUp() {
    Tab(0);
    Panel::SetUp();
}

void SkillPanel::Tab(int type) {
    const bool active = type == 0;
    ScreenCommon::SelectTab(active ? activeBtn.Get() : passiveBtn.Get(),
                            active ? passiveBtn.Get() : activeBtn.Get());
    ScreenCommon::Show(activeTab, active);
    ScreenCommon::Show(passiveTab, !active);
    // Refreshes the rows of both pages, whichever is shown, since `items` is one list.
    UpdateItem();
}

void SkillPanel::UpdateItem() {
    for (const Ref<SkillItemUI>& row : items)
        if (SkillItemUI* r = row.Get()) r->SetUp();
}

void SkillPanel::OnDisable() {
    AdsUtility::ShowCollapsibleBanner();
}

}  // namespace fg
