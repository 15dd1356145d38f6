#pragma once
// A screen area that records whether a pointer is held down on it. Nothing reads the flags.
#include "engine/core/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace fg {

class InputArea : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IDragHandler {
public:
    bool isClick = false;
    /// Never set.
    bool isDrag = false;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    /// Changes nothing.
    void OnDrag(const PointerEventData& e) override;
};

}  // namespace fg
