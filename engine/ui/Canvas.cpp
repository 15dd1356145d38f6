#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/render/PresentationRegistry.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/Screen.hpp"

namespace fg {

Canvas::Canvas() : seq(PresentationRegistry::NextSequence()) {}
Canvas::~Canvas() {
    PresentationRegistry::Remove(this);
}

void Canvas::Awake() {
    // UI positions are measured from the canvas's bottom-left corner: the canvas's own object
    // stands at the centre, untransformed.
    transform().SetLocalPosition({kCanvasWidth * 0.5f, kCanvasHeight * 0.5f, 0});
    transform().SetLocalRotation(0);
    transform().SetLocalScale({1, 1, 1});
    PresentationRegistry::Add(this);
    PresentationRegistry::Ensure();
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> out;
    InDrawOrder(out);
    return out;
}

void Canvas::InDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : PresentationRegistry::List<Canvas>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Sequences are unique, so a plain sort gives the stable order (without its buffer).
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->seq < b->seq;
    });
}

Vec2 Canvas::CanvasToUI(Vec2 canvas) { return {canvas.x, kCanvasHeight - canvas.y}; }
Vec2 Canvas::UIToCanvas(Vec2 ui) { return {ui.x, kCanvasHeight - ui.y}; }
Vec2 Canvas::ScreenToUI(Vec2 screen) { return CanvasToUI(Screen::ScreenToCanvas(screen)); }
Vec2 Canvas::UIToScreen(Vec2 ui) { return Screen::CanvasToScreen(UIToCanvas(ui)); }

}  // namespace fg
