/*
 * Converts points between world units, canvas pixels and screen pixels, with the canvas as the
 * middle step for both screen conversions. A camera joins PresentationRegistry in Awake and leaves
 * it in its destructor, so disabled cameras stay listed and main() skips them.
 */
#include "engine/render/Camera.hpp"

#include <cassert>

#include "engine/core/GameObject.hpp"
#include "engine/render/PresentationRegistry.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/Screen.hpp"

namespace fg {

Camera::Camera() = default;
Camera::~Camera() {
    PresentationRegistry::Remove(this);
}

void Camera::Awake() {
    PresentationRegistry::Add(this);
    PresentationRegistry::Ensure();
}

Camera* Camera::main() {
    for (Camera* c : PresentationRegistry::List<Camera>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::PixelsPerUnit() const {
    assert(orthographicSize > 0 && "orthographicSize must be positive");
    // An orthographicSize of 5 spreads the canvas height over 10 world units.
    return kCanvasHeight / (2.0f * orthographicSize);
}

Vec2 Camera::ViewSize() const {
    float h = 2.0f * orthographicSize;
    return {h * kCanvasWidth / kCanvasHeight, h};
}

Vec2 Camera::WorldToCanvas(Vec3 world) const {
    Vec3 eye = transform().position();
    float ppu = PixelsPerUnit();
    // The camera's own position lands at the canvas centre; y is subtracted because canvas rows
    // grow downwards.
    return {kCanvasWidth * 0.5f + (world.x - eye.x) * ppu, kCanvasHeight * 0.5f - (world.y - eye.y) * ppu};
}

Vec3 Camera::CanvasToWorld(Vec2 canvas) const {
    Vec3 eye = transform().position();
    float ppu = PixelsPerUnit();
    return {eye.x + (canvas.x - kCanvasWidth * 0.5f) / ppu, eye.y + (kCanvasHeight * 0.5f - canvas.y) / ppu, 0};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = Screen::CanvasToScreen(WorldToCanvas(world));
    return {s.x, s.y, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 w = CanvasToWorld(Screen::ScreenToCanvas(screen.xy()));
    // CanvasToWorld returns z = 0, so the caller's z is put back here.
    return {w.x, w.y, screen.z};
}

}  // namespace fg
