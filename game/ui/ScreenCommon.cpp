/*
 * Static helpers shared by the screens. They look up the sound manager, match controller and
 * design data at each call, and carry on when one is absent.
 */
#include "game/ui/ScreenCommon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/core/GameController.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {

void ScreenCommon::Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->ClickBtnSound();
}

void ScreenCommon::SelectTab(UIButton* selected, UIButton* other) {
    GameController* gc = GameController::instance.Get();
    // Without a match controller the fixed sprite names stand in, so the tabs still change their
    // look.
    const std::string active = gc ? gc->activeSprite : "tab_active";
    const std::string inactive = gc ? gc->deactiveSprite : "tab_inactive";
    auto look = [](UIButton* button, const std::string& sprite, bool interactable) {
        if (!button) return;
        if (UIImage* img = button->image()) img->SetSprite(sprite);
        button->interactable = interactable;
    };
    look(selected, active, false);
    look(other, inactive, true);
}

const ConfigSO* ScreenCommon::Config() {
    SheetDataManager* sheets = SheetDataManager::Instance.Get();
    // The raw pointer does not own the config; callers use it within one call and do not store it.
    return sheets ? sheets->gameConfig().get() : nullptr;
}

void ScreenCommon::Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace fg
