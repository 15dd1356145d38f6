// A steady screen must build its frame without touching the heap: the render list is rebuilt
// every frame, so any allocation in it repeats sixty times a second on the phone. This binary
// counts every allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/gfx/Camera.hpp"
#include "engine/gfx/CanvasGroup.hpp"
#include "engine/gfx/RenderSystem.hpp"
#include "engine/gfx/SpriteRenderer.hpp"
#include "engine/gfx/UIButton.hpp"
#include "engine/gfx/UILabel.hpp"
#include "engine/gfx/WorldText.hpp"
#include "tests/engine/gfx/GfxFixture.hpp"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// The standard library's temporary buffers (stable_sort) come from the nothrow form.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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

    long before = allocations.load();
    h.Step(60);
    EXPECT_EQ(allocations.load() - before, 0) << "heap allocations in 60 steady frames";
}

}  // namespace
