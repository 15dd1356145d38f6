/*
 * Spins the wheel and tracks which segment is under the pointer. SetUp deals shuffled levels to
 * the segments and starts DoRotate, which turns the wheel each frame and calls SelectIndex when
 * the index changes. The loop runs while isRotating holds; clearing it leaves prevIndex in place,
 * so GetCurrentValue still gives the last selection.
 */
#include "game/ui/GachaWheel.hpp"

#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/GachaWheelItem.hpp"
#include "game/ui/ScreenCommon.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"screen"};
}  // namespace

// Expects 0 to 360. Adding half a segment centres each range on its wedge: 10 gives 0, 30 gives 1,
// and 350 gives 8, which wraps to 0.
int GachaWheel::IndexForAngle(float degrees) {
    int index = static_cast<int>(std::fabs((degrees + 22.5f) / 45.0f));
    return index == 8 ? 0 : index;
}

void GachaWheel::SetUp() {
    isRotating = false;
    const ConfigSO* config = ScreenCommon::Config();
    // A copy, so shuffling leaves the config's own order alone.
    std::vector<int> values = config ? config->gachaValues : std::vector<int>{};
    GameUtility::Shuffle(values);
    if (values.size() < items.size())
        FG_LOG_ERROR("{} levels for {} segments; the missing ones are level 0", values.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (GachaWheelItem* item = items[i].Get()) item->SetUp(i < values.size() ? values[i] : 0);
    // Clears the highlight left by an earlier spin.
    if (GachaWheelItem* item = GetCurrentValue()) item->Deselect();
    StartRoutine(DoRotate());
}

void GachaWheel::SelectIndex(int index, bool tick) {
    // Must come before prevIndex changes, as GetCurrentValue reads it.
    if (GachaWheelItem* old = GetCurrentValue()) old->Deselect();
    prevIndex = index;
    if (GachaWheelItem* now = GetCurrentValue()) now->Select();
    if (tick)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::wheelSfx, 1, 0);
}

Task<void> GachaWheel::DoRotate() {
    isRotating = true;
    Transform* wheel = wheelTrans ? wheelTrans : &transform();
    const float start = static_cast<float>(Random::Range(0, 360));
    wheel->SetLocalRotation(start);
    // The first selection makes no tick.
    SelectIndex(IndexForAngle(start), false);
    while (isRotating) {
        float a = std::fmod(wheel->localRotation(), 360.0f);
        // fmod keeps the sign, so -10 becomes 350 here.
        if (a < 0) a += 360.0f;
        wheel->SetLocalRotation(wheel->localRotation() + speed.z);
        const int index = IndexForAngle(a);
        if (index != prevIndex) SelectIndex(index, true);
        co_await NextFrame();
    }
}

// Null before the first selection can be valid, for an index outside the list, or for an empty
// reference; callers check for it.
GachaWheelItem* GachaWheel::GetCurrentValue() const {
    if (prevIndex < 0 || prevIndex >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(prevIndex)].Get();
}

void GachaWheel::Claim() {
    isRotating = false;
}

}  // namespace fg
