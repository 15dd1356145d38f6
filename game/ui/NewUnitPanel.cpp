/*
 * Shows a unit kind's attack, health and dancing figure when the merge board signals it. PostInit
 * records the panel as the scene's instance and connects to the board; the handler passes the kind
 * to the indexed SetUp unless another pop-up is open. That SetUp fills the numbers, opens the
 * panel and then dresses the figure.
 */
#include "game/ui/NewUnitPanel.hpp"

#include "engine/animation/SkeletonGraphic.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/core/PanelManager.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/data/ObjectStatSO.hpp"
#include "game/merge/MergeController.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

void NewUnitPanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    // The board has to exist by now: without one, nothing is connected and PostInit leaves no
    // later attempt.
    if (MergeController* board = MergeController::instance.Get()) {
        Ref<NewUnitPanel> self(this);
        boardLink = board->newUnitReached.Connect([self](int index) {
            // Never over another pop-up; the library still shows the new unit.
            if (Panel* other = PanelManager::OpenPopUp()) {
                Log::Infof("screen: unit kind {} reached while {} is open; its reveal is not shown", index,
                           other->gameObject().name());
                return;
            }
            if (NewUnitPanel* p = self.Get()) p->SetUp(index);
        });
    }
}

void NewUnitPanel::SetUp(int index) {
    SheetDataManager* sheets = SheetDataManager::Instance.Get();
    auto stats = sheets ? sheets->objectStats() : nullptr;
    // A kind without stats still opens the panel, with both texts left as they were.
    if (stats && index >= 0 && index < static_cast<int>(stats->stats.size())) {
        const ObjectStat& row = stats->stats[static_cast<size_t>(index)];
        if (UILabel* t = dmgText.Get()) t->text = std::to_string(row.atk);
        if (UILabel* t = hpText.Get()) t->text = std::to_string(row.hp);
    } else {
        FG_LOG_ERROR("no stats for unit kind {}", index);
    }
    const int r = Random::Range(1, 3);
    Panel::SetUp();
    SkeletonGraphic* figure = skeletonGraphic.Get();
    if (!figure) return;
    // Tested after the panel is shown, so a kind without a figure still presents its numbers, and
    // the figure keeps its earlier data.
    if (index < 0 || index >= static_cast<int>(skeletonDataAssets.size())) {
        FG_LOG_ERROR("no figure for unit kind {}", index);
        return;
    }
    figure->skeletonData = skeletonDataAssets[static_cast<size_t>(index)];
    figure->SetSkin("ally");
    figure->Initialize(true);
    // Set after Initialize, on the state built for the new data, and looped until something
    // replaces it.
    figure->state().SetAnimation(0, "Dance_0" + std::to_string(r), true);
}

void NewUnitPanel::SetUp() {
    if (SkeletonGraphic* figure = skeletonGraphic.Get()) {
        figure->Initialize(true);
        if (!skeletonDataAssets.empty()) figure->skeletonData = skeletonDataAssets.front();
    }
    Panel::SetUp();
}

void NewUnitPanel::OnDisable() {
    AdsUtility::ShowCollapsibleBanner();
}

}  // namespace fg
