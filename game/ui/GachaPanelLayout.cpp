/*
 * Builds the spin screen: a frame, a wheel of eight wedges, a fixed pointer and the claim button.
 * The wedges are children of the wheel node, so turning that one node carries them and their icons
 * round. Their order and angles must agree with GachaWheel::IndexForAngle, which turns the wheel's
 * angle into an index in its item list.
 */
#include "game/ui/GachaPanelLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "game/ui/GachaPanel.hpp"
#include "game/ui/GachaWheel.hpp"
#include "game/ui/GachaWheelItem.hpp"
#include "game/ui/ModalLayout.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {
namespace {

// Tied to the 45-degree step below (8 x 45 = 360) and to the same numbers in IndexForAngle.
constexpr int kSegments = 8;
constexpr Vec2 kWheelCentre{540, 1000};
constexpr float kWheelScale = 0.85f;
// The segment picture: a 45-degree wedge of radius 360 whose tip is at its bottom centre.
constexpr Vec2 kSegmentSize{284, 364};

}  // namespace

GachaPanel* GachaPanelLayout::Build(GameObject* canvas) {
    auto f = ModalLayout::Frame<GachaPanel>(canvas, "GachaPanel", "LUCKY SPIN", {540, 970},
                                            {ModalLayout::kWidth, 1300});
    GachaPanel* panel = f.panel;
    ModalLayout::BindClose(f.close, panel);

    GameObject* wheelObj = ui::Node("Wheel", f.root, kWheelCentre, {10, 10});
    wheelObj->transform().SetLocalScale({kWheelScale, kWheelScale, 1});
    auto* wheel = wheelObj->AddComponent<GachaWheel>();
    wheel->wheelTrans = &wheelObj->transform();
    wheel->selectSprite = "wheel_segment_selected";
    // The z part is added to the rotation each frame: at 4 degrees a full turn takes 90 frames.
    wheel->speed = {0, 0, 4};
    for (int i = 0; i < kSegments; ++i) {
        // Segment i sits at -i x 45 degrees, so a wheel turned by i x 45 brings it under the pointer.
        auto* img = ui::Image("Segment", wheelObj, {5, 5}, kSegmentSize, "wheel_segment");
        UINode* node = img->gameObject().GetComponent<UINode>();
        // With the pivot at the bottom centre, each wedge rotates about its tip. The position is
        // then set again so that the tip, not the picture's middle, sits at the centre of the 10 x
        // 10 wheel node.
        node->SetPivot({0.5f, 0});
        node->SetAnchoredPosition({5, 5});
        img->gameObject().transform().SetLocalRotation(-45.0f * static_cast<float>(i));
        auto* icon =
            ui::Image("Icon", &img->gameObject(), {kSegmentSize.x / 2, 265}, {120, 120}, "gacha_melee_0");
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        auto* item = img->gameObject().AddComponent<GachaWheelItem>();
        item->img = img;
        item->icon = icon;
        // Added in angle order, since the list index is the segment number.
        wheel->items.push_back(item);
    }
    // A child of the root rather than the wheel, so it stands still while the segments pass.
    ui::Image("Pointer", f.root, {kWheelCentre.x, kWheelCentre.y + 345}, {90, 110}, "wheel_pointer");
    panel->gachaWheel = wheel;

    UIButton* claim = ui::Button("Claim", f.root, {540, 480}, {560, 170}, "button_green");
    ui::Label("Title", &claim->gameObject(), {220, 85}, {320, 80}, "GET UNIT", 60);
    auto* tag = ui::Image("AdTag", &claim->gameObject(), {460, 85}, {110, 80}, "button_blue");
    tag->raycastTarget = false;
    ui::Label("Text", &tag->gameObject(), {55, 40}, {110, 80}, "AD", 44);
    ModalLayout::Bind<GachaPanel>(claim, panel, [](GachaPanel& p) { p.ClaimReward(); });
    f.root->SetActive(false);
    return panel;
}

}  // namespace fg
