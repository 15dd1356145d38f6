/*
 * Builds the battle screen, with its home button and two skill buttons, and leaves the root
 * inactive. The click handlers keep a Ref to the panel and look it up at each press, so a press
 * that finds no panel does nothing.
 */
#include "game/ui/PlayPanelLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/ui/PlayPanel.hpp"
#include "game/ui/ScreenWidgets.hpp"

namespace fg {

namespace {

// Returns the button and hands its icon out through `iconOut`. Build reuses one variable for both
// calls, so it must store the first icon before making the second button.
UIButton* SkillButton(const char* name, GameObject* parent, Vec2 pos, const char* icon, UIImage*& iconOut) {
    UIButton* b = ui::Button(name, parent, pos, {200, 200}, "button_gray");
    // {100, 100} is the middle of the 200 x 200 button.
    iconOut = ui::Image("Icon", &b->gameObject(), {100, 100}, {150, 150}, icon);
    iconOut->raycastTarget = false;
    return b;
}

}  // namespace

PlayPanel* PlayPanelLayout::Build(GameObject* canvas) {
    GameObject* root = ui::Stretched("PlayPanel", canvas);
    auto* panel = root->AddComponent<PlayPanel>();
    Ref<PlayPanel> self(panel);

    UIButton* home = ui::Button("Home", root, {130, 1850}, {220, 100}, "button_red", "HOME", 44);
    home->onClick.ConnectForever([self] {
        if (PlayPanel* p = self.Get()) p->ToHome();
    });

    UIImage* icon = nullptr;
    UIButton* callDown = SkillButton("CallDown", root, {160, 470}, "skill_call_down", icon);
    panel->callDownBtn = callDown;
    panel->callDownIcon = icon;
    UIButton* freezing = SkillButton("Freezing", root, {920, 470}, "skill_freezing_field", icon);
    panel->freezingBtn = freezing;
    panel->freezingIcon = icon;
    // The number after the handler is the id Skill receives: 0 for call down here, 1 for freezing
    // field below.
    callDown->AddListener(
        [self](int id) {
            if (PlayPanel* p = self.Get()) p->Skill(id);
        },
        0);
    freezing->AddListener(
        [self](int id) {
            if (PlayPanel* p = self.Get()) p->Skill(id);
        },
        1);
    callDown->gameObject().SetActive(false);
    freezing->gameObject().SetActive(false);
    root->SetActive(false);
    return panel;
}

}  // namespace fg
