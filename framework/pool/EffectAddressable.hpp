#pragma once
// The pool of visual effects (particle effects, floating damage numbers). It keeps every effect
// it ever made and hands out the first one of the key that is no longer busy, making a new one
// only when all are busy; an effect is free again by itself, with no return step. The pool
// neither shows nor marks what it hands out: the requester shows the effect in its arrival
// callback, which is what keeps two same-frame requests from getting the same effect. An
// effect that stays busy for ever (a looping one) makes every request of its key add a new one.
//
// When it starts it also preloads every template of its label; requests never wait for that
// preload, since each key loads its own template.
#include "engine/core/Signal.hpp"
#include "framework/pool/AddressablePooling.hpp"
#include "framework/pool/PooledEffect.hpp"

namespace fg {

class EffectAddressable : public AddressablePooling<PooledEffect> {
public:
    /// The running effect pool; none before it starts and after it is destroyed.
    static inline Ref<EffectAddressable> Instance;

    /// The label preload, kept once it completed so it can be released with the pool.
    AssetHandle<Template> loadOP;

    void Start() override;
    /// The label preload's completion: keeps the handle and reports how the load ended.
    void ObjectSpawner_Completed(AssetHandle<Template> handle);
    /// Busy while the effect says it is using itself.
    bool IsActive(PooledEffect* effect) override;
    /// Shows or hides the effect's object.
    void SetActive(PooledEffect* effect, bool value) override;
    void OnDestroy() override;

private:
    AssetHandle<Template> preload;  // from the start of the preload, so a running one is released too
    ScopedConnection preloadDone;
};

}  // namespace fg
