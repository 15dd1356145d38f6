/*
 * Paints the unit collection for one attack kind at a time. Tab takes the best level from the save
 * and the kind's two sprite lists, repaints the same icons from them and marks the matching
 * button. SetUp goes through Tab before showing the panel, and disabling the panel asks for the
 * banner.
 */
#include "game/ui/LibraryPanel.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/UIImage.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/save/SaveManager.hpp"
#include "game/ui/ScreenCommon.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

void LibraryPanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void LibraryPanel::SetUp() {
    Tab(0);
    Panel::SetUp();
}

void LibraryPanel::Tab(int index) {
    const bool melee = index == 0;
    SaveManager* save = SaveManager::instance.Get();
    // Without a save the best level counts as 0, so every icon takes its locked look.
    const int best = !save   ? 0
                     : melee ? save->userData.currentMaxMeleeUnit
                             : save->userData.currentMaxRangeUnit;
    const std::vector<std::string>& open = melee ? monsterIcons : cyberIcons;
    const std::vector<std::string>& locked = melee ? monsterIconLocks : cyberIconLocks;
    for (int j = 0; j < static_cast<int>(icons.size()); ++j) {
        UIImage* img = icons[static_cast<size_t>(j)].Get();
        // The best level works as a count: with 3, icons 0 to 2 are open and icon 3 onward is
        // locked.
        const std::vector<std::string>& list = j < best ? open : locked;
        if (!img) continue;
        if (j < static_cast<int>(list.size()))
            img->SetSprite(list[static_cast<size_t>(j)]);
        else
            FG_LOG_ERROR("no sprite for level {}", j);
    }
    ScreenCommon::SelectTab(melee ? monsterBtn.Get() : cyberBtn.Get(),
                            melee ? cyberBtn.Get() : monsterBtn.Get());
}

void LibraryPanel::OnDisable() {
    AdsUtility::ShowCollapsibleBanner();
}

}  // namespace fg
