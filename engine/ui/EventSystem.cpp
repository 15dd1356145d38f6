#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UIGraphic.hpp"
#include "engine/ui/UITree.hpp"

namespace fg {
namespace {

bool IsRaycastTarget(const UIFrame& f) {
    if (!f.blocksRaycasts) return false;
    for (UIGraphic* g : f.go->GetComponents<UIGraphic>())
        if (g->raycastTarget && g->enabled()) return true;
    return false;
}

// Hits in draw order (bottom first).
std::vector<GameObject*> Hits(Vec2 screen) {
    std::vector<GameObject*> hits;
    Vec2 ui = Canvas::ScreenToUI(screen);
    for (Canvas* c : Canvas::InDrawOrder()) {
        UITree::Walk(*c, [&](const UIFrame& f) {
            if (IsRaycastTarget(f) && UITree::Contains(f, ui)) hits.push_back(f.go);
        });
    }
    return hits;
}

template <class H>
std::vector<H*> HandlersOn(GameObject* go) {
    std::vector<H*> out;
    if (!go || !go->activeInHierarchy() || go->IsDestroying()) return out;
    for (auto& c : go->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
    return out;
}

// The hit object or the nearest object above it with a handler of H.
template <class H>
GameObject* HandlerObject(GameObject* hit) {
    for (GameObject* go = hit; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        if (!HandlersOn<H>(go).empty()) return go;
    return nullptr;
}

template <class H, class Call>
void Send(GameObject* go, const char* what, Call&& call) {
    for (H* h : HandlersOn<H>(go)) {
        auto* comp = dynamic_cast<Component*>(h);
        GuardCallback(*comp, what, [&] { call(*h); });
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Input::pointerPosition()); }

bool EventSystem::IsPointerOverUI(Vec2 screen) { return !Hits(screen).empty(); }

GameObject* EventSystem::TopmostAt(Vec2 screen) {
    auto hits = Hits(screen);
    return hits.empty() ? nullptr : hits.back();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) {
    auto hits = Hits(screen);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void EventSystem::AfterUpdate() {
    Vec2 pos = Input::pointerPosition();
    bool down = Input::GetPointerDown(), up = Input::GetPointerUp(), held = Input::GetPointer();
    // Input folds a frame's events into flags; a down with the pointer no longer held means the
    // press and the release both came in this frame.
    if (down) {
        if (pressActive) Release(pos);
        Press(pos);
        if (!held) Release(pos);
    } else if (up) {
        if (pressActive) Release(pos);
    } else if (held && pressActive && !(pos == lastPosition)) {
        Drag(pos);
    }
    lastPosition = pos;
}

void EventSystem::Press(Vec2 pos) {
    pressActive = true;
    pressPosition = lastPosition = pos;
    GameObject* hit = TopmostAt(pos);
    PointerEventData e{pos, pos, {}};
    GameObject* downObj = HandlerObject<IPointerDownHandler>(hit);
    clickTarget = HandlerObject<IPointerClickHandler>(hit);
    dragTarget = HandlerObject<IDragHandler>(hit);
    pressTarget = downObj ? downObj : clickTarget.Get();
    if (downObj) Send<IPointerDownHandler>(downObj, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Drag(Vec2 pos) {
    PointerEventData e{pos, pressPosition, pos - lastPosition};
    lastPosition = pos;
    if (GameObject* go = dragTarget.Get()) Send<IDragHandler>(go, "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(Vec2 pos) {
    PointerEventData e{pos, pressPosition, pos - lastPosition};
    GameObject* pressedObj = pressTarget.Get();
    GameObject* clickObj = clickTarget.Get();
    pressActive = false;
    pressTarget.Reset();
    clickTarget.Reset();
    dragTarget.Reset();
    if (pressedObj) Send<IPointerUpHandler>(pressedObj, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // A click needs the release over the same object that would take a click at the press.
    if (clickObj && HandlerObject<IPointerClickHandler>(TopmostAt(pos)) == clickObj)
        Send<IPointerClickHandler>(clickObj, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

}  // namespace fg
