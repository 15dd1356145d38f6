/*
 * Keeps one flag in step with the pointer: set on press, cleared on release.
 */
#include "game/ui/InputArea.hpp"

namespace fg {

void InputArea::OnPointerDown(const PointerEventData& /*e*/) {
    isClick = true;
}

void InputArea::OnPointerUp(const PointerEventData& /*e*/) {
    isClick = false;
}

void InputArea::OnDrag(const PointerEventData& /*e*/) {}

}  // namespace fg
