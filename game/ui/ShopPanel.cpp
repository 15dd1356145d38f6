#include "game/ui/ShopPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/ui/ScreenKit.hpp"

namespace fg {

void ShopPanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void ShopPanel::SetUp() {
    ScreenKit::Show(coinTab, true);
    ScreenKit::SelectTab(coinBtn.Get(), nullptr);
    Panel::SetUp();
}

}  // namespace fg
