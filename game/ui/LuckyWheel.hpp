#pragma once
// The result screen's coin-multiplier wheel: it turns by `speed` degrees every frame and keeps
// the segment under the pointer selected (eight segments of 45 degrees, segment i centred on
// i x 45 degrees), ticking and telling the screen whenever the selection changes, until Claim.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class LuckyWheelItem;

class LuckyWheel : public Component {
public:
    static constexpr int kSegments = 8;

    /// The selected segment's background (sprite name).
    std::string selectSprite = "wheel_segment_selected";
    std::vector<Ref<LuckyWheelItem>> items;
    /// Degrees added to the wheel's rotation every frame (z is the turn).
    Vec3 speed{0, 0, 6};
    Ref<GameObject> wheelTrans;
    bool isRotating = false;
    int prevIndex = 0;
    std::function<void()> actionOnChangeValue;

    /// The segment under the pointer at wheel angle `degrees` (any angle, wrapped into a turn).
    static int IndexForAngle(float degrees);

    /// Labels the segments, deselects the last result's segment and starts the spin.
    void SetUp();
    /// The multiplier of the selected segment (1 when the wheel has none).
    int GetCurrentValue() const;
    /// Stops the spin with the current segment selected.
    void Claim() { isRotating = false; }
    /// The per-frame spin.
    Task<void> DoRotate();

private:
    LuckyWheelItem* Item(int index) const;
    float Angle() const;
    /// Grows with every SetUp: a spin of an earlier result stops.
    unsigned spin = 0;
};

}  // namespace fg
