/*
 * Builds the result screen, with its banner, coin line, multiplier wheel and two buttons, and
 * leaves it hidden. The panel receives the parts it changes later, and the wheel receives the
 * object it turns and its items. The click handlers look the panel up through a Ref at each press.
 */
#include "game/ui/ResultPanelLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "game/ui/LuckyWheel.hpp"
#include "game/ui/ModalLayout.hpp"
#include "game/ui/LuckyWheelItem.hpp"
#include "game/ui/ResultPanel.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {

namespace {

// The wheel and its pointer are both placed from this point, so they move together when it
// changes.
constexpr Vec2 kWheelCentre{540, 1010};
// Scales the whole wheel node, segments and labels alike: the wedge radius of 360 becomes about
// 259 on the canvas.
constexpr float kWheelScale = 0.72f;
// The segment picture: a 45-degree wedge of radius 360 whose tip is at its bottom centre.
constexpr Vec2 kSegmentSize{284, 364};

}  // namespace

ResultPanel* ResultPanelLayout::Build(GameObject* canvas) {
    GameObject* root = ui::Stretched("ResultPanel", canvas);
    auto* panel = root->AddComponent<ResultPanel>();
    ModalLayout::AnimateClose(root);
    Ref<ResultPanel> self(panel);

    // The dim backdrop takes the pointer: nothing behind the result reacts.
    ModalLayout::Backdrop(root);
    ui::Image("Panel", root, {540, 1000}, {960, 1320}, "panel");
    panel->bannerImg = ui::Image("Banner", root, {540, 1600}, {800, 240}, "banner_win");
    panel->coinText = ui::Label("Coins", root, {540, 1430}, {800, 90}, "COLLECT +0", 64);

    // The node is only 10 x 10, so {5, 5} in its own coordinates is the hub where the segments
    // meet.
    GameObject* wheelObj = ui::Node("Wheel", root, kWheelCentre, {10, 10});
    wheelObj->transform().SetLocalScale({kWheelScale, kWheelScale, 1});
    auto* wheel = wheelObj->AddComponent<LuckyWheel>();
    wheel->wheelTrans = wheelObj;
    for (int i = 0; i < LuckyWheel::kSegments; ++i) {
        // Segment i sits at -i x 45 degrees, so a wheel turned by i x 45 brings it under the pointer.
        auto* img = ui::Image("Segment", wheelObj, {5, 5}, kSegmentSize, "wheel_segment");
        UINode* node = img->gameObject().GetComponent<UINode>();
        // The pivot moves to the bottom centre, the wedge's tip, so that the rotation below swings
        // the segment around the hub and not around its own middle. The position is set again
        // afterwards to put the tip on the hub.
        node->SetPivot({0.5f, 0});
        node->SetAnchoredPosition({5, 5});
        // Segment 2, for example, stands at -90 degrees and needs a wheel turn of 90.
        img->gameObject().transform().SetLocalRotation(-45.0f * static_cast<float>(i));
        UILabel* value =
            ui::Label("Value", &img->gameObject(), {kSegmentSize.x / 2, 250}, {200, 90}, "X2", 70);
        auto* item = img->gameObject().AddComponent<LuckyWheelItem>();
        item->img = img;
        item->valueText = value;
        item->value = ResultPanelLayout::kMultipliers[static_cast<size_t>(i)];
        // Items are added in segment order, so an item's index also gives its angle and its entry
        // in kMultipliers.
        wheel->items.push_back(item);
    }
    // The pointer hangs on the root, not on the wheel node, so it neither turns nor shrinks with
    // the wheel. Its 290 is therefore in canvas units, a little beyond the scaled rim at about
    // 259.
    ui::Image("Pointer", root, {kWheelCentre.x, kWheelCentre.y + 290}, {90, 110}, "wheel_pointer");
    panel->luckyWheel = wheel;

    UIButton* claim = ui::Button("Claim", root, {540, 610}, {560, 170}, "button_green");
    // Positions inside the claim button are its own: y = 85 is half of its 170 height, which puts
    // title, coin and bonus on one line.
    ui::Label("Title", &claim->gameObject(), {180, 85}, {260, 80}, "CLAIM", 60);
    ui::Image("Coin", &claim->gameObject(), {350, 85}, {70, 70}, "coin")->raycastTarget = false;
    panel->coinBonusText = ui::Label("Bonus", &claim->gameObject(), {460, 85}, {160, 80}, "0", 60);
    panel->claimRewardBtn = claim;
    claim->onClick.ConnectForever([self] {
        if (ResultPanel* p = self.Get()) p->ClaimReward();
    });
    UIButton* home = ui::Button("Home", root, {540, 420}, {380, 130}, "button_gray", "HOME", 56);
    home->onClick.ConnectForever([self] {
        if (ResultPanel* p = self.Get()) p->ToHome();
    });
    root->SetActive(false);
    return panel;
}

}  // namespace fg
