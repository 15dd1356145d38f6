/*
 * Switches between the calendar and the missions and refreshes the rows of the page being shown.
 * SetUp fills the daily page before the base class opens the panel, and each later Tab call reads
 * the state anew. The hidden page is left stale until its own tab is chosen.
 */
#include "game/ui/DailyRewardPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/save/SaveManager.hpp"
#include "game/ui/DailyRewardItemUI.hpp"
#include "game/ui/MissionItemUI.hpp"
#include "game/ui/ScreenCommon.hpp"

namespace fg {

void DailyRewardPanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void DailyRewardPanel::SetUp() {
    Tab(0);
    Panel::SetUp();
}

void DailyRewardPanel::Tab(int id) {
    // Any id other than 0 leads to the missions page.
    const bool daily = id == 0;
    ScreenCommon::SelectTab(daily ? dailyBtn.Get() : misssionsBtn.Get(),
                            daily ? misssionsBtn.Get() : dailyBtn.Get());
    ScreenCommon::Show(dailyObj, daily);
    ScreenCommon::Show(missionsObj, !daily);
    if (!daily) {
        for (const Ref<MissionItemUI>& row : missionItems)
            if (MissionItemUI* r = row.Get()) r->SetUp();
        return;
    }
    SaveManager* save = SaveManager::instance.Get();
    // With no save manager the cells are still set up, for day 0.
    const int day = save ? save->userData.GetCurrentDay() : 0;
    for (const Ref<DailyRewardItemUI>& cell : dailyItems)
        if (DailyRewardItemUI* c = cell.Get()) c->SetUp(day);
}

void DailyRewardPanel::OnDisable() {
    AdsUtility::ShowCollapsibleBanner();
}

}  // namespace fg
