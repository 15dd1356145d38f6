/*
 * Fills one wheel segment with a level and a randomly drawn kind, and swaps its background as the
 * wheel selects or deselects it. SetUp captures the normal background that Deselect puts back, so
 * it has to run before the first Deselect. Select takes the highlighted sprite from the wheel,
 * reached through the open gacha panel.
 */
#include "game/ui/GachaWheelItem.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/GachaPanel.hpp"
#include "game/ui/GachaWheel.hpp"
#include "game/ui/ScreenCommon.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

void GachaWheelItem::SetUp(int v) {
    value = v;
    type = Random::Range(0, 2) == 0 ? TypeAttack::normal : TypeAttack::range;
    const ConfigSO* config = ScreenCommon::Config();
    if (UIImage* i = icon.Get(); i && config) {
        const auto& icons = type == TypeAttack::range ? config->iconGachaRange : config->iconGachaMelee;
        if (value >= 0 && value < static_cast<int>(icons.size()))
            i->SetSprite(icons[static_cast<size_t>(value)]);
        else
            FG_LOG_ERROR("no icon for level {}", value);
    }
    // Captured only once: a repeated SetUp on a selected segment would otherwise store the
    // highlighted sprite as the normal one.
    if (UIImage* b = img.Get(); b && !temp) temp = b->sprite();
}

void GachaWheelItem::Select() {
    GachaPanel* panel = GachaPanel::instance.Get();
    GachaWheel* wheel = panel ? panel->gachaWheel.Get() : nullptr;
    if (UIImage* b = img.Get(); b && wheel) b->SetSprite(wheel->selectSprite);
}

void GachaWheelItem::Deselect() {
    if (UIImage* b = img.Get()) b->SetSprite(temp);
}

}  // namespace fg
