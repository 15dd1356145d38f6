#pragma once
// The orthographic camera that shows the world on the canvas. It looks down the z axis from
// its object's x, y; `orthographicSize` is half the canvas height in world units, and the
// width follows the canvas's 9:16 aspect. The camera draws into the canvas area of the window,
// so screen conversions go through the letterboxed canvas (Screen).
#include "engine/core/Component.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    /// Half the visible height in world units. Must be above 0.
    float orthographicSize = 5.0f;

    /// The first active and enabled camera, in the order cameras woke; nullptr when none.
    static Camera* main();

    /// Canvas pixels per world unit.
    float PixelsPerUnit() const;
    /// World width and height that the canvas shows.
    Vec2 ViewSize() const;
    /// World point to canvas pixels (origin top left, y down).
    Vec2 WorldToCanvas(Vec3 world) const;
    Vec3 CanvasToWorld(Vec2 canvas) const;
    /// World point to screen pixels (origin bottom left); z is kept.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Screen pixels (origin bottom left) to a world point on the plane z = screen.z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    void Awake() override;
};

}  // namespace fg
