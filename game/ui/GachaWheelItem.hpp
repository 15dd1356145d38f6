#pragma once
// One segment of the gacha wheel: a unit of a random kind at a level from the design data.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "framework/core/TypeAttack.hpp"

namespace fg {

class UIImage;
class Sprite;

class GachaWheelItem : public Component {
public:
    Ref<UIImage> img;
    Ref<UIImage> icon;
    /// The unit level.
    int value = 0;
    TypeAttack type = TypeAttack::normal;
    /// The background it had before its first selection.
    std::shared_ptr<Sprite> temp;

    /// Stores the level, draws the kind and shows that unit's icon.
    void SetUp(int value);
    /// The wheel's selected background.
    void Select();
    /// Back to the background it had before.
    void Deselect();
};

}  // namespace fg
