/*
 * Folds queued pointer events into one state per frame, which the static getters read from the
 * running engine.
 */
#include "engine/core/Input.hpp"

#include "engine/core/Engine.hpp"

namespace fg {

void InputState::BeginFrame() {
    // Presses and releases last one frame, while held carries over. A Down and Up in the same
    // batch leave down and up true but held false.
    down = up = false;
    for (const PointerEvent& e : queue) {
        position = e.position;
        if (e.type == PointerEvent::Type::Down) {
            down = true;
            held = true;
        } else if (e.type == PointerEvent::Type::Up) {
            up = true;
            held = false;
        }
    }
    queue.clear();
}

bool Input::GetPointerDown() { return Engine::Current().input().down; }
bool Input::GetPointer() { return Engine::Current().input().held; }
bool Input::GetPointerUp() { return Engine::Current().input().up; }
Vec2 Input::pointerPosition() { return Engine::Current().input().position; }
void Input::Push(PointerEvent e) { Engine::Current().input().queue.push_back(e); }

}  // namespace fg
