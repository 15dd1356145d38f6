/*
 * Computes where a UI object lies and what it inherits, as a UIFrame built from its parent's
 * frame. A canvas gives the starting frame, and each child multiplies its pose onto the parent's
 * transform, derives its size and then applies its own groups. A walk passes frames downwards,
 * while FrameOf recurses up to the canvas and builds the same chain on the way back. The hit test
 * and the bounds work from a finished frame alone.
 */
#include "engine/ui/UITree.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/ui/UINode.hpp"

namespace fg {
namespace {

// On an inactive object the group's own enabled flag decides, since FrameOf also serves inactive
// objects.
void ApplyGroup(UIFrame& f, const GameObject& go) {
    // Walks the components in place: this runs for every node of every frame.
    for (const auto& c : go.Components()) {
        const auto* g = c->As<CanvasGroup>();
        // A group being destroyed stops counting at once (as GetComponents would skip it).
        if (!g || !g->enabled() || (go.activeInHierarchy() && !g->isActiveAndEnabled())) continue;
        // Groups can only narrow what was inherited: alpha 0.5 under 0.5 gives 0.25, and a flag
        // turned off above cannot be turned on again below.
        f.alpha *= g->alpha;
        f.blocksRaycasts = f.blocksRaycasts && g->blocksRaycasts;
        f.interactable = f.interactable && g->interactable;
    }
}

}  // namespace

UIFrame UITree::CanvasFrame(GameObject& canvasObject) {
    UIFrame f;
    f.go = &canvasObject;
    // With the centred pivot, this puts the canvas rectangle at (0, 0) to (kCanvasWidth,
    // kCanvasHeight) in UI positions.
    f.toUI = Affine2::Translate({kCanvasWidth * 0.5f, kCanvasHeight * 0.5f});
    f.size = {kCanvasWidth, kCanvasHeight};
    ApplyGroup(f, canvasObject);
    return f;
}

UIFrame UITree::ChildFrame(const UIFrame& parent, GameObject& child) {
    const Transform& t = child.transform();
    Vec3 lp = t.localPosition(), ls = t.localScale();
    UIFrame f;
    f.go = &child;
    // The parent's transform stands on the left, so a point goes through the child's pose first.
    f.toUI = parent.toUI * Affine2::Pose(lp.xy(), t.localRotation(), {ls.x, ls.y});
    f.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
    f.rotation = parent.rotation + t.localRotation();
    f.alpha = parent.alpha;
    f.blocksRaycasts = parent.blocksRaycasts;
    f.interactable = parent.interactable;
    if (const UINode* n = child.GetExactComponent<UINode>()) {
        // Equal anchors give a span of 0, leaving the size delta alone. Anchors 0.25 to 0.75 in a
        // parent 800 wide with a delta of 20 give 400 + 20 = 420.
        Vec2 span = n->anchorMax() - n->anchorMin();
        f.size = {parent.size.x * span.x + n->sizeDelta().x, parent.size.y * span.y + n->sizeDelta().y};
        f.pivot = n->pivot();
    } else {
        f.size = parent.size;
    }
    ApplyGroup(f, child);
    return f;
}

UIFrame UITree::FrameOf(const GameObject& go) {
    GameObject& self = const_cast<GameObject&>(go);
    // Tested before the parent, so a canvas ends the climb even when it is itself a child of
    // something.
    if (go.GetExactComponent<Canvas>()) return CanvasFrame(self);
    Transform* p = go.transform().parent();
    if (!p) {
        // Not under a canvas: lay it out as if its parent were a canvas at the origin.
        UIFrame root;
        root.go = nullptr;
        root.size = {kCanvasWidth, kCanvasHeight};
        return ChildFrame(root, self);
    }
    return ChildFrame(FrameOf(p->gameObject()), self);
}

bool UITree::Contains(const UIFrame& f, Vec2 uiPoint) {
    Affine2 inv;
    // A transform without an inverse, such as one with a scale of zero, has no area to hit.
    if (!f.toUI.Inverse(inv)) return false;
    Vec2 local = inv.Apply(uiPoint);
    Rect r = f.LocalRect();
    return r.Contains(local);
}

Rect UITree::CanvasBounds(const UIFrame& f, Rect local) {
    // All four corners are needed, because under rotation or a negative scale any of them can be
    // the outermost. The extremes are taken after the conversion to canvas pixels, where y runs
    // down.
    Vec2 corners[4] = {{local.x, local.y},
                       {local.x + local.width, local.y},
                       {local.x, local.y + local.height},
                       {local.x + local.width, local.y + local.height}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 c : corners) {
        Vec2 p = Canvas::UIToCanvas(f.toUI.Apply(c));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace fg
