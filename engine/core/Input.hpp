#pragma once
// The primary pointer (mouse or first touch) in screen pixels, origin at the bottom left.
// The backend (or a test script) feeds events; the engine folds them into per-frame state at the
// start of each frame.
#include <vector>

#include "engine/core/Vec.hpp"

namespace fg {

struct PointerEvent {
    enum class Type { Down, Move, Up } type;
    Vec2 position;
};

class Input {
public:
    /// Pressed during this frame.
    static bool GetPointerDown();
    /// Held at the end of this frame's input.
    static bool GetPointer();
    /// Released during this frame.
    static bool GetPointerUp();
    static Vec2 pointerPosition();

    /// Queues an event for the next frame's input phase (backends and test scripts).
    static void Push(PointerEvent e);
};

struct InputState {
    bool down = false, held = false, up = false;
    Vec2 position;
    std::vector<PointerEvent> queue;
    void BeginFrame();
};

}  // namespace fg
