/*
 * Switches a segment's background between its own sprite and the wheel's selection sprite. SetUp
 * has to come first, because Deselect puts back the sprite stored there.
 */
#include "game/ui/LuckyWheelItem.hpp"

#include <string>

#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "game/ui/LuckyWheel.hpp"
#include "game/ui/ResultPanel.hpp"

namespace fg {

void LuckyWheelItem::SetUp() {
    if (UILabel* label = valueText.Get()) label->text = "X" + std::to_string(value);
    // Stored once: a later SetUp can find the segment still selected and would keep the selection
    // sprite instead.
    if (!temp)
        if (UIImage* image = img.Get()) temp = image->sprite();
}

void LuckyWheelItem::Select() {
    ResultPanel* result = ResultPanel::instance.Get();
    LuckyWheel* wheel = result ? result->luckyWheel.Get() : nullptr;
    if (UIImage* image = img.Get(); image && wheel && !wheel->selectSprite.empty())
        image->SetSprite(wheel->selectSprite);
}

void LuckyWheelItem::Deselect() {
    if (UIImage* image = img.Get()) image->SetSprite(temp);
}

}  // namespace fg
