#pragma once
// A clickable UI element. A click is the pointer going down and coming up over the button
// (its image, or any raycast target under it that does not handle the pointer itself) while
// the button is interactable: its own flag and every CanvasGroup above it. The image on the
// same object shows `pressedSprite` while the pointer is held on it and `disabledSprite` while
// it is not interactable (each only when set); otherwise the image's own sprite.
#include <functional>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace fg {

class UIImage;

class UIButton final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    /// Raised on every click while interactable.
    Signal<void()> onClick;
    bool interactable = true;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    /// Calls `handler(argument)` on every click, for as long as the button lives.
    Connection AddListener(std::function<void(int)> handler, int argument);
    /// Own flag and every enabled CanvasGroup above (and on) the button.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }
    /// The image on the same object, or nullptr.
    UIImage* image() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ApplySpriteSwap();
    bool pressed = false;
};

}  // namespace fg
