#pragma once
// The base of the battle's pooled effects (particle effects, damage numbers). Callers fetch an
// effect from the effect pool and start it in the arrival callback through one of the Active
// forms; the pool reuses it once IsUsing says it is free. The base forms do nothing. An effect
// may follow a target each frame (SetParent); when its object is disabled the follow ends and
// its scale goes back to what it was at its first Init, 0.1 s of game time later.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"
#include "framework/pool/PooledEffect.hpp"

namespace fg {

class GameObject;
class SpriteRenderer;
class Transform;

class EffectAbstract : public PooledEffect {
public:
    bool isUsing = false;
    Transform* t = nullptr;
    Transform* parent = nullptr;
    /// The object the effect follows each frame; none when not following.
    Ref<GameObject> followedTarget;
    Vec3 defaultScale{1, 1, 1};

    virtual EffectAbstract* SetParent(Transform* parentTransform);
    virtual void Active() {}
    virtual void Active(Transform* /*parentTransform*/) {}
    virtual void Active(SpriteRenderer* /*sr*/) {}
    virtual EffectAbstract* Active(Vec3 /*pos*/, float /*size*/) { return this; }
    virtual EffectAbstract* Active(Vec3 /*pos*/, Color /*color*/) { return this; }
    virtual EffectAbstract* ActiveLocalPos(Vec3 /*pos*/, Vec3 /*direction*/, Vec3 /*rot*/) { return this; }
    virtual EffectAbstract* Active(Vec3 /*pos*/) { return this; }
    virtual EffectAbstract* Active(Vec3 /*pos*/, Vec3 /*direction*/) { return this; }
    virtual void Active(Vec3 /*pos*/, int /*amount*/) {}
    virtual EffectAbstract* Active(Vec3 /*pos*/, int /*amount*/, bool /*isCritical*/) { return this; }
    virtual EffectAbstract* SetColor(Color /*color*/) { return this; }
    virtual void Active(Vec3 /*pos*/, const std::string& /*amount*/) {}
    virtual void Active(Vec3 /*pos*/, std::function<void()> /*callback*/) {}
    virtual void Active(int /*value*/, Vec3 /*pos*/, std::function<void()> /*callback*/) {}
    virtual void Active(const std::vector<Vec3>& /*pos*/,
                        const std::vector<std::function<void(int)>>& /*callback*/) {}
    virtual void Active(std::function<void()> /*callback*/) {}
    bool IsUsing() override = 0;
    virtual void Deactive();
    void SetActive();

    void Init();
    void ClearParent();

    void Update() override;
    void OnDisable() override;

private:
    static Task<void> ClearParentLater(Ref<EffectAbstract> self);
    bool initialised = false;
};

}  // namespace fg
