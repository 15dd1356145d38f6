/*
 * Turns pointer events into onClick and chooses the override sprite of the image on the same
 * object. The handlers keep pressed, and ApplySpriteSwap combines it with IsInteractable.
 * LateUpdate applies the swap again, so a change to a group above shows without a pointer event.
 */
#include "engine/ui/UIButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIImage.hpp"

namespace fg {

Connection UIButton::AddListener(std::function<void(int)> handler, int argument) {
    return onClick.ConnectForever([h = std::move(handler), argument] { h(argument); });
}

bool UIButton::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the button's own object and goes up to the root. Under an inactive object a group
    // counts by its enabled flag alone.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().Components())  // in place: runs every frame
            if (auto* g = c->As<CanvasGroup>();
                g && g->enabled() && !g->interactable && (!t->gameObject().activeInHierarchy() || g->isActiveAndEnabled()))
                return false;
    return true;
}

UIImage* UIButton::image() const { return gameObject().GetComponent<UIImage>(); }

void UIButton::OnPointerDown(const PointerEventData&) {
    // A press that begins while blocked stays unpressed, even if the button becomes interactable
    // during the hold.
    pressed = IsInteractable();
    ApplySpriteSwap();
}

void UIButton::OnPointerUp(const PointerEventData&) {
    pressed = false;
    ApplySpriteSwap();
}

void UIButton::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

void UIButton::OnEnable() { ApplySpriteSwap(); }

void UIButton::OnDisable() {
    pressed = false;
    ApplySpriteSwap();
}

void UIButton::LateUpdate() { ApplySpriteSwap(); }

void UIButton::ApplySpriteSwap() {
    UIImage* img = image();
    if (!img) return;
    std::shared_ptr<Sprite> swap;
    if (!IsInteractable())
        swap = disabledSprite;
    else if (pressed)
        swap = pressedSprite;
    // A null swap clears the override.
    img->overrideSprite = std::move(swap);
}

}  // namespace fg
