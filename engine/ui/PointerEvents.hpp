#pragma once
// Pointer events for UI components. A component that implements one of these interfaces
// receives that event from the EventSystem:
//  - down: the pointer went down over the object (the topmost raycast target, or an object above
//    it in the hierarchy that handles the event);
//  - drag: the pointer moved while held, sent to the object that handled drags at the press;
//  - up: the pointer was released, sent to the object that got the down, wherever the pointer is;
//  - click: down and up over the same object.
// Positions are screen pixels, origin bottom left, like Input.
#include "engine/core/Vec.hpp"

namespace fg {

struct PointerEventData {
    Vec2 position;       // current pointer position
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // movement since the previous event of this press
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

}  // namespace fg
