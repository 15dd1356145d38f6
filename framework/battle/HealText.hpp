#pragma once
// The floating damage number: shown at a hit with its amount, it rises half a unit over 0.2 s
// (counted in fixed steps), holds 0.15 s, fades out over about ten fixed steps and hides
// itself, which frees it for the pool. The critical flag changes nothing.
#include "engine/core/Vec.hpp"
#include "framework/battle/EffectAbstract.hpp"

namespace fg {

class WorldText;

class HealText : public EffectAbstract {
public:
    Transform* trans = nullptr;
    /// On a child object of the number; the pop moves and fades that child.
    WorldText* text = nullptr;
    /// The colour of the next number.
    Color color = Color::White();

    EffectAbstract* SetColor(Color c) override;
    EffectAbstract* Active(Vec3 pos, int amount, bool isCritical) override;
    bool IsUsing() override;

private:
    Task<void> Pop();
};

}  // namespace fg
