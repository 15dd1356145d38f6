#pragma once
// The root of a UI tree. A canvas covers the whole 1080 x 1920 reference canvas; its children
// (UINode) lay out inside it. Canvases draw after the world, lower sortingOrder first, equal
// orders in creation order; within a canvas, the hierarchy draws parents before children and
// siblings in order, so later ones are on top.
//
// UI positions (transform positions of UI objects) are canvas pixels with the origin at the
// bottom left and y up; the canvas object itself sits at the centre (540, 960). Put a canvas on
// a root object (or under objects at the origin without rotation or scale).
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;

    /// Canvas pixels (origin top left, y down) to UI position (origin bottom left, y up).
    static Vec2 CanvasToUI(Vec2 canvas);
    static Vec2 UIToCanvas(Vec2 ui);
    static Vec2 ScreenToUI(Vec2 screen);
    static Vec2 UIToScreen(Vec2 ui);

    /// Active and enabled canvases, in the order they draw (the last one is on top).
    static std::vector<Canvas*> InDrawOrder();
    /// The same into `out` (cleared first), for callers that keep the vector between frames.
    static void InDrawOrder(std::vector<Canvas*>& out);

    uint64_t sequence() const { return seq; }
    void Awake() override;

private:
    uint64_t seq;
};

}  // namespace fg
