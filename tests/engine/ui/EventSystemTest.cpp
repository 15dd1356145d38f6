/*
 * Checks which UI object the pointer hits and what the hit object is told. EventSystem's queries
 * answer for a screen point straight away, while pointer events are sent through the harness and
 * are handled when a frame runs. The fixture puts one button in the middle of a canvas and counts
 * its clicks; the tests then lay covers, groups, other canvases or a different window size over
 * that scene. Two rules run through them: the graphic drawn last is hit first, and a press binds
 * the pointer to the object it began on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UILabel.hpp"
#include "tests/engine/render/GfxFixture.hpp"

using namespace fg;

namespace {

class EventSystemTest : public test::GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        canvas = MakeCanvas();
        buttonObj = MakeNode("button", canvas, {540, 960}, {300, 120});
        button = buttonObj->AddComponent<UIButton>();
        button->onClick.ConnectForever([this] { ++clicks; });
    }
    // Worked out at call time, so it still hits the button after a test changes the window size.
    Vec2 OnButton() const { return ScreenAt(540, 960); }

    GameObject* canvas = nullptr;
    GameObject* buttonObj = nullptr;
    UIButton* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, FullScreenCoverIsTopmostAndSwallowsClicksBeneathIt) {
    EXPECT_EQ(EventSystem::TopmostAt(OnButton()), buttonObj);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(ScreenAt(100, 100)));

    GameObject* cover = MakeCover("cover", canvas);  // a later sibling draws on top
    EXPECT_EQ(EventSystem::TopmostAt(OnButton()), cover);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(ScreenAt(100, 100)));
    // The list runs from front to back. The button is in it, but a click goes to the frontmost
    // graphic, and the cover has no handler for it.
    EXPECT_EQ(EventSystem::RaycastAll(OnButton()), (std::vector<GameObject*>{cover, buttonObj}));
    Click(OnButton());
    EXPECT_EQ(clicks, 0);

    // Takes effect for the next query without a step in between.
    cover->SetActive(false);
    EXPECT_EQ(EventSystem::TopmostAt(OnButton()), buttonObj);
    Click(OnButton());
    EXPECT_EQ(clicks, 1);
}

// blocksRaycasts decides whether a graphic can be hit, interactable whether a hit button reacts.
// In the second case the pointer passes the cover and reaches the button, which still counts as UI
// but does not click; in the third the button stays interactable and is merely out of reach.
TEST_F(EventSystemTest, CanvasGroupBlocksRaycastsAndInteractable) {
    struct Case {
        const char* what;
        bool coverBlocks;        // the cover's group blocksRaycasts
        bool buttonInteractable; // the button's own group interactable
        int clicks;
        bool overUI;
    };
    for (const Case& c : {Case{"cover lets the pointer through", false, true, 1, true},
                          Case{"button under a non-interactable group", false, false, 0, true},
                          Case{"cover blocks", true, true, 0, true}}) {
        clicks = 0;
        GameObject* cover = MakeCover("cover", canvas);
        cover->AddComponent<CanvasGroup>()->blocksRaycasts = c.coverBlocks;
        auto* group = buttonObj->AddComponent<CanvasGroup>();
        group->interactable = c.buttonInteractable;
        h.Step();
        EXPECT_EQ(EventSystem::IsPointerOverUI(OnButton()), c.overUI) << c.what;
        Click(OnButton());
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(button->IsInteractable(), c.buttonInteractable) << c.what;
        // Undoes the case: the cover and the button's group go, buttonObj stays for the next
        // round, and a frame passes before new ones are added.
        GameObject::Destroy(cover);
        GameObject::Destroy(group);
        h.Step();
    }
}

// The button is 300 x 120 about (540, 960), so it spans x 390 to 690 and y 900 to 1020: (560, 970)
// is inside and (50, 50) is not. clicks carries over from one part to the next: 0, 0, 1, 2, 2.
TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameButton) {
    GameObject* otherObj = MakeNode("other", canvas, {540, 1400}, {300, 120});
    int otherClicks = 0;
    otherObj->AddComponent<UIButton>()->onClick.ConnectForever([&] { ++otherClicks; });
    Vec2 onOther = ScreenAt(540, 1400);

    h.PointerDown(OnButton());
    h.Step();
    EXPECT_TRUE(button->IsPressed());
    h.PointerMove(onOther);
    h.Step();
    h.PointerUp(onOther);
    h.Step();
    EXPECT_EQ(clicks, 0) << "released over another button";
    EXPECT_EQ(otherClicks, 0) << "pressed elsewhere";
    EXPECT_FALSE(button->IsPressed());

    h.PointerDown(ScreenAt(50, 50));
    h.Step();
    h.PointerUp(OnButton());
    h.Step();
    EXPECT_EQ(clicks, 0) << "pressed outside any button";

    h.Drag(OnButton(), ScreenAt(560, 970), 3);
    EXPECT_EQ(clicks, 1) << "moved but released on the same button";

    // No step between the two events, so one frame has to handle both; looking at the pointer's
    // final state alone would lose the press.
    h.PointerDown(OnButton());
    h.PointerUp(OnButton());
    h.Step();
    EXPECT_EQ(clicks, 2) << "down and up within one frame";

    button->interactable = false;
    Click(OnButton());
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ButtonShowsPressedAndDisabledSprites) {
    auto* img = button->image();
    img->SetSprite(SpriteRegistry::Register("normal", Image(4, 4)));
    button->pressedSprite = SpriteRegistry::Register("pressed", Image(4, 4));
    button->disabledSprite = SpriteRegistry::Register("disabled", Image(4, 4));
    h.Step();
    // activeSprite() is what the image shows now. The pressed sprite covers the one set through
    // SetSprite, which comes back on release.
    EXPECT_EQ(img->activeSprite()->name, "normal");
    h.PointerDown(OnButton());
    h.Step();
    EXPECT_EQ(img->activeSprite()->name, "pressed");
    h.PointerUp(OnButton());
    h.Step();
    EXPECT_EQ(img->activeSprite()->name, "normal");
    // The group sits on the canvas, above the button, so being non-interactable is passed down the
    // tree. The sprite changes at the next step without a pointer event.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    h.Step();
    EXPECT_EQ(img->activeSprite()->name, "disabled");
}

// Records the pointer calls in order and adds up the drag deltas. In its test it sits on a node
// without a graphic, so it depends on a graphic further down the tree being hit.
struct PointerLog : Component, IPointerDownHandler, IDragHandler, IPointerUpHandler {
    std::vector<std::string> calls;
    Vec2 dragged;
    void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
    void OnDrag(const PointerEventData& e) override {
        calls.push_back("drag");
        dragged += e.delta;
    }
    void OnPointerUp(const PointerEventData&) override { calls.push_back("up"); }
};

TEST_F(EventSystemTest, HandlersAboveTheHitGetDownDragAndUpEvenWhenReleasedOutside) {
    GameObject* area = MakeNode("area", canvas, {540, 400}, {400, 400}, false);  // no graphic itself
    auto* log = area->AddComponent<PointerLog>();
    MakeNode("area image", area, {540, 400}, {400, 400});
    auto* label = GameObject::Create("label", area)->AddComponent<UILabel>();  // labels take no pointer
    label->text = "hi";

    // The press hits the child image and goes up the tree to the log on area. Four moves give four
    // drags. The path crosses the button at y 900 to 1020 and ends at 1800, past the area's lower
    // edge at 600, yet the calls stay with the object that was pressed.
    h.Drag(ScreenAt(540, 400), ScreenAt(540, 1800), 4);  // ends far outside the area
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down", "drag", "drag", "drag", "drag", "up"}));
    EXPECT_NEAR(log->dragged.y, -1400, 1e-3);  // screen y up: moving down the canvas is negative
}

TEST_F(EventSystemTest, HigherCanvasIsOnTopAndInactiveOrUnmarkedGraphicsAreIgnored) {
    GameObject* overlay = MakeCanvas("overlay", 5);
    GameObject* popup = MakeNode("popup", overlay, {540, 960}, {600, 600});
    GameObject* under = MakeCanvas("under", -1);  // created later but drawn first
    MakeCover("background", under);
    EXPECT_EQ(EventSystem::TopmostAt(OnButton()), popup);
    // back() is the rearmost hit. Canvas order counts before creation: popup at 5, then the
    // button, then background at -1.
    EXPECT_EQ(EventSystem::RaycastAll(OnButton()).back()->name(), "background");

    // The popup is still active and drawn over the button, but now lets the pointer through.
    popup->GetComponent<UIImage>()->raycastTarget = false;
    EXPECT_EQ(EventSystem::TopmostAt(OnButton()), buttonObj);
    overlay->SetActive(false);
    canvas->SetActive(false);
    EXPECT_EQ(EventSystem::TopmostAt(OnButton())->name(), "background");
}

TEST_F(EventSystemTest, LetterboxedWindowStillHitsTheButton) {
    // The scale is 0.5625 and the canvas starts at x 656.25, so the button's centre is at window
    // (960, 540) and x = 10 falls in the left bar.
    Screen::SetSize(1920, 1080);  // the canvas is a centred column
    EXPECT_EQ(EventSystem::TopmostAt(OnButton()), buttonObj);
    EXPECT_FALSE(EventSystem::IsPointerOverUI({10, 540})) << "the bar beside the canvas";
    Click(OnButton());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickHandlerThatHidesItsPanelIsSafe) {
    // Hides the button's canvas while its click is still being handled. The counting handler from
    // SetUp was connected earlier and must have run exactly once.
    button->onClick.ConnectForever([this] { canvas->SetActive(false); });
    Click(OnButton());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_FALSE(EventSystem::IsPointerOverUI(OnButton()));
}

}  // namespace
