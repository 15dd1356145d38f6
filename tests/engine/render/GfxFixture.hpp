#pragma once
// A headless engine with a default 1080 x 1920 window, for the presentation tests. Restores the
// window size and forgets registered sprites afterwards, so tests do not leak into each other.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UINode.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg::test {

class GfxTest : public ::testing::Test {
protected:
    explicit GfxTest(double frameSeconds = 1.0 / 60.0) : h(frameSeconds) {}
    void SetUp() override { Screen::SetSize(1080, 1920); }
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        SpriteRegistry::Clear();
    }

    /// Screen point (origin bottom left) of a canvas pixel (origin top left).
    static Vec2 ScreenAt(float canvasX, float canvasY) { return Screen::CanvasToScreen({canvasX, canvasY}); }

    GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0) { return UIBuilder::Canvas(name, order); }
    /// A UI node at `center` (canvas pixels) of `size`, optionally with an image.
    static GameObject* MakeNode(const std::string& name, GameObject* parent, Vec2 center, Vec2 size,
                                bool image = true) {
        // Parents in these tests are centred, so the anchored position is the offset from the centre.
        Vec2 parentCenter = Canvas::UIToCanvas(parent->transform().position().xy());
        UILayout at = UILayout::At({0.5f, 0.5f}, {0.5f, 0.5f}, {center.x - parentCenter.x, parentCenter.y - center.y}, size);
        if (image) return &UIBuilder::Image(name, parent, at)->gameObject();
        return UIBuilder::Node(name, parent, at);
    }
    /// An image covering the whole canvas.
    static GameObject* MakeCover(const std::string& name, GameObject* parent) {
        return &UIBuilder::Image(name, parent, UILayout::Stretch())->gameObject();
    }

    void Click(Vec2 screen) {
        h.PointerDown(screen);
        h.Step();
        h.PointerUp(screen);
        h.Step();
    }

    EngineHarness h;
};

}  // namespace fg::test
