/*
 * Registers itself as the scene's shop at PostInit and, at SetUp, selects its one tab before the
 * base panel's SetUp runs.
 */
#include "game/ui/ShopPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/ui/ScreenCommon.hpp"

namespace fg {

void ShopPanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void ShopPanel::SetUp() {
    ScreenCommon::Show(coinTab, true);
    // There is no second tab, and SelectTab skips a null button.
    ScreenCommon::SelectTab(coinBtn.Get(), nullptr);
    Panel::SetUp();
}

}  // namespace fg
