/*
 * Spins the multiplier wheel and tracks the selected segment. SetUp readies the segments and
 * starts DoRotate, which picks a random angle, then each frame turns the wheel and, when the
 * segment changes, swaps the selection, calls the listener and plays the tick. The selection stays
 * in prevIndex, so GetCurrentValue works during the spin and after Claim. SetUp clears the
 * listener, so it has to be set afterwards.
 */
#include "game/ui/LuckyWheel.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/ui/LuckyWheelItem.hpp"

namespace fg {

int LuckyWheel::IndexForAngle(float degrees) {
    // The wheel's angle grows without end while it spins; a turn is what the pointer sees.
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -30 becomes 330 here.
    if (a < 0) a += 360.0f;
    // Half a segment is added to centre each one: 30 gives 52.5 / 45, segment 1, while 350 gives
    // 372.5 / 45, cut to 8 and wrapped to segment 0.
    int index = static_cast<int>(std::fabs((a + 22.5f) / 45.0f));
    return index % kSegments;
}

LuckyWheelItem* LuckyWheel::Item(int index) const {
    if (items.empty()) return nullptr;
    return items[static_cast<size_t>(index) % items.size()].Get();
}

float LuckyWheel::Angle() const {
    GameObject* w = wheelTrans.Get();
    return w ? w->transform().localRotation() : 0.0f;
}

int LuckyWheel::GetCurrentValue() const {
    LuckyWheelItem* item = Item(prevIndex);
    return item ? item->value : 1;
}

void LuckyWheel::SetUp() {
    isRotating = false;
    for (const Ref<LuckyWheelItem>& ref : items)
        if (LuckyWheelItem* item = ref.Get()) item->SetUp();
    if (LuckyWheelItem* item = Item(prevIndex)) item->Deselect();
    actionOnChangeValue = nullptr;
    ++spin;
    StartRoutine(DoRotate());
}

Task<void> LuckyWheel::DoRotate() {
    Ref<LuckyWheel> self(this);
    const unsigned mine = spin;
    isRotating = true;
    if (GameObject* w = wheelTrans.Get())
        w->transform().SetLocalRotation(static_cast<float>(Random::Range(0, 360)));
    prevIndex = IndexForAngle(Angle());
    if (LuckyWheelItem* item = Item(prevIndex)) item->Select();
    while (true) {
        LuckyWheel* wheel = self.Get();
        if (!wheel || wheel->spin != mine || !wheel->isRotating) co_return;
        const float a = wheel->Angle();
        if (GameObject* w = wheel->wheelTrans.Get())
            w->transform().SetLocalRotation(std::fmod(a + wheel->speed.z, 360.0f));
        const int index = IndexForAngle(a);
        if (index != wheel->prevIndex) {
            if (LuckyWheelItem* old = wheel->Item(wheel->prevIndex)) old->Deselect();
            if (LuckyWheelItem* now = wheel->Item(index)) now->Select();
            wheel->prevIndex = index;
            if (wheel->actionOnChangeValue) {
                // Called through a copy, because a listener that runs SetUp would clear the member
                // during its own call.
                std::function<void()> changed = wheel->actionOnChangeValue;
                changed();
            }
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::wheelSfx, 1, 0);
        }
        auto frame = NextFrame();
        co_await frame;
    }
}

}  // namespace fg
