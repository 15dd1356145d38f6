/*
 * Builds the skills screen in code: the modal frame, two tabs and a page for each, with BuildRow
 * adding the skill rows to the active page. Each row gets a SkillItemUI whose references point at
 * the images and labels just created. The texts and icons set here are placeholders until that
 * component's SetUp replaces them from the saved and design records. The panel's Tab decides which
 * page shows.
 */
#include "game/ui/SkillPanelLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/core/GameUtility.hpp"
#include "game/ui/ModalLayout.hpp"
#include "game/ui/SkillItemUI.hpp"
#include "game/ui/SkillPanel.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {
namespace {

void BuildRow(GameObject* page, SkillPanel* panel, std::string_view name, float y) {
    GameObject* go = ui::Node("SkillRow", page, {540, y}, {900, 300});
    ui::Image("Back", go, {450, 150}, {900, 300}, "mission_row")->raycastTarget = false;
    auto* row = go->AddComponent<SkillItemUI>();
    // The key by which the row finds its saved and design records; without a saved record it keeps
    // the placeholders below.
    row->skillName = std::string(name);
    row->icon = ui::Image("Icon", go, {120, 150}, {180, 180}, "icon_lock");
    row->icon->raycastTarget = false;
    // The text column ends short of the button: "FREEZING FIELD", the longest name, fills it.
    row->skillNameText = ui::Label("Name", go, {395, 230}, {330, 70}, row->skillName, 38);
    row->skillLevelText = ui::Label("Level", go, {395, 160}, {330, 60}, "LEVEL 1", 40);
    row->valueIcon = ui::Image("ValueIcon", go, {300, 80}, {70, 70}, "icon_attack");
    row->valueIcon->raycastTarget = false;
    row->valueText = ui::Label("Value", go, {440, 80}, {200, 70}, "0", 52);

    // Centred at 735 and 280 wide, the button starts at 595, clear of the name column, which ends
    // at 395 + 165 = 560.
    UIButton* button = ui::Button("Upgrade", go, {735, 130}, {280, 190}, "button_green");
    GameObject* b = &button->gameObject();
    row->buttonImg = button->image();
    row->buttonText = ui::Label("Caption", b, {140, 135}, {280, 60}, "UNLOCK", 48);
    // The coin and ad prices share one place on the button; the row's SetUp shows one of them, or
    // neither at the top level.
    GameObject* coinLook = ui::Node("CoinPrice", b, {140, 65}, {250, 70});
    ui::Image("Coin", coinLook, {40, 35}, {60, 60}, "coin")->raycastTarget = false;
    row->priceText = ui::Label("Price", coinLook, {160, 35}, {180, 70}, "0", 46);
    row->priceObj = coinLook;
    GameObject* adLook = ui::Node("AdsPrice", b, {140, 65}, {250, 70});
    auto* tag = ui::Image("AdTag", adLook, {40, 35}, {70, 56}, "button_blue");
    tag->raycastTarget = false;
    ui::Label("Text", &tag->gameObject(), {35, 28}, {70, 56}, "AD", 30);
    ui::Image("Back", adLook, {162, 35}, {160, 44}, "progress_back")->raycastTarget = false;
    // Same centre as the back but 148 x 32 against 160 x 44, which leaves a rim of 6 on each side.
    auto* fill = ui::Image("Fill", adLook, {162, 35}, {148, 32}, "progress_fill");
    fill->raycastTarget = false;
    // Lets the row's fillAmount show as width: 0.5 fills 74 of the 148.
    fill->fillMethod = FillMethod::Horizontal;
    fill->color = Color::Rgb(90, 170, 240);
    row->fillAdsImg = fill;
    row->priceAdsText = ui::Label("Progress", adLook, {162, 35}, {160, 44}, "0/0", 34);
    row->adsPriceObj = adLook;
    ModalLayout::Bind<SkillItemUI>(button, row, [](SkillItemUI& r) { r.OnClick(); });
    // UpdateItem walks this list, so a row left out of it would not be refreshed with the panel.
    panel->items.push_back(row);
}

}  // namespace

SkillPanel* SkillPanelLayout::Build(GameObject* canvas) {
    auto f = ModalLayout::Frame<SkillPanel>(canvas, "SkillPanel", "SKILLS", {540, 940},
                                            {ModalLayout::kWidth, 1240});
    SkillPanel* panel = f.panel;
    ModalLayout::BindClose(f.close, panel);
    panel->unlockSprite = "button_blue";
    panel->upgradeSprite = "button_green";
    UIButton* active = ModalLayout::Tab("ActiveTab", f.root, {380, 1410}, "ACTIVE");
    UIButton* passive = ModalLayout::Tab("PassiveTab", f.root, {700, 1410}, "PASSIVE");
    panel->activeBtn = active;
    panel->passiveBtn = passive;
    ModalLayout::Bind<SkillPanel>(active, panel, [](SkillPanel& p) { p.Tab(0); });
    ModalLayout::Bind<SkillPanel>(passive, panel, [](SkillPanel& p) { p.Tab(1); });

    GameObject* activePage = ui::Stretched("ActivePage", f.root);
    panel->activeTab = activePage;
    // Rows are 300 high, so centres at 1150 and 800 leave a gap of 50, from 1000 down to 950.
    BuildRow(activePage, panel, GameUtility::skillCallDownName, 1150);
    BuildRow(activePage, panel, GameUtility::skillFreezingFieldName, 800);
    GameObject* passivePage = ui::Stretched("PassivePage", f.root);
    panel->passiveTab = passivePage;
    // This page has no rows, so the label is all it shows.
    ui::Label("None", passivePage, {540, 1000}, {800, 80}, "No passive skills", 52);
    f.root->SetActive(false);
    return panel;
}

}  // namespace fg
