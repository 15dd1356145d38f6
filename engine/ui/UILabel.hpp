#pragma once
// A line of text in its UI node's rectangle, vertically centred, placed horizontally by its
// alignment. Labels let the pointer through unless raycastTarget is set.
#include <string>

#include "engine/render/RenderList.hpp"
#include "engine/ui/UIGraphic.hpp"

namespace fg {

class UILabel final : public UIGraphic {
public:
    UILabel() { raycastTarget = false; }

    std::string text;
    /// Canvas pixels.
    float fontSize = 36;
    TextAlign alignment = TextAlign::Center;
    bool outline = false;
    Color outlineColor = Color::Black();
};

}  // namespace fg
