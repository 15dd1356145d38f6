/*
 * Drives the battle screen: SetUp shows it and prepares the skill buttons, Skill forwards a press
 * to the player team, and ToHome abandons the battle. The saved skill levels decide the two flags
 * and the button looks, but SetUp ends by hiding both buttons.
 */
#include "game/ui/PlayPanel.hpp"

#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Check.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/core/GameController.hpp"
#include "game/save/SaveManager.hpp"
#include "game/ui/HomePanel.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"screen"};
constexpr Color kLockedColor{0.5f, 0.5f, 0.5f, 1};

/// A skill with no saved record counts as locked, as one at level 0 does.
bool SkillUnlocked(std::string_view name) {
    SaveManager* save = SaveManager::instance.Get();
    const SkillSaveData* record = save ? save->userData.GetSkillSaveData(name) : nullptr;
    return record && record->level > 0;
}

// Either reference may be empty; the part that exists is still updated.
void Look(const Ref<UIButton>& button, const Ref<UIImage>& icon, bool usable) {
    if (UIButton* b = button.Get()) b->interactable = usable;
    if (UIImage* i = icon.Get()) i->color = usable ? Color::White() : kLockedColor;
}

void HideButton(const Ref<UIButton>& button, const Ref<UIImage>& icon) {
    if (UIButton* b = button.Get()) {
        b->gameObject().SetActive(false);
        b->interactable = false;
    }
    if (UIImage* i = icon.Get()) i->color = Color{0, 0, 0, 0};
}

}  // namespace

void PlayPanel::PostInit() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void PlayPanel::SetUp() {
    Show();
    canUseCallDown = SkillUnlocked(GameUtility::skillCallDownName);
    Look(callDownBtn, callDownIcon, canUseCallDown);
    canUseFreezing = SkillUnlocked(GameUtility::skillFreezingFieldName);
    Look(freezingBtn, freezingIcon, canUseFreezing);
    // Hiding has to follow both Look calls, since Look would give the icons a visible colour again
    // and could make the buttons interactable.
    HideButton(callDownBtn, callDownIcon);
    HideButton(freezingBtn, freezingIcon);
}

void PlayPanel::Skill(int id) {
    // Outside a running battle a press changes nothing, not even the button's look.
    if (!GameController::IsPlaying()) return;
    if (id == 0) {
        canUseCallDown = false;
        Look(callDownBtn, callDownIcon, false);
    } else {
        canUseFreezing = false;
        Look(freezingBtn, freezingIcon, false);
    }
    if (PlayerController* player = PlayerController::instance.Get())
        player->Skill(id);
    else
        FG_LOG_ERROR("skill {} pressed without a player team", id);
}

void PlayPanel::ToHome() {
    // A second press while the panel is closing must not clear the level and set up home again.
    if (isClosing) return;
    GameController* gc = GameController::instance.Get();
    // During a set-up the press is dropped and the panel stays open, so Clear does not cut into
    // the running set-up and the player can press again afterwards.
    if (!gc || gc->IsSettingUp()) return;
    gc->Clear();
    // No result screen comes to show the coins again, and every purchase at home needs them.
    if (GameObject* coins = gc->coinPanelObj.Get()) coins->SetActive(true);
    if (HomePanel* home = HomePanel::instance.Get()) home->SetUp();
    Close();
}

}  // namespace fg
