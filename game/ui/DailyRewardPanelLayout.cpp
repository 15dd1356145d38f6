/*
 * Builds the rewards screen: a frame with two tabs, a page of seven day cells and a page of
 * sixteen mission rows. The two helpers create a button with its pictures and labels, attach the
 * cell or row component, hand it references to those parts and add it to the panel's list. Texts
 * that depend on the player's state start empty, to be filled by the components when
 * DailyRewardPanel::Tab sets them up. Both pages occupy the same frame, and Tab decides which of
 * them shows.
 */
#include "game/ui/DailyRewardPanelLayout.hpp"

#include <array>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "framework/art/ArtFactory.hpp"
#include "game/ui/DailyRewardItemUI.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/MissionItemUI.hpp"
#include "game/ui/ModalLayout.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {
namespace {

/// What each day of the calendar grants; some days ask for an ad.
struct DayGift {
    PackReward::RewardType type;
    int amount;
    // The unit's level, copied into the reward's id; coin days leave it 0.
    int level;
    // Chooses between the robot and monster pictures on unit days; on coin days the picture choice
    // never reads it.
    TypeAttack kind;
    bool ads;
};
// Indexed by day from 0, so the entry order is the calendar order: the two ad days are the fifth
// and the seventh. The length must match the cells Build creates, because BuildDay indexes without
// a check.
constexpr std::array<DayGift, 7> kDays = {
    {{PackReward::RewardType::coin, 100, 0, TypeAttack::normal, false},
     {PackReward::RewardType::coin, 200, 0, TypeAttack::normal, false},
     {PackReward::RewardType::unit, 1, 1, TypeAttack::normal, false},
     {PackReward::RewardType::coin, 400, 0, TypeAttack::normal, false},
     {PackReward::RewardType::coin, 600, 0, TypeAttack::normal, true},
     {PackReward::RewardType::unit, 1, 2, TypeAttack::range, false},
     {PackReward::RewardType::coin, 1500, 0, TypeAttack::normal, true}}};

// Builds one day cell at `pos`. Child positions are derived from `size`, which lets the larger
// last card share this code: the corner mark stands at {220, 230} on a 260 x 270 cell and at {280,
// 260} on the 320 x 300 one.
void BuildDay(GameObject* page, DailyRewardPanel* panel, int day, Vec2 pos, Vec2 size) {
    UIButton* button = ui::Button("Day", page, pos, size, "day_cell");
    GameObject* go = &button->gameObject();
    auto* cell = go->AddComponent<DailyRewardItemUI>();
    cell->id = day;
    // The group's alpha is what SetUp lowers to 0.7 to fade a future day, children included.
    cell->cg = UIBuilder::Group(go);
    cell->bg = button->image();
    cell->polygon = ui::Image("Corner", go, {size.x - 40, size.y - 40}, {70, 70}, "day_corner");
    // Pictures laid over the button give up raycasts, so that a tap on them reaches the button
    // underneath.
    cell->polygon->raycastTarget = false;
    ui::Label("Day", go, {size.x / 2, size.y - 40}, {size.x, 60}, "DAY " + std::to_string(day + 1), 40);
    const DayGift& gift = kDays[static_cast<size_t>(day)];
    PackReward::Reward r;
    r.type = gift.type;
    r.amount = gift.amount;
    r.id = gift.level;
    r.typeAttack = gift.kind;
    cell->reward.rewards.push_back(r);
    cell->isAds = gift.ads;
    // The nested choice tests for coins first, so the kind matters for units alone: day index 2
    // shows monster 1, day index 5 shows robot 2.
    const std::string picture = gift.type == PackReward::RewardType::coin ? std::string("coin")
                                : gift.kind == TypeAttack::range          ? ArtFactory::RobotName(gift.level)
                                                                 : ArtFactory::MonsterName(gift.level);
    ui::Image("Gift", go, {size.x / 2, size.y / 2 + 5}, {110, 110}, picture)->raycastTarget = false;
    // Left empty here; SetUp writes the amount on coin days and keeps it blank on unit days.
    cell->valueText = ui::Label("Value", go, {size.x / 2, 45}, {size.x, 60}, "", 44);
    if (gift.ads) {
        // Under the day's title, beside the gift: clear of "DAY N".
        auto* tag = ui::Image("AdTag", go, {44, size.y - 105}, {64, 48}, "button_blue");
        tag->raycastTarget = false;
        ui::Label("Text", &tag->gameObject(), {32, 24}, {64, 48}, "AD", 28);
    }
    auto* tick = ui::Image("Tick", go, {size.x / 2, size.y / 2}, {120, 120}, "icon_tick");
    tick->raycastTarget = false;
    // The tick is kept as a whole object because SetUp shows or hides it rather than changing its
    // picture.
    cell->tickObj = &tick->gameObject();
    ModalLayout::Bind<DailyRewardItemUI>(button, cell, [](DailyRewardItemUI& c) { c.OnClick(); });
    panel->dailyItems.push_back(cell);
}

// Builds one mission row for unit `id` of the given kind. The size is fixed, so the child
// positions are plain numbers measured inside a 470 x 140 row.
void BuildMission(GameObject* page, DailyRewardPanel* panel, int id, TypeAttack kind, Vec2 pos) {
    constexpr Vec2 size{470, 140};
    UIButton* button = ui::Button("Mission", page, pos, size, "mission_row");
    GameObject* go = &button->gameObject();
    auto* row = go->AddComponent<MissionItemUI>();
    row->id = id;
    // The required level is the row's own id, the same number that picks the unit's picture below.
    row->require = id;
    row->type = kind;
    row->bg = button->image();
    const std::string unit =
        kind == TypeAttack::range ? ArtFactory::RobotName(id) : ArtFactory::MonsterName(id);
    // Left to right: the unit, the title over the progress bar, the coin tag. The title's
    // box ends short of the tag (the longest, "Summon Monster 8", fills it), and a claimed row's
    // tick takes the coin's place on the tag, so the amount still shows.
    ui::Image("Unit", go, {58, 70}, {92, 92}, unit)->raycastTarget = false;
    row->detailText = ui::Label("Detail", go, {230, 100}, {226, 50}, "", 23);
    GameObject* progress = ui::Node("Progress", go, {230, 45}, {200, 30});
    ui::Image("Back", progress, {100, 15}, {200, 30}, "progress_back")->raycastTarget = false;
    auto* fill = ui::Image("Fill", progress, {100, 15}, {186, 20}, "progress_fill");
    fill->raycastTarget = false;
    // Horizontal filling lets the bar's progress be changed without resizing its node.
    fill->fillMethod = FillMethod::Horizontal;
    fill->color = Color::Rgb(92, 196, 76);
    row->progressObj = progress;
    row->progressImg = fill;
    constexpr Vec2 kTagPos{410, 70};
    constexpr Vec2 kTagSize{104, 100};
    // Makes one version of the coin tag. The object is returned and its amount label handed back
    // through `label`, because the row keeps a separate reference to each of the three labels.
    auto look = [go, kTagPos, kTagSize](const char* name, const char* sprite, Ref<UILabel>& label) {
        auto* tag = ui::Image(name, go, kTagPos, kTagSize, sprite);
        tag->raycastTarget = false;
        ui::Image("Coin", &tag->gameObject(), {kTagSize.x / 2, 70}, {44, 44}, "coin")->raycastTarget = false;
        label = ui::Label("Value", &tag->gameObject(), {kTagSize.x / 2, 28}, {kTagSize.x, 44}, "", 32);
        return &tag->gameObject();
    };
    // The three tags share one position and size, so they stand for alternative states of the row
    // and are meant to be shown one at a time.
    row->canClaimObj = look("CanClaim", "button_green", row->valueText);
    row->cantClaimObj = look("CantClaim", "button_gray", row->cantClaimValueText);
    row->claimedObj = look("Claimed", "button_gray", row->claimedValueText);
    // The tag is 100 high and centred at 70, so its bottom is at 20 and its coin's centre at 90 in
    // row coordinates. The tick, 52 across and centred at 92, therefore covers the 44-wide coin.
    auto* tick = ui::Image("Tick", go, {kTagPos.x, kTagPos.y + 22}, {52, 52}, "icon_tick");
    tick->raycastTarget = false;
    row->tickObj = &tick->gameObject();
    ModalLayout::Bind<MissionItemUI>(button, row, [](MissionItemUI& r) { r.OnClick(); });
    panel->missionItems.push_back(row);
}

}  // namespace

DailyRewardPanel* DailyRewardPanelLayout::Build(GameObject* canvas) {
    auto f = ModalLayout::Frame<DailyRewardPanel>(canvas, "DailyRewardPanel", "REWARDS", {540, 905},
                                                  {ModalLayout::kWidth, 1650});
    DailyRewardPanel* panel = f.panel;
    ModalLayout::BindClose(f.close, panel);
    panel->claimSprite = "mission_row";
    panel->claimedSprite = "mission_row_claimed";
    // The normal pictures are the names BuildDay gives a new cell, so a cell that stops being
    // today's returns to its first look.
    panel->normalSprite = "day_cell";
    panel->currentSprite = "day_cell_today";
    panel->polygonNormal = "day_corner";
    panel->polygonCurrent = "day_corner_today";

    UIButton* daily = ModalLayout::Tab("DailyTab", f.root, {380, 1530}, "DAILY");
    UIButton* missions = ModalLayout::Tab("MissionsTab", f.root, {700, 1530}, "MISSIONS");
    panel->dailyBtn = daily;
    panel->misssionsBtn = missions;
    ModalLayout::Bind<DailyRewardPanel>(daily, panel, [](DailyRewardPanel& p) { p.Tab(0); });
    ModalLayout::Bind<DailyRewardPanel>(missions, panel, [](DailyRewardPanel& p) { p.Tab(1); });

    GameObject* dailyPage = ui::Stretched("DailyPage", f.root);
    panel->dailyObj = dailyPage;
    // Six cells in three columns and two rows, the row coming from integer division: day 4 has
    // column 1 and row 1, hence {540, 960}.
    for (int day = 0; day < 6; ++day) {
        const Vec2 pos{250.0f + static_cast<float>(day % 3) * 290.0f,
                       1260.0f - static_cast<float>(day / 3) * 300.0f};
        BuildDay(dailyPage, panel, day, pos, {260, 270});
    }
    // The last day's card is a little larger than the others but keeps their shape: the card's
    // picture stretched three times as wide lost its rounded corners.
    BuildDay(dailyPage, panel, 6, {540, 660}, {320, 300});

    GameObject* missionPage = ui::Stretched("MissionsPage", f.root);
    panel->missionsObj = missionPage;
    ui::Label("Monsters", missionPage, {290, 1420}, {470, 60}, "MONSTERS", 44);
    ui::Label("Robots", missionPage, {790, 1420}, {470, 60}, "ROBOTS", 44);
    // Rows step down by 150 and are 140 high, leaving a gap of 10; the last, id 7, lands at y 270.
    // Each pass adds the monster row and then the robot row, so the two kinds alternate in
    // missionItems.
    for (int id = 0; id < 8; ++id) {
        const float y = 1320.0f - static_cast<float>(id) * 150.0f;
        BuildMission(missionPage, panel, id, TypeAttack::normal, {290, y});
        BuildMission(missionPage, panel, id, TypeAttack::range, {790, y});
    }
    // Hidden once everything is built and bound; the panel's SetUp is what opens it.
    f.root->SetActive(false);
    return panel;
}

}  // namespace fg
