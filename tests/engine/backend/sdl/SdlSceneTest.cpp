// The whole desktop path: scene objects drawn by the RenderSystem into the SDL target, and
// clicks from SDL events reaching a UI button through the letterboxed window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UINode.hpp"
#include "tests/engine/backend/sdl/SdlTestKit.hpp"

namespace fg {
namespace {

class SdlSceneTest : public ::testing::Test {
protected:
    void Open(int w, int h) { sdltest::OpenOffscreenEngine(w, h, platform, engine); }
    void TearDown() override {
        engine.reset();
        Screen::SetSize(1080, 1920);
        SpriteRegistry::Clear();
    }
    /// A red square of `size` canvas pixels centred on the canvas.
    GameObject* CentredImage(float size) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("square", canvas);
        UINode* n = go->AddComponent<UINode>();
        n->SetSizeDelta({size, size});
        n->SetAnchoredPosition({0, 0});
        go->AddComponent<UIImage>()->color = Color::Rgb(250, 0, 0);
        return go;
    }
    static void Click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) sdltest::PushMouseButton(type, x, y);
    }

    SdlPlatform* platform = nullptr;
    std::unique_ptr<Engine> engine;
};

TEST_F(SdlSceneTest, RenderSystemFrameIsDrawnWithoutAnExplicitSource) {
    Open(540, 960);
    CentredImage(200);
    engine->Step();
    Image img;
    ASSERT_TRUE(platform->ReadPixels(img));
    const uint8_t* centre = img.Pixel(270, 480);
    EXPECT_GT(centre[0], 240);
    EXPECT_LT(centre[1], 10);
    const uint8_t* outside = img.Pixel(270, 300);
    EXPECT_LT(outside[0], 100);
}

TEST_F(SdlSceneTest, ClickInAWideWindowReachesTheButtonUnderIt) {
    Open(1000, 800);  // canvas 450 wide, 275 from the left
    GameObject* square = CentredImage(400);
    int clicks = 0;
    auto c = square->AddComponent<UIButton>()->onClick.Connect([&] { ++clicks; });
    engine->Step();
    Click(500, 400);  // the middle of the window is the middle of the canvas
    engine->Step();
    engine->Step();
    EXPECT_EQ(clicks, 1);
    Click(100, 400);  // in the bar
    engine->Step();
    engine->Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace fg
