/*
 * Checks what RenderSystem puts in its draw list for a frame: which pieces appear, in what order,
 * and with which rectangle, colour, flip and rotation. The tests build game objects, run a frame
 * with h.Step() and then read RenderSystem::current()->List(), so a change shows after the next
 * step. World pieces go through the fixture's camera, which puts world (0, 0) at canvas (540,
 * 960); canvas nodes are laid out in canvas pixels and need no camera. Names() reduces the list to
 * strings for the tests about order, while the others compare the commands' numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/render/WorldText.hpp"
#include "tests/engine/render/GfxFixture.hpp"

using namespace fg;

namespace {

class RenderSystemTest : public test::GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        cam = GameObject::Create("camera")->AddComponent<Camera>();
        cam->orthographicSize = 5;  // 192 canvas pixels per unit
    }
    // Registers the image under the object's own name, so a test can recognise the sprite by that
    // name in Names(). Sprites in one test need different names, or their draws can't be told
    // apart.
    SpriteRenderer* MakeSprite(const std::string& name, int order, Vec3 pos = {}) {
        auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        r->SetSprite(SpriteRegistry::Register(name, Image(100, 100)));  // 1 x 1 units
        r->sortingOrder = order;
        r->transform().SetPosition(pos);
        return r;
    }
    // Every command's sprite name, text, or "rect", in draw order.
    std::vector<std::string> Names() {
        // Sprite commands carry an id, so the sprite must still be registered when this is called:
        // read the names before SpriteRegistry::Clear(), or after a step that follows it.
        std::vector<std::string> out;
        for (const DrawCommand& c : RenderSystem::current()->List().Commands()) {
            if (c.kind == DrawCommand::Kind::Text)
                out.push_back(c.text);
            else if (c.kind == DrawCommand::Kind::Rect)
                out.push_back("rect");
            else
                out.push_back(SpriteRegistry::GetById(c.spriteId)->name);
        }
        return out;
    }
    Camera* cam = nullptr;
};

// Sorting order decides first and creation breaks ties: b2 is created first but has order 2, so a0
// and d0 (0), then c1 and text1 (1) precede it, and the particles (3) end the world part. Sprites,
// text and particles share one ordering. Canvases follow whatever the world orders are, hud (0)
// before top (1).
TEST_F(RenderSystemTest, WorldBySortingOrderThenCreationThenCanvasesInOrder) {
    MakeSprite("b2", 2);
    MakeSprite("a0", 0);
    MakeSprite("c1", 1);
    MakeSprite("d0", 0);
    auto* label = GameObject::Create("label")->AddComponent<WorldText>();
    label->text = "text1";
    label->sortingOrder = 1;
    auto* fx = GameObject::Create("fx")->AddComponent<ParticleEmitter>();
    // Two particles give two "dot" entries, the name of the sprite they are drawn with.
    fx->burstCount = 2;
    fx->sortingOrder = 3;
    fx->Play();
    // Both have order 0 and would follow d0 if they were drawn; one is off through its object, the
    // other through its component.
    MakeSprite("hidden", 0)->gameObject().SetActive(false);
    MakeSprite("off", 0)->SetEnabled(false);

    GameObject* top = MakeCanvas("top", 1);  // created first, drawn last
    SpriteRegistry::Register("popup", Image(4, 4));
    MakeNode("popup", top, {540, 960}, {200, 200})->GetComponent<UIImage>()->SetSprite("popup");
    GameObject* hud = MakeCanvas("hud", 0);
    GameObject* panel = MakeNode("panel", hud, {540, 960}, {800, 800});  // no sprite: a colour rectangle
    auto* title = GameObject::Create("title", panel)->AddComponent<UILabel>();
    title->text = "Title";
    MakeNode("closed", hud, {100, 100}, {50, 50})->SetActive(false);

    h.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a0", "d0", "c1", "text1", "b2", "dot", "dot", "rect", "Title",
                                                 "popup"}));

    // Deactivating the camera's object removes the world part and leaves the canvases as they
    // were.
    cam->gameObject().SetActive(false);
    h.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"rect", "Title", "popup"})) << "no camera, no world";
}

// The cases are cumulative: each starts from the state the one before left, so they can't be
// shuffled or run alone. Ties go by creation and not by the time of the change, which is why a
// lands between b and c once its order is raised to 1.
TEST_F(RenderSystemTest, TheWorldStaysInOrderAsPiecesAreShownHiddenReorderedAndDestroyed) {
    SpriteRenderer* a = MakeSprite("a", 0);
    SpriteRenderer* b = MakeSprite("b", 0);
    SpriteRenderer* c = MakeSprite("c", 1);
    SpriteRenderer* d = MakeSprite("d", 1);
    h.Step();
    ASSERT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d"}));

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> drawn;
    };
    // The lambdas capture the pointers by reference. Once a's object is destroyed, no later case
    // may use a.
    const std::vector<Case> cases = {
        {"hidden", [&] { b->gameObject().SetActive(false); }, {"a", "c", "d"}},
        {"shown again: back at its place", [&] { b->gameObject().SetActive(true); }, {"a", "b", "c", "d"}},
        {"disabled and enabled in one frame", [&] { a->SetEnabled(false); a->SetEnabled(true); },
         {"a", "b", "c", "d"}},
        {"a raised order", [&] { a->sortingOrder = 1; }, {"b", "a", "c", "d"}},
        {"d lowered order", [&] { d->sortingOrder = -1; }, {"d", "b", "a", "c"}},
        {"reordered while hidden", [&] { c->gameObject().SetActive(false); c->sortingOrder = -2; },
         {"d", "b", "a"}},
        {"shown with its new order", [&] { c->gameObject().SetActive(true); }, {"c", "d", "b", "a"}},
        {"reordered, then hidden in one frame", [&] { b->sortingOrder = 5; b->SetEnabled(false); },
         {"c", "d", "a"}},
        {"destroyed: gone at once", [&] { GameObject::Destroy(&a->gameObject()); }, {"c", "d"}},
        {"a new one", [&] { MakeSprite("e", 0); }, {"c", "d", "e"}},
    };
    for (const Case& k : cases) {
        // One step per case, so two changes made in one case reach the renderer in the same frame:
        // b, given order 5 and then disabled, must not turn up at the end.
        k.change();
        h.Step();
        EXPECT_EQ(Names(), k.drawn) << k.what;
    }
}

// SetSprite by name may come before the registration: the renderer draws nothing until a sprite of
// that name exists, then picks it up without a second SetSprite call.
TEST_F(RenderSystemTest, ASpriteNamedBeforeItIsRegisteredShowsOnceItIs) {
    auto* r = GameObject::Create("late")->AddComponent<SpriteRenderer>();
    r->SetSprite("late_art");
    h.Step();
    EXPECT_TRUE(Names().empty()) << "nothing to draw yet";
    SpriteRegistry::Register("other_art", Image(4, 4));
    h.Step();
    EXPECT_TRUE(Names().empty()) << "another name changes nothing";
    SpriteRegistry::Register("late_art", Image(4, 4));
    h.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"late_art"}));
    // The same renderer must find a name registered after the registry is emptied, so nothing kept
    // from the earlier lookup may stand in the way.
    SpriteRegistry::Clear();
    r->SetSprite("after_clear");
    SpriteRegistry::Register("after_clear", Image(4, 4));
    h.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"after_clear"}));
}

// A group's alpha multiplies with those above it and with the graphic's own: outer gets 1 x 0.5 =
// 0.5, inner 0.8 x 0.5 x 0.5 = 0.2. At gone the product is 0 and no command is issued, so two
// remain.
TEST_F(RenderSystemTest, CanvasGroupAlphaMultipliesDownTheTree) {
    GameObject* canvas = MakeCanvas();
    GameObject* outer = MakeNode("outer", canvas, {540, 960}, {800, 800});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = MakeNode("inner", outer, {540, 960}, {400, 400});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->GetComponent<UIImage>()->color.a = 0.8f;
    GameObject* gone = MakeNode("gone", inner, {540, 960}, {100, 100});
    gone->AddComponent<CanvasGroup>()->alpha = 0;
    h.Step();
    const auto& cmds = RenderSystem::current()->List().Commands();
    ASSERT_EQ(cmds.size(), 2u) << "a fully transparent subtree draws nothing";
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(cmds[1].color.a, 0.2f);
    // Alpha leaves the layout alone: 400 x 400 centred on (540, 960) starts at (340, 760).
    EXPECT_EQ(cmds[1].dest, (Rect{340, 760, 400, 400}));
}

TEST_F(RenderSystemTest, SpriteIsPlacedThroughTheCameraAndItsPoseFollowsItsFacing) {
    SpriteRenderer* r = MakeSprite("unit", 0, {1, 2, 0});
    r->SetSize({2, 1});
    h.Step();
    const DrawCommand& c = RenderSystem::current()->List().Commands().at(0);
    // World (1, 2) is canvas (732, 576), as y flips, and 2 x 1 units are 384 x 192 pixels; taking
    // half of that off the centre gives the corner (540, 480).
    EXPECT_EQ(c.dest, (Rect{540 + 192 - 192, 960 - 384 - 96, 384, 192}));
    EXPECT_FALSE(c.flipX);

    // A lunge forward moves a right-facing figure right and a left-facing one left.
    r->pose.offset = {0.5f, 0};  // half its height forward
    r->pose.rotation = -10;
    h.Step();
    // Adding half the width, 192, turns the left edge into the centre. The sprite is 192 pixels
    // high, so an offset of 0.5 moves it by 96.
    float rightCentre = RenderSystem::current()->List().Commands().at(0).dest.x + 192;
    EXPECT_FLOAT_EQ(rightCentre, 732 + 96);
    EXPECT_FLOAT_EQ(RenderSystem::current()->List().Commands().at(0).rotation, -10);
    // A negative x scale makes the figure face left. Offset and rotation are mirrored with it, so
    // the centre is at 732 - 96 = 636 and -10 degrees become 10.
    r->transform().SetLocalScale({-1, 1, 0});
    h.Step();
    const DrawCommand& mirrored = RenderSystem::current()->List().Commands().at(0);
    EXPECT_FLOAT_EQ(mirrored.dest.x + 192, 732 - 96);
    EXPECT_TRUE(mirrored.flipX);
    EXPECT_FLOAT_EQ(mirrored.rotation, 10);
}

TEST_F(RenderSystemTest, APivotKeepsItsPointOfTheSpriteOnTheObjectAndMirrorsWithIt) {
    SpriteRenderer* r = MakeSprite("bar", 0, {1, 2, 0});
    r->pivot = {0, 0.5f};  // the left end of the sprite sits on the object
    r->SetSize({2, 1});
    h.Step();
    const float left = 540 + 192;  // x = 1 in canvas pixels
    EXPECT_FLOAT_EQ(RenderSystem::current()->List().Commands().at(0).dest.x, left);
    // Resizing moves the far edge alone: the width goes from 384 to 192 while the left edge stays
    // at 732.
    r->SetSize({1, 1});  // a bar drains towards its pivot
    h.Step();
    EXPECT_FLOAT_EQ(RenderSystem::current()->List().Commands().at(0).dest.x, left);
    // The sprite now extends to the left of the object, from 540 to 732.
    r->transform().SetLocalScale({-1, 1, 1});  // mirrored: the pivot is now the right end
    h.Step();
    const DrawCommand& c = RenderSystem::current()->List().Commands().at(0);
    EXPECT_FLOAT_EQ(c.dest.x + c.dest.width, left);
}

}  // namespace
