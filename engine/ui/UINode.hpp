#pragma once
// The layout of a UI object inside its parent's rectangle, in canvas pixels (y up):
//  - anchorMin/anchorMax: fractions of the parent's rectangle; equal anchors pin the node to a
//    point, different ones stretch it with the parent;
//  - sizeDelta: the size, plus the stretched part when the anchors differ;
//  - pivot: the point of the node (fractions of its size) that its position refers to and that
//    it scales and rotates around;
//  - anchoredPosition: the pivot's offset from the anchor point.
// The object's transform holds the resulting local position (relative to the parent's pivot),
// so transform positions, moves and re-parenting work as for any object; the transform's local
// scale (x, y) and z rotation scale and turn the node when drawn. Changing a node's size,
// anchors or pivot keeps its children's anchored positions, as the layout expects.
// An object under a canvas without a UINode covers its parent's rectangle.
#include "engine/core/Component.hpp"
#include "engine/core/Vec.hpp"
#include "engine/render/Affine2.hpp"

namespace fg {

class UINode final : public Component {
public:
    Vec2 anchorMin() const { return aMin; }
    Vec2 anchorMax() const { return aMax; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Anchors (0,0)-(1,1), no size delta, centred: the node covers its parent.
    void Stretch();
    Vec2 pivot() const { return pv; }
    void SetPivot(Vec2 v);
    Vec2 sizeDelta() const { return delta; }
    void SetSizeDelta(Vec2 v);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    /// Width and height in canvas pixels, before the transform's scale.
    Vec2 Size() const;
    /// The node's own rectangle in its own pixels (y up), with the origin at its pivot: x and y
    /// are the lower-left corner (minus pivot × size), width and height its `Size()`.
    Rect rect() const;
    /// Node-local pixels (origin at the pivot) to UI position.
    Affine2 LocalToUI() const;
    /// Axis-aligned bounds of the drawn node in canvas pixels (origin top left, y down).
    Rect CanvasRect() const;
    /// Whether the screen point (origin bottom left) falls on the node, rotation and scale included.
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    template <class F>
    void ChangeKeepingChildren(F&& change);
    Vec2 aMin{0.5f, 0.5f};
    Vec2 aMax{0.5f, 0.5f};
    Vec2 pv{0.5f, 0.5f};
    Vec2 delta{100, 100};
};

}  // namespace fg
