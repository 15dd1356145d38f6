/*
 * Turns a centre and a size into a UIBuilder layout, so that a screen gives only canvas pixels
 * from its parent's bottom left. Text made here, captions included, gets an outline, and Button
 * adds a disabled look and a caption to what the builder returns. The functions keep no state
 * between calls.
 */
#include "game/ui/UiKit.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/render/Image.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"

namespace fg::ui {
namespace {

constexpr std::string_view kButtonPrefix = "button_";
const std::string kDisabledButton = "button_disabled";

}  // namespace

GameObject* Canvas(const char* name, int order) {
    return UIBuilder::Canvas(name, order);
}

GameObject* Node(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
    return UIBuilder::Node(name, parent, UILayout::FromBottomLeft(pos, size));
}

GameObject* Stretched(const char* name, GameObject* parent) {
    return UIBuilder::Node(name, parent, UILayout::Stretch());
}

UIImage* Image(const char* name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite) {
    return UIBuilder::Image(name, parent, UILayout::FromBottomLeft(pos, size), sprite);
}

UILabel* Label(const char* name, GameObject* parent, Vec2 pos, Vec2 size, std::string text, float fontSize) {
    UILabel* label =
        UIBuilder::Label(name, parent, UILayout::FromBottomLeft(pos, size), std::move(text), fontSize);
    label->outline = true;
    return label;
}

// The start of the sprite's name chooses the disabled look: "button_green" gets it, "tab_home"
// does not. It is also skipped when the registry has no such sprite.
UIButton* Button(const char* name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& sprite,
                 std::string text, float fontSize) {
    UIButton* button = UIBuilder::Button(name, parent, UILayout::FromBottomLeft(pos, size), sprite);
    // A button face that does nothing now looks it; tabs and icons keep their own looks.
    if (sprite.starts_with(kButtonPrefix) && SpriteRegistry::Has(kDisabledButton))
        button->disabledSprite = SpriteRegistry::Get(kDisabledButton);
    // An empty text makes no child here, so a lookup of "Text" under an icon button must expect
    // none.
    if (!text.empty()) {
        UILabel* caption =
            UIBuilder::Label("Text", &button->gameObject(), UILayout::Stretch(), std::move(text), fontSize);
        caption->outline = true;
    }
    return button;
}

}  // namespace fg::ui
