#pragma once
// Routes the pointer to UI components once per frame (after Update) and answers whether the
// pointer is over the UI. The raycast looks at every active canvas in draw order and hits the
// enabled graphics marked raycastTarget whose rectangle holds the point, skipping subtrees of a
// CanvasGroup with blocksRaycasts false; the last one drawn is the topmost. A press goes to the
// topmost hit, or the nearest object above it that handles the event, so a full-screen image
// on top takes every press beneath it. The engine gets one when the first drawing component
// wakes (PresentationRegistry::Ensure).
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class GameObject;

class EventSystem final : public EngineSystem {
public:
    /// The running engine's event system, or nullptr before any UI exists.
    static EventSystem* current();

    /// Whether a raycast at the pointer's position hits any UI. Main thread, any time.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(Vec2 screen);
    /// The topmost raycast target at the screen point, or nullptr.
    static GameObject* TopmostAt(Vec2 screen);
    /// Every raycast target at the screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vec2 screen);

    /// The object that got the current press (nullptr when none or released).
    GameObject* pressed() const { return pressTarget.Get(); }

    void AfterUpdate() override;

private:
    void Press(Vec2 pos);
    void Release(Vec2 pos);
    void Drag(Vec2 pos);

    bool pressActive = false;
    Ref<GameObject> pressTarget;  // got the down (or takes the click when nothing handles down)
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
    Vec2 pressPosition;
    Vec2 lastPosition;
};

}  // namespace fg
