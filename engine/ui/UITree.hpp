#pragma once
// The walk over a canvas's objects that drawing and the pointer raycast share, so both always
// agree on where a node is, how transparent it is and whether it takes the pointer.
#include "engine/core/GameObject.hpp"
#include "engine/core/Vec.hpp"
#include "engine/render/Affine2.hpp"
#include "engine/ui/Canvas.hpp"

namespace fg {

class Canvas;
class GameObject;

/// One UI object as laid out this moment.
struct UIFrame {
    GameObject* go = nullptr;
    Affine2 toUI;             // node-local pixels (origin at the pivot) to UI position
    Vec2 size;                // canvas pixels, before scale
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};         // accumulated from the canvas down
    float rotation = 0;       // accumulated degrees, counter-clockwise
    float alpha = 1;          // CanvasGroup alphas multiplied
    bool blocksRaycasts = true;
    bool interactable = true;
    /// The node's rectangle around its pivot in node-local pixels (y up).
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

class UITree {
public:
    /// Visits the canvas and its active descendants in draw order (parents before children).
    /// A template, so that a frame's walks make no std::function (and no allocation).
    template <class Visit>
    static void Walk(const Canvas& canvas, Visit&& visit) {
        GameObject& go = canvas.gameObject();
        if (!go.activeInHierarchy() || go.IsDestroying()) return;
        UIFrame f = CanvasFrame(go);
        visit(f);
        WalkChildren(f, visit);
    }
    /// The frame of one object, computed up its parents to its canvas (inactive ones too).
    static UIFrame FrameOf(const GameObject& go);
    /// The frame of a child given its parent's frame.
    static UIFrame ChildFrame(const UIFrame& parent, GameObject& child);
    /// The frame of the whole canvas.
    static UIFrame CanvasFrame(GameObject& canvasObject);
    /// Whether the UI position lies on the frame's rectangle.
    static bool Contains(const UIFrame& f, Vec2 uiPoint);
    /// Axis-aligned bounds in canvas pixels (origin top left) of a node-local rectangle.
    static Rect CanvasBounds(const UIFrame& f, Rect local);

private:
    template <class Visit>
    static void WalkChildren(const UIFrame& parent, Visit& visit) {
        for (Transform* t : parent.go->transform().Children()) {
            GameObject& child = t->gameObject();
            if (!child.activeSelf() || child.IsDestroying()) continue;
            UIFrame f = ChildFrame(parent, child);
            visit(f);
            WalkChildren(f, visit);
        }
    }
};

}  // namespace fg
