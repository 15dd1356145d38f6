#pragma once
// One segment of the result screen's coin-multiplier wheel: its multiplier, its label and its
// background, which takes the wheel's selection sprite while the segment is selected.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

namespace fg {

class UIImage;
class UILabel;

class LuckyWheelItem : public Component {
public:
    Ref<UIImage> img;
    Ref<UILabel> valueText;
    /// The coin multiplier.
    int value = 1;
    /// The background the segment had before its first selection.
    std::shared_ptr<Sprite> temp;

    /// "X" and the multiplier; remembers the background on the first call.
    void SetUp();
    void Select();
    void Deselect();
};

}  // namespace fg
