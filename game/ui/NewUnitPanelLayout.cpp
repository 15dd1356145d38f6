/*
 * Builds the new-unit screen on the shared modal frame and leaves it hidden. It hands the panel
 * what it needs later: the figure, the attack and hit point labels and a table of skeleton data.
 * The frame's close button and the green button share one close binding, so both leave the screen
 * the same way.
 */
#include "game/ui/NewUnitPanelLayout.hpp"

#include "engine/animation/SkeletonGraphic.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "game/ui/ModalLayout.hpp"
#include "game/ui/NewUnitPanel.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {

NewUnitPanel* NewUnitPanelLayout::Build(GameObject* canvas) {
    auto f = ModalLayout::Frame<NewUnitPanel>(canvas, "NewUnitPanel", "NEW UNIT!", {540, 915},
                                              {ModalLayout::kWidth, 1190});
    NewUnitPanel* panel = f.panel;
    ModalLayout::BindClose(f.close, panel);
    ui::Image("Glow", f.root, {540, 1080}, {520, 520}, "tile_highlight")->raycastTarget = false;
    auto* figureImg = ui::Image("Figure", f.root, {540, 1080}, {420, 420}, "");
    figureImg->raycastTarget = false;
    figureImg->preserveAspect = true;
    auto* figure = figureImg->gameObject().AddComponent<SkeletonGraphic>();
    panel->skeletonGraphic = figure;
    // The position in the table is the unit kind: entry 7 must hold the data of kind 7. The pushes
    // therefore have to run upward from 0 into an empty table.
    for (int kind = 0; kind < 20; ++kind) panel->skeletonDataAssets.push_back(BattleTemplates::Figure(kind));
    ui::Image("AtkIcon", f.root, {330, 720}, {90, 90}, "icon_attack")->raycastTarget = false;
    panel->dmgText = ui::Label("Atk", f.root, {450, 720}, {160, 80}, "0", 60);
    ui::Image("HpIcon", f.root, {640, 720}, {90, 90}, "icon_hp")->raycastTarget = false;
    panel->hpText = ui::Label("Hp", f.root, {770, 720}, {180, 80}, "0", 60);
    UIButton* ok = ui::Button("Ok", f.root, {540, 530}, {380, 140}, "button_green", "GREAT!", 60);
    ModalLayout::BindClose(ok, panel);
    f.root->SetActive(false);
    return panel;
}

}  // namespace fg
