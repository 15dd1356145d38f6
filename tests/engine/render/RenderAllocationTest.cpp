// A steady screen must build its frame without touching the heap: the render list is rebuilt
// every frame, so any allocation in it repeats sixty times a second on the phone.
#include <gtest/gtest.h>

#include "tests/testkit/CountingAllocator.hpp"


#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/render/WorldText.hpp"
#include "tests/engine/render/GfxFixture.hpp"


using namespace fg;

namespace {

class RenderAllocationTest : public test::GfxTest {};

TEST_F(RenderAllocationTest, SteadyWorldAndUIFramesDoNotAllocate) {
    GameObject::Create("camera")->AddComponent<Camera>();
    auto sprite = SpriteRegistry::Register("unit", Image(8, 8));
    for (int i = 0; i < 20; ++i) {
        auto* r = GameObject::Create("unit")->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->sortingOrder = i % 3;
        r->transform().SetPosition({static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 2, 0});
    }
    auto* caption = GameObject::Create("caption")->AddComponent<WorldText>();
    caption->text = "a world caption longer than any short-string buffer";

    GameObject* hud = MakeCanvas("hud");
    GameObject* panel = MakeNode("panel", hud, {540, 960}, {800, 800});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* button = MakeNode("button", panel, {540, 1200}, {300, 120});
    button->AddComponent<UIButton>();
    auto* label = GameObject::Create("label", button)->AddComponent<UILabel>();
    label->text = "a label longer than any short-string buffer";
    MakeCanvas("popup", 1);

    // The pointer held still on the button: nothing for the event system to do either.
    h.PointerDown(ScreenAt(540, 1200));
    h.Step(10);  // warm-up: lists reach their working size
    ASSERT_GT(RenderSystem::current()->List().Commands().size(), 20u);

    long before = test::Allocations();
    h.Step(60);
    EXPECT_EQ(test::Allocations() - before, 0) << "heap allocations in 60 steady frames";
}

TEST_F(RenderAllocationTest, MovingThePointerOverAScreenDoesNotAllocate) {
    GameObject* hud = MakeCanvas("hud");
    GameObject* panel = MakeNode("panel", hud, {540, 960}, {900, 1400});
    panel->AddComponent<CanvasGroup>();
    for (int i = 0; i < 6; ++i) {
        GameObject* row = MakeNode("row", panel, {540, 500.0f + 150 * i}, {800, 120});
        row->AddComponent<UIButton>();
        GameObject::Create("caption", row)->AddComponent<UILabel>()->text = "a label longer than any short string";
    }
    int over = 0;
    auto move = [&](int frame) {
        h.PointerMove(ScreenAt(300.0f + 7 * (frame % 60), 400.0f + 13 * (frame % 60)));
        h.Step();
        over += EventSystem::IsPointerOverUI() ? 1 : 0;
    };
    h.PointerDown(ScreenAt(540, 500));  // held: the moves are a drag over the buttons
    for (int i = 0; i < 10; ++i) move(i);  // warm-up: the raycast's buffers reach their size

    long before = test::Allocations();
    for (int i = 10; i < 70; ++i) move(i);
    EXPECT_EQ(test::Allocations() - before, 0) << "heap allocations in 60 frames of pointer moves";
    EXPECT_GT(over, 0);
}

}  // namespace
