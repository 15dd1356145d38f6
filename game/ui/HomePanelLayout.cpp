/*
 * Builds the home screen's object tree in code and stores the parts HomePanel later switches,
 * labels or listens to. Positions are centres measured from the parent's lower left corner.
 * Sibling order matters: the tutorial overlay comes first and the buttons after it, so they stay
 * above it. Taps reach the panel through Bind, which turns a member function into a click handler.
 * The unit rewards and the tutorial list are filled in at the end, and the finished screen is left
 * hidden.
 */
#include "game/ui/HomePanelLayout.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/art/ArtFactory.hpp"
#include "game/core/TutBuyMonster.hpp"
#include "game/core/TutZelmoraSO.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/LevelProgress.hpp"
#include "game/ui/LevelProgressLayout.hpp"
#include "game/ui/NoticeDailyReward.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {

namespace {

// Shared by both buy buttons and the tutorial's own. With a width of 430 the melee button spans x
// 75 to 505 and the range button 575 to 1005, which leaves 70 between them and 75 at either side
// of the 1080 canvas.
constexpr Vec2 kBuySize{430, 210};
constexpr Vec2 kMeleePos{290, 180};
constexpr Vec2 kRangePos{790, 180};

// The template for one purchase: a single unit with id 0. HomePanel::OnBuy copies it and
// multiplies the amount in the copy.
PackReward OneUnit(TypeAttack kind) {
    PackReward pack;
    PackReward::Reward r;
    r.type = PackReward::RewardType::unit;
    r.amount = 1;
    r.id = 0;
    r.typeAttack = kind;
    pack.rewards.push_back(r);
    return pack;
}

struct BuyButton {
    UIButton* button = nullptr;
    GameObject* adLook = nullptr;
    GameObject* coinLook = nullptr;
    UILabel* price = nullptr;
};

// A buy button: the unit's picture on the left, the price on the right under either the coin
// look (a coin) or the ad look (an "AD" tag).
BuyButton MakeBuyButton(const char* name, GameObject* parent, Vec2 pos, const std::string& unitSprite,
                        const char* title) {
    BuyButton b;
    b.button = ui::Button(name, parent, pos, kBuySize, "button_green");
    GameObject* go = &b.button->gameObject();
    // Pictures on a button do not take the pointer, so a tap on them counts for the button.
    ui::Image("Unit", go, {95, 105}, {150, 150}, unitSprite)->raycastTarget = false;
    ui::Label("Title", go, {285, 160}, {260, 60}, title, 40);
    b.price = ui::Label("Price", go, {310, 75}, {200, 70}, "0", 52);
    // The coin look and the ad look share one place, and HomePanel::Refresh shows one of them at a
    // time. They are more than decoration: Buy reads whether the ad look is active to choose the
    // way of paying.
    b.coinLook = ui::Node("CoinPrice", go, {205, 75}, {60, 60});
    ui::Image("Coin", b.coinLook, {30, 30}, {60, 60}, "coin")->raycastTarget = false;
    b.adLook = ui::Node("AdsPrice", go, {205, 75}, {70, 60});
    auto* tag = ui::Image("Tag", b.adLook, {35, 30}, {70, 56}, "button_blue");
    tag->raycastTarget = false;
    ui::Label("Text", b.adLook, {35, 30}, {70, 56}, "AD", 34);
    return b;
}

template <class F>
void Bind(UIButton* button, HomePanel* home, F handler) {
    // The connection is never undone, so the handler holds a Ref: once the panel is gone, a click
    // does nothing instead of calling into a dead object.
    Ref<HomePanel> self(home);
    button->onClick.ConnectForever([self, handler] {
        if (HomePanel* h = self.Get()) (h->*handler)();
    });
}

}  // namespace

HomePanel* HomePanelLayout::Build(GameObject* canvas) {
    GameObject* root = ui::Stretched("HomePanel", canvas);
    auto* home = root->AddComponent<HomePanel>();
    // The root lets the pointer through to the board; only its buttons and the overlay take it.

    // The overlay goes first, under the buttons: it keeps the pointer off the board and nothing
    // else.
    UIImage* filter = UIBuilder::Image("TutFilter", root, UILayout::Stretch());
    // Fully transparent, yet still an image that takes the pointer. Setting `raycastTarget` to
    // false here would let taps through to the board during a tutorial.
    filter->color = Color::Clear();
    home->tutFilter = &filter->gameObject();

    BuyButton melee = MakeBuyButton("BuyMelee", root, kMeleePos, ArtFactory::MonsterName(0), "MONSTER");
    BuyButton range = MakeBuyButton("BuyRange", root, kRangePos, ArtFactory::RobotName(0), "ROBOT");
    home->buyMeleeBtn = melee.button;
    home->adsMeleePrice = melee.adLook;
    home->coinMeleePrice = melee.coinLook;
    home->meleePriceTmp = melee.price;
    home->buyRangeBtn = range.button;
    home->adsRangePrice = range.adLook;
    home->coinRangePrice = range.coinLook;
    home->rangePriceTmp = range.price;
    Bind(melee.button, home, &HomePanel::BuyMelee);
    Bind(range.button, home, &HomePanel::BuyRange);

    // Same place and size as the melee button but created later, so it covers that one while
    // shown. It has no price or looks of its own; Buy compares coins and price for it.
    auto* tutBuy = ui::Button("BuyMeleeTut", root, kMeleePos, kBuySize, "button_green");
    ui::Image("Unit", &tutBuy->gameObject(), {95, 105}, {150, 150}, ArtFactory::MonsterName(0))
        ->raycastTarget = false;
    ui::Label("Title", &tutBuy->gameObject(), {285, 105}, {260, 80}, "BUY", 64);
    home->buyMeleeTutBtn = &tutBuy->gameObject();
    Bind(tutBuy, home, &HomePanel::BuyMeleeTut);

    auto* play = ui::Button("Play", root, {540, 450}, {420, 150}, "button_blue", "PLAY", 80);
    home->startBtn = &play->gameObject();
    Bind(play, home, &HomePanel::Play);

    auto* replay = ui::Button("Replay", root, {960, 1790}, {180, 90}, "button_gray", "REPLAY", 34);
    Bind(replay, home, &HomePanel::ReplayBtn);

    // Hints.
    GameObject* hintBuy = ui::Node("TutBuyRange", root, {790, 420}, {520, 150});
    ui::Label("Text", hintBuy, {260, 95}, {520, 70}, "Buy a robot!", 56);
    auto* arrow = ui::Image("Arrow", hintBuy, {260, 20}, {70, 70}, "wheel_pointer");
    arrow->raycastTarget = false;
    home->tutBuyRange = hintBuy;
    GameObject* hintDrag = ui::Node("TutDrag", root, {540, 1180}, {900, 80});
    ui::Label("Text", hintDrag, {450, 40}, {900, 80}, "Drag a unit onto another tile", 52);
    home->tutDrag = hintDrag;
    // All tutorial objects start hidden, so outside a tutorial the overlay does not block the
    // board and the normal melee button is free.
    for (GameObject* go : {home->tutFilter.Get(), hintBuy, hintDrag, &tutBuy->gameObject()})
        go->SetActive(false);

    // The other screens' buttons down both sides, the daily one with its badge.
    struct ScreenButton {
        const char* name;
        const char* icon;
        const char* caption;
        Vec2 pos;
        void (HomePanel::*handler)();
    };
    // Two columns, at x 80 and 985, with rows 140 apart. The buttons are 110 high, so 30 remain
    // between neighbours for the captions.
    const ScreenButton screens[] = {
        {"DailyReward", "icon_gift", "DAILY", {80, 1520}, &HomePanel::DailyReward},
        {"Gacha", "icon_chest", "SPIN", {80, 1380}, &HomePanel::Gacha},
        {"Library", "icon_library", "UNITS", {80, 1240}, &HomePanel::Library},
        {"Shop", "icon_shop", "SHOP", {985, 1520}, &HomePanel::Shop},
        {"Skill", "skill_call_down", "SKILLS", {985, 1380}, &HomePanel::Skill},
        {"Setting", "icon_settings", "SETTINGS", {985, 1240}, &HomePanel::Setting}};
    for (const ScreenButton& b : screens) {
        UIButton* button = ui::Button(b.name, root, b.pos, {110, 110}, b.icon);
        // Centred at y -8 with a height of 44, the caption runs from 30 below the button's lower
        // edge to 14 above it, which just fills the gap to the next button.
        ui::Label("Caption", &button->gameObject(), {55, -8}, {170, 44}, b.caption, 28)->outline = true;
        Bind(button, home, b.handler);
        // The row is recognised by its handler, so the badge follows the daily button wherever it
        // stands in the table. At {100, 100} and 44 wide it reaches 12 past the button's upper
        // right corner.
        if (b.handler == &HomePanel::DailyReward) {
            auto* badge = ui::Image("Notice", &button->gameObject(), {100, 100}, {44, 44}, "notice_dot");
            badge->raycastTarget = false;
            home->dailyNotice = badge->gameObject().AddComponent<NoticeDailyReward>();
        }
    }
    home->levelProgress = LevelProgressLayout::Build(root);

    home->rangeReward = OneUnit(TypeAttack::range);
    home->meleeReward = OneUnit(TypeAttack::normal);
    // The order counts: CheckTutorials starts the first one that wants to, so buying is asked
    // before merging. The names below are assigned by position and have to follow any reordering.
    home->tutSOs = {std::make_shared<TutBuyMonster>(), std::make_shared<TutZelmoraSO>()};
    home->tutSOs[0]->tutName = "buy";
    home->tutSOs[1]->tutName = "merge";
    // Hidden only after everything is built and bound; it stays so until HomePanel calls Show.
    root->SetActive(false);
    return home;
}

}  // namespace fg
