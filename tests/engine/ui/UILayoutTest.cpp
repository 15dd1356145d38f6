/*
 * Checks how a UINode turns anchors, pivot, size and position into a rectangle on the canvas. A
 * table of single nodes covers the basic rules; the other tests add nesting, rotation, scale and
 * sizing from a sprite. The rectangles are read straight after the setters, without running a
 * frame, so a layout has to be up to date whenever it is asked for.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/GfxFixture.hpp"

using namespace fg;

namespace {

// Anchors, pivot and anchoredPosition use y up, with (0, 0) the parent's bottom left and (1, 1)
// its top right, while expected uses y down. sizeDelta is added to the span between the anchors,
// so it is the size itself when they coincide.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // canvas pixels, origin top left
};

class UILayoutTest : public test::GfxTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(UILayoutTest, RectFollowsAnchorsPivotAndSize) {
    const LayoutCase& c = GetParam();
    GameObject* canvas = MakeCanvas();
    auto* node = GameObject::Create("n", canvas)->AddComponent<UINode>();
    node->SetAnchors(c.anchorMin, c.anchorMax);
    node->SetPivot(c.pivot);
    node->SetSizeDelta(c.sizeDelta);
    node->SetAnchoredPosition(c.anchoredPosition);
    Rect r = node->CanvasRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3) << c.what;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3) << c.what;
    EXPECT_NEAR(r.width, c.expected.width, 1e-3) << c.what;
    EXPECT_NEAR(r.height, c.expected.height, 1e-3) << c.what;
    // Reading the position back gives the offset that was set, not a place on the canvas.
    EXPECT_NEAR(node->anchoredPosition().x, c.anchoredPosition.x, 1e-3) << c.what;
    EXPECT_NEAR(node->anchoredPosition().y, c.anchoredPosition.y, 1e-3) << c.what;
}

// The bottom strip, for example: its anchors span 1080 x 0, and adding (0, 200) makes it 1080 x
// 200. Its pivot is the middle of the lower edge, raised by 50 to canvas y 1870, so the top is at
// 1670.
INSTANTIATE_TEST_SUITE_P(
    Cases, UILayoutTest,
    ::testing::Values(
        LayoutCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
        LayoutCase{"pinned top left, offset right and down",
                   {0, 1}, {0, 1}, {0, 1}, {100, 50}, {20, -30}, {20, 30, 100, 50}},
        LayoutCase{"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 1040, 1880}},
        LayoutCase{"bottom strip, raised", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 50}, {0, 1670, 1080, 200}},
        LayoutCase{"pivot at the right edge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {300, 100}, {-10, 0},
                   {770, 910, 300, 100}}));

class UINodeTest : public test::GfxTest {};

TEST_F(UINodeTest, NestedNodeLaysOutInItsParentAndKeepsItsPlaceWhenTheParentResizes) {
    GameObject* canvas = MakeCanvas();
    auto* parent = GameObject::Create("parent", canvas)->AddComponent<UINode>();
    // With its anchors and pivot left alone the parent is centred, spanning x 340 to 740 and y 760
    // to 1160.
    parent->SetSizeDelta({400, 400});
    auto* child = GameObject::Create("child", &parent->gameObject())->AddComponent<UINode>();
    child->SetAnchors({1, 1}, {1, 1});
    child->SetPivot({1, 1});
    child->SetSizeDelta({100, 100});
    child->SetAnchoredPosition({0, 0});
    EXPECT_EQ(child->CanvasRect(), (Rect{640, 760, 100, 100}));  // the parent's top-right corner

    // The parent now ends at x 840 and starts at y 660, and the child must follow although none of
    // its own values changed.
    parent->SetSizeDelta({600, 600});
    EXPECT_EQ(child->CanvasRect(), (Rect{740, 660, 100, 100})) << "still in the (new) top-right corner";

    // A stretched child follows its parent's size.
    auto* fill = GameObject::Create("fill", &parent->gameObject())->AddComponent<UINode>();
    fill->Stretch();
    EXPECT_EQ(fill->CanvasRect(), parent->CanvasRect());
}

TEST_F(UINodeTest, ScaleAndRotationTurnTheNodeAroundItsPivot) {
    GameObject* canvas = MakeCanvas();
    GameObject* bar = MakeNode("bar", canvas, {540, 960}, {200, 20});
    bar->transform().SetLocalRotation(90);
    auto* node = bar->GetComponent<UINode>();
    // Turned by 90 degrees the 200 x 20 bar stands upright: 80 up is within its half length of
    // 100, 80 to the side is beyond its half thickness of 10.
    EXPECT_TRUE(node->ContainsScreenPoint(ScreenAt(540, 960 - 80)));
    EXPECT_FALSE(node->ContainsScreenPoint(ScreenAt(540 + 80, 960)));
    // For a turned node this is the upright box around it, so width and height swap here.
    Rect r = node->CanvasRect();
    EXPECT_NEAR(r.width, 20, 1e-3);
    EXPECT_NEAR(r.height, 200, 1e-3);

    bar->transform().SetLocalRotation(0);
    bar->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(node->CanvasRect(), (Rect{340, 940, 400, 40}));
    // Children move and scale with it.
    GameObject* tip = MakeNode("tip", bar, {540, 960}, {10, 10});
    // The offset is in the parent's own units, so the scale of 2 makes it 100 pixels: the centre
    // is at x 640, and the 10 x 10 tip becomes 20 x 20 starting at 630.
    tip->GetComponent<UINode>()->SetAnchoredPosition({50, 0});
    EXPECT_EQ(tip->GetComponent<UINode>()->CanvasRect(), (Rect{630, 950, 20, 20}));
}

TEST_F(UINodeTest, SetNativeSizeUsesTheSpritePixels) {
    GameObject* canvas = MakeCanvas();
    GameObject* icon = MakeNode("icon", canvas, {540, 960}, {10, 10});
    auto* img = icon->GetComponent<UIImage>();
    img->SetSprite(SpriteRegistry::Register("icon", Image(90, 60)));
    // One image pixel becomes one canvas pixel, replacing the 10 x 10 from above.
    img->SetNativeSize();
    EXPECT_EQ(icon->GetComponent<UINode>()->sizeDelta(), (Vec2{90, 60}));
}

}  // namespace
