/*
 * Builds the settings screen in code: the modal frame first, then three switch rows from one
 * helper, whose results are wired to the panel's object references and button handlers. The
 * panel's InitData later decides which of each on/off pair shows and replaces the version
 * placeholder.
 */
#include "game/ui/SettingPanelLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "game/ui/ModalLayout.hpp"
#include "game/ui/SettingPanel.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {
namespace {

// What a built row hands back: the button to bind and the two looks for the panel to switch
// between.
struct Switch {
    UIButton* button;
    GameObject* on;
    GameObject* off;
};

Switch BuildSwitch(GameObject* root, const char* name, const char* icon, const char* caption, float y) {
    ui::Image("Icon", root, {250, y}, {110, 110}, icon)->raycastTarget = false;
    ui::Label("Caption", root, {480, y}, {300, 80}, caption, 56);
    UIButton* button = ui::Button(name, root, {780, y}, {200, 100}, "");
    // Alpha 0 hides the button's own image; the On and Off images below are what the player sees.
    button->image()->color = Color{1, 1, 1, 0};
    GameObject* b = &button->gameObject();
    // Child positions count from the button's corner: {100, 50} is the centre of the 200 x 100
    // button.
    auto* on = ui::Image("On", b, {100, 50}, {180, 90}, "toggle_on");
    // Lies over the button, so it must not catch the presses meant for it.
    on->raycastTarget = false;
    auto* off = ui::Image("Off", b, {100, 50}, {180, 90}, "toggle_off");
    off->raycastTarget = false;
    return {button, &on->gameObject(), &off->gameObject()};
}

}  // namespace

SettingPanel* SettingPanelLayout::Build(GameObject* canvas) {
    auto f = ModalLayout::Frame<SettingPanel>(canvas, "SettingPanel", "SETTINGS", {540, 930},
                                              {ModalLayout::kWidth, 1120});
    SettingPanel* panel = f.panel;
    ModalLayout::BindClose(f.close, panel);
    Switch sound = BuildSwitch(f.root, "Sound", "icon_sound", "SOUND", 1200);
    Switch music = BuildSwitch(f.root, "Music", "icon_music", "MUSIC", 1020);
    Switch vib = BuildSwitch(f.root, "Vibration", "icon_vibration", "VIBRATION", 840);
    panel->soundOn = sound.on;
    panel->soundOff = sound.off;
    panel->musicOn = music.on;
    panel->musicOff = music.off;
    panel->vibOn = vib.on;
    panel->vibOff = vib.off;
    ModalLayout::Bind<SettingPanel>(sound.button, panel, [](SettingPanel& p) { p.Sound(); });
    ModalLayout::Bind<SettingPanel>(music.button, panel, [](SettingPanel& p) { p.Music(); });
    ModalLayout::Bind<SettingPanel>(vib.button, panel, [](SettingPanel& p) { p.Vibration(); });
    panel->versionTmp = ui::Label("Version", f.root, {540, 560}, {700, 60}, "Version", 40);
    f.root->SetActive(false);
    return panel;
}

}  // namespace fg
