/*
 * Keeps one window size for the process and derives the canvas fit from it on each call, so a
 * SetSize takes effect at once and no cached scale can go stale.
 */
#include "engine/render/Screen.hpp"

#include <algorithm>

#include "engine/render/RenderList.hpp"

namespace fg {
namespace {
struct Window {
    int w = static_cast<int>(kCanvasWidth);
    int h = static_cast<int>(kCanvasHeight);
};
Window& W() {
    static Window win;
    return win;
}
}  // namespace

int Screen::width() { return W().w; }
int Screen::height() { return W().h; }

void Screen::SetSize(int w, int h) {
    // At least 1 keeps the scale above zero, which ScreenToCanvas divides by.
    W().w = std::max(1, w);
    W().h = std::max(1, h);
}

float Screen::CanvasScale() {
    // The tighter side decides: 1080 x 2400 gives min(1, 1.25) = 1, and CanvasOffset then leaves
    // 240 pixels above and below.
    return std::min(static_cast<float>(W().w) / kCanvasWidth, static_cast<float>(W().h) / kCanvasHeight);
}

Vec2 Screen::CanvasOffset() {
    float s = CanvasScale();
    return {(static_cast<float>(W().w) - kCanvasWidth * s) * 0.5f, (static_cast<float>(W().h) - kCanvasHeight * s) * 0.5f};
}

Rect Screen::CanvasViewport() {
    float s = CanvasScale();
    Vec2 o = CanvasOffset();
    return {o.x, o.y, kCanvasWidth * s, kCanvasHeight * s};
}

Vec2 Screen::ScreenToCanvas(Vec2 screen) {
    float s = CanvasScale();
    Vec2 o = CanvasOffset();
    float windowY = static_cast<float>(W().h) - screen.y;  // to top-left origin
    return {(screen.x - o.x) / s, (windowY - o.y) / s};
}

Vec2 Screen::CanvasToScreen(Vec2 canvas) {
    float s = CanvasScale();
    Vec2 o = CanvasOffset();
    return {canvas.x * s + o.x, static_cast<float>(W().h) - (canvas.y * s + o.y)};
}

}  // namespace fg
