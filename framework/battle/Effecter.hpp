#pragma once
// A particle effect with a sound: each start places the effect, shows its object, plays its
// particles and, through a sound player on the object, its clip. It is busy while its
// particles play; one without particles is never busy.
#include "framework/battle/EffectAbstract.hpp"
#include "framework/sound/SoundPrefab.hpp"

namespace fg {

class ParticleEmitter;

class Effecter : public EffectAbstract {
public:
    ParticleEmitter* par = nullptr;
    /// Played at each start; may be empty.
    ClipRef clip;

    // The base's other forms stay callable on an Effecter (they do nothing here).
    using EffectAbstract::Active;
    using EffectAbstract::ActiveLocalPos;
    void Active() override;
    EffectAbstract* Active(Vec3 pos, float size) override;
    EffectAbstract* ActiveLocalPos(Vec3 pos, Vec3 direction, Vec3 rot) override;
    EffectAbstract* Active(Vec3 pos) override;
    EffectAbstract* Active(Vec3 pos, Vec3 direction) override;
    EffectAbstract* ActiveLocalPos(Vec3 pos, Vec3 direction);
    EffectAbstract* Active(Vec3 pos, Vec3 direction, Vec3 rot);
    bool IsUsing() override;

    void Scale(float multi);
    void Clear();
    void Stop();
    void ImediatelyStop();
    void ResetLocalRotation();
    void SetParentNew(Transform* p);

private:
    void Play();
};

}  // namespace fg
