#pragma once
// The few calls every screen layout and scene builder uses to put UI objects on the 1080 x 1920
// canvas: positions are canvas pixels from the bottom left, sizes in canvas pixels.
#include <string>

#include "engine/core/Vec.hpp"

namespace fg {

class CanvasGroup;
class GameObject;
class UIButton;
class UIImage;
class UILabel;

namespace ui {

/// A root object with a canvas of the given sorting order.
GameObject* Canvas(const char* name, int order);
/// An object laid out at `pos` (its centre) with `size`, pinned to the parent's bottom left.
GameObject* Node(const char* name, GameObject* parent, Vec2 pos, Vec2 size);
/// A node that covers its parent.
GameObject* Stretched(const char* name, GameObject* parent);
UIImage* Image(const char* name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite);
UILabel* Label(const char* name, GameObject* parent, Vec2 pos, Vec2 size, std::string text, float fontSize);
/// A button with its image and, when `text` is not empty, a centred label child named "Text".
UIButton* Button(const char* name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite,
                 std::string text = {}, float fontSize = 56);
/// A canvas group on `go`.
CanvasGroup* Group(GameObject* go, float alpha = 1, bool blocksRaycasts = true);

}  // namespace ui
}  // namespace fg
