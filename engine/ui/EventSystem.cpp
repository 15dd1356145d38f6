#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UIGraphic.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UITree.hpp"

namespace fg {
namespace {

// The graphics are final classes: found by their exact type, with no cast per component.
const UIGraphic* AsGraphic(const Component& c) {
    if (const UIImage* i = c.As<UIImage>()) return i;
    return c.As<UILabel>();
}

bool IsRaycastTarget(const UIFrame& f) {
    if (!f.blocksRaycasts) return false;
    for (const auto& c : f.go->Components())
        if (const UIGraphic* g = AsGraphic(*c); g && g->raycastTarget && g->isActiveAndEnabled()) return true;
    return false;
}

// The raycast's buffers, kept by the engine so that moving the pointer over a screen allocates
// nothing once they have grown.
struct RaycastScratch {
    std::vector<Canvas*> canvases;
    std::vector<GameObject*> hits;
};

RaycastScratch& Scratch() {
    static const char key = 0;
    return Engine::Current().Keyed<RaycastScratch>(&key);
}

// Hits in draw order (bottom first), into the scratch list.
const std::vector<GameObject*>& Hits(Vec2 screen) {
    RaycastScratch& s = Scratch();
    s.hits.clear();
    Vec2 ui = Canvas::ScreenToUI(screen);
    Canvas::InDrawOrder(s.canvases);
    for (Canvas* c : s.canvases) {
        UITree::Walk(*c, [&](const UIFrame& f) {
            if (IsRaycastTarget(f) && UITree::Contains(f, ui)) s.hits.push_back(f.go);
        });
    }
    return s.hits;
}

bool CanTakeEvents(const GameObject* go) { return go && go->activeInHierarchy() && !go->IsDestroying(); }

// The handler interfaces are implemented by any component class, so finding one needs a cast;
// it runs only for the objects under a press or a release, never per frame, and in place.
template <class H>
bool HasHandler(const GameObject* go) {
    if (!CanTakeEvents(go)) return false;
    for (const auto& c : go->Components())
        if (c->isActiveAndEnabled() && dynamic_cast<const H*>(c.get())) return true;
    return false;
}

// The hit object or the nearest object above it with a handler of H.
template <class H>
GameObject* HandlerObject(GameObject* hit) {
    for (GameObject* go = hit; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        if (HasHandler<H>(go)) return go;
    return nullptr;
}

// The handlers on the object when the send begins (a component added by one of them waits for
// the next event).
template <class H, class Call>
void Send(GameObject* go, const char* what, Call&& call) {
    if (!CanTakeEvents(go)) return;
    const size_t n = go->Components().size();
    for (size_t i = 0; i < n && i < go->Components().size(); ++i) {
        Component& c = *go->Components()[i];
        if (!c.isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(&c)) GuardCallback(c, what, [&] { call(*h); });
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Input::pointerPosition()); }

bool EventSystem::IsPointerOverUI(Vec2 screen) { return !Hits(screen).empty(); }

GameObject* EventSystem::TopmostAt(Vec2 screen) {
    const auto& hits = Hits(screen);
    return hits.empty() ? nullptr : hits.back();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) {
    const auto& hits = Hits(screen);
    return std::vector<GameObject*>(hits.rbegin(), hits.rend());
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
