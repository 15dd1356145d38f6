/*
 * Turns anchors, pivot and size delta into the transform's local position and back. The anchored
 * position is not stored: it is the local position minus a reference point worked out from the
 * parent's frame on each call. The setters for anchors, pivot and size therefore share one helper
 * that saves the anchored positions, makes the change and writes them back. The geometry queries
 * ask UITree for a fresh frame, so they follow any change to the parents at once.
 */
#include "engine/ui/UINode.hpp"

#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/ui/UITree.hpp"

namespace fg {
namespace {

struct ParentBox {
    Vec2 size{kCanvasWidth, kCanvasHeight};
    Vec2 pivot{0.5f, 0.5f};
};

ParentBox ParentOf(const GameObject& go) {
    ParentBox box;
    // Without a parent the box stays canvas-sized with a centred pivot, the same root that
    // UITree::FrameOf assumes.
    if (Transform* p = go.transform().parent()) {
        UIFrame f = UITree::FrameOf(p->gameObject());
        box.size = f.size;
        box.pivot = f.pivot;
    }
    return box;
}

// The anchor point the anchored position is measured from, relative to the parent's pivot.
Vec2 AnchorReference(const ParentBox& parent, Vec2 aMin, Vec2 aMax, Vec2 pivot) {
    // `min` is the parent's lower-left corner seen from its pivot. For a parent 200 wide with a
    // centred pivot it is -100 in x; anchors 0 to 1 and a node pivot of 0.25 then give -100 + 200
    // * 0.25 = -50.
    Vec2 min{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
    return {min.x + parent.size.x * (aMin.x + (aMax.x - aMin.x) * pivot.x),
            min.y + parent.size.y * (aMin.y + (aMax.y - aMin.y) * pivot.y)};
}

// Descends through objects without a UINode as well: they pass their parent's size on, so nodes
// below them are affected too.
void CollectNodes(const Transform& t, std::vector<std::pair<UINode*, Vec2>>& out) {
    for (Transform* c : t.Children()) {
        if (UINode* n = c->gameObject().GetComponent<UINode>()) out.emplace_back(n, n->anchoredPosition());
        CollectNodes(*c, out);
    }
}

}  // namespace

template <class F>
void UINode::ChangeKeepingChildren(F&& change) {
    // Children are positioned from this node's rectangle: remember where they sit relative to
    // their anchors, change the rectangle, then put them back at the same anchored positions.
    // Parents come before their children in the list, so each restore sees its final parent.
    std::vector<std::pair<UINode*, Vec2>> saved;
    CollectNodes(transform(), saved);
    // Must be read before the change, because the reference point depends on the anchors and pivot
    // about to be replaced.
    Vec2 own = anchoredPosition();
    change();
    SetAnchoredPosition(own);
    for (auto& [node, pos] : saved) node->SetAnchoredPosition(pos);
}

void UINode::SetAnchorMin(Vec2 v) {
    ChangeKeepingChildren([&] { aMin = v; });
}
void UINode::SetAnchorMax(Vec2 v) {
    ChangeKeepingChildren([&] { aMax = v; });
}
void UINode::SetAnchors(Vec2 min, Vec2 max) {
    // Both anchors change in one pass, so the descendants are saved and restored once.
    ChangeKeepingChildren([&] {
        aMin = min;
        aMax = max;
    });
}
void UINode::Stretch() {
    ChangeKeepingChildren([&] {
        aMin = {0, 0};
        aMax = {1, 1};
        delta = {0, 0};
        pv = {0.5f, 0.5f};
    });
    // The helper has just restored the old anchored position, so centring needs its own step.
    // Moving the node leaves its children alone, as their positions are relative to its pivot.
    SetAnchoredPosition({0, 0});
}
void UINode::SetPivot(Vec2 v) {
    ChangeKeepingChildren([&] { pv = v; });
}
void UINode::SetSizeDelta(Vec2 v) {
    ChangeKeepingChildren([&] { delta = v; });
}

Vec2 UINode::anchoredPosition() const {
    Vec2 ref = AnchorReference(ParentOf(gameObject()), aMin, aMax, pv);
    return transform().localPosition().xy() - ref;
}

void UINode::SetAnchoredPosition(Vec2 p) {
    Vec2 ref = AnchorReference(ParentOf(gameObject()), aMin, aMax, pv);
    Vec3 lp = transform().localPosition();
    // Only x and y belong to the layout; z is carried over.
    transform().SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

Vec2 UINode::Size() const { return UITree::FrameOf(gameObject()).size; }

Rect UINode::rect() const { return UITree::FrameOf(gameObject()).LocalRect(); }

Affine2 UINode::LocalToUI() const { return UITree::FrameOf(gameObject()).toUI; }

Rect UINode::CanvasRect() const {
    UIFrame f = UITree::FrameOf(gameObject());
    return UITree::CanvasBounds(f, f.LocalRect());
}

bool UINode::ContainsScreenPoint(Vec2 screen) const {
    return UITree::Contains(UITree::FrameOf(gameObject()), Canvas::ScreenToUI(screen));
}

}  // namespace fg
