/*
 * Builds the collection pop-up and fills the lists its panel works from. The modal frame comes
 * first, since it creates both the root and the LibraryPanel that the tabs and the icon grid are
 * attached to. The icons and the four sprite lists grow in one loop, so an index means the same
 * level in all five.
 */
#include "game/ui/LibraryPanelLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/art/ArtFactory.hpp"
#include "game/ui/LibraryPanel.hpp"
#include "game/ui/ModalLayout.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {
namespace {

constexpr int kLevels = 10;

}  // namespace

LibraryPanel* LibraryPanelLayout::Build(GameObject* canvas) {
    auto f = ModalLayout::Frame<LibraryPanel>(canvas, "LibraryPanel", "LIBRARY", {540, 960},
                                              {ModalLayout::kWidth, 1300});
    LibraryPanel* panel = f.panel;
    ModalLayout::BindClose(f.close, panel);
    UIButton* monsters = ModalLayout::Tab("MonsterTab", f.root, {380, 1460}, "MONSTERS");
    UIButton* robots = ModalLayout::Tab("CyberTab", f.root, {700, 1460}, "ROBOTS");
    panel->monsterBtn = monsters;
    panel->cyberBtn = robots;
    ModalLayout::Bind<LibraryPanel>(monsters, panel, [](LibraryPanel& p) { p.Tab(0); });
    ModalLayout::Bind<LibraryPanel>(robots, panel, [](LibraryPanel& p) { p.Tab(1); });
    for (int level = 0; level < kLevels; ++level) {
        // Three per row, each row 250 lower: level 4 lands at x 540, y 1000, and level 9 starts
        // the fourth row at x 240, y 500. The row relies on integer division; a fraction would
        // make the icons step down within a row.
        const Vec2 pos{240.0f + static_cast<float>(level % 3) * 300.0f,
                       1250.0f - static_cast<float>(level / 3) * 250.0f};
        ui::Image("Frame", f.root, pos, {230, 230}, "tile")->raycastTarget = false;
        // This locked look holds only until the panel's SetUp repaints the icon through Tab.
        auto* icon = ui::Image("Icon", f.root, pos, {200, 200}, ArtFactory::LockedName(level, false));
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        ui::Label("Level", f.root, {pos.x, pos.y - 95}, {200, 50}, "LV " + std::to_string(level + 1), 36);
        panel->icons.push_back(icon);
        panel->monsterIcons.push_back(ArtFactory::MonsterName(level));
        panel->monsterIconLocks.push_back(ArtFactory::LockedName(level, false));
        panel->cyberIcons.push_back(ArtFactory::RobotName(level));
        panel->cyberIconLocks.push_back(ArtFactory::LockedName(level, true));
    }
    f.root->SetActive(false);
    return panel;
}

}  // namespace fg
