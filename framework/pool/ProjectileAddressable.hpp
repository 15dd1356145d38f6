#pragma once
// The projectile pool, keyed by projectile id. A projectile handed out carries its key in `id`
// and comes back through Recal when it hits or when the match is cleared; a second return is
// refused with a warning. Free lists are first in, first out.
#include "framework/pool/AddressablePooling.hpp"
#include "framework/pool/PooledProjectile.hpp"

namespace fg {

class ProjectileAddressable : public AddressablePooling<PooledProjectile> {
public:
    /// The running projectile pool; none before it starts and after it is destroyed.
    static inline Ref<ProjectileAddressable> instance;

    /// A label-load handle; nothing starts a label load here, so it stays empty.
    AssetHandle<Template> loadOP;

    void Start() override;
    /// A projectile of `key`, stamped with it.
    Task<PooledProjectile*> GetAsync(int key) override;
    /// Takes a projectile back: re-parents it under the pool and appends it to the free list of
    /// its `id` unless that list already holds it.
    void Recal(PooledProjectile* projectile);
    /// Takes every projectile back: the listed ones and those still flying (active children of
    /// the pool), each through its own Deactive.
    void Clear();
    /// A projectile that arrived too late goes back through its own Deactive.
    void Refuse(PooledProjectile* projectile) override;
    /// Label-load completion: keeps the handle and reports how the load ended.
    void ObjectSpawner_Completed(AssetHandle<Template> handle);

private:
    bool clearing = false;  // inside Clear: the listed ones' returns are refused quietly
};

}  // namespace fg
