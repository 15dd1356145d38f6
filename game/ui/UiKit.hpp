#pragma once
// The screens' own conventions on top of UIBuilder: places given as a centre in canvas pixels from
// the parent's bottom left, outlined text, and buttons with a caption.
#include <string>

#include "engine/core/Vec.hpp"

namespace fg {

class CanvasGroup;
class GameObject;
class UIButton;
class UIImage;
class UILabel;

namespace ui {

GameObject* Canvas(const char* name, int order);
/// An object centred on `pos` with `size`.
GameObject* Node(const char* name, GameObject* parent, Vec2 pos, Vec2 size);
/// A node that covers its parent.
GameObject* Stretched(const char* name, GameObject* parent);
UIImage* Image(const char* name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite);
/// Outlined text.
UILabel* Label(const char* name, GameObject* parent, Vec2 pos, Vec2 size, std::string text, float fontSize);
/// A button with its image and, when `text` is not empty, a caption child named "Text". A
/// "button_..." face shows "button_disabled" while the button is not interactable.
UIButton* Button(const char* name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite,
                 std::string text = {}, float fontSize = 56);

}  // namespace ui
}  // namespace fg
