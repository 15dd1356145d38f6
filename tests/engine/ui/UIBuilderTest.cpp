/*
 * Checks the UIBuilder helpers that create canvases, nodes, images, labels and buttons in one
 * call, and the way a component is configured before it wakes. The layout test builds a small
 * screen, compares the canvas rectangles that come out, and clicks the result to show that the
 * parts work together.
 */
#include "engine/ui/UIBuilder.hpp"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "tests/engine/render/GfxFixture.hpp"

namespace fg {
namespace {

class UIBuilderTest : public test::GfxTest {};

// Reads its setting when it wakes, as the services and screens do.
struct WakesWithSetting : Component {
    int setting = 0;
    // -1 can't come from setting's default of 0, so it means that Awake has not run.
    int seenInAwake = -1;
    int enables = 0;
    void Awake() override { seenInAwake = setting; }
    void OnEnable() override { ++enables; }
};

TEST_F(UIBuilderTest, AConfiguredComponentHasItsFieldsBeforeItWakesAndWakesOnce) {
    GameObject* go = GameObject::Create("service");
    auto* c = go->AddConfiguredComponent<WakesWithSetting>([](WakesWithSetting& w) {
        EXPECT_EQ(w.gameObject().name(), "service") << "its object is known while it is configured";
        w.setting = 7;
    });
    EXPECT_EQ(c->seenInAwake, 7);
    EXPECT_EQ(c->enables, 1) << "no off-and-on";

    // On an inactive object Awake waits for the activation, and must still find the setting of 3
    // then.
    GameObject* asleep = GameObject::Create("asleep");
    asleep->SetActive(false);
    auto* later = UIBuilder::Add<WakesWithSetting>(asleep, [](WakesWithSetting& w) { w.setting = 3; });
    EXPECT_EQ(later->seenInAwake, -1);
    asleep->SetActive(true);
    EXPECT_EQ(later->seenInAwake, 3);
}

TEST_F(UIBuilderTest, LayoutsPlaceNodesAndAButtonTakesClicks) {
    GameObject* canvas = UIBuilder::Canvas("hud", 2);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder, 2);
    UIImage* cover = UIBuilder::Image("cover", canvas, UILayout::Stretch(), "");
    EXPECT_EQ(cover->gameObject().GetComponent<UINode>()->CanvasRect(), (Rect{0, 0, 1080, 1920}));
    // The position counts up from the bottom left to the label's centre: y is 1920 - 1620 = 300,
    // less half the height gives 250, and x is 540 - 400 = 140.
    UILabel* title = UIBuilder::Label("title", canvas, UILayout::FromBottomLeft({540, 1620}, {800, 100}), "Hi", 64);
    EXPECT_EQ(title->text, "Hi");
    EXPECT_EQ(title->fontSize, 64);
    EXPECT_EQ(title->gameObject().GetComponent<UINode>()->CanvasRect(), (Rect{140, 250, 800, 100}));

    // Anchor and pivot are both the top-right corner, so the right edge is at 1080 - 40 = 1040 and
    // the top is 60 down. The button fills the panel, which puts its centre at (890, 160).
    GameObject* panel = UIBuilder::Node("panel", canvas, UILayout::At({1, 1}, {1, 1}, {-40, -60}, {300, 200}));
    EXPECT_EQ(panel->GetComponent<UINode>()->CanvasRect(), (Rect{740, 60, 300, 200}));
    UIButton* button = UIBuilder::Button("ok", panel, UILayout::Stretch());
    int clicks = 0;
    button->onClick.ConnectForever([&] { ++clicks; });
    Click(ScreenAt(890, 160));
    EXPECT_EQ(clicks, 1);
    UIBuilder::Group(panel, 0.5f, false);
    Click(ScreenAt(890, 160));
    EXPECT_EQ(clicks, 1) << "a group that is not interactable stops the button";
}

}  // namespace
}  // namespace fg
