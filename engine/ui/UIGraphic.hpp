#pragma once
// What UIImage and UILabel share: a colour and whether the pointer raycast can hit the object.
#include "engine/core/Component.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class UIGraphic : public Component {
public:
    Color color = Color::White();
    /// Hit by the pointer raycast (and so blocks what is beneath). Images: true; labels: false.
    bool raycastTarget = true;
};

}  // namespace fg
