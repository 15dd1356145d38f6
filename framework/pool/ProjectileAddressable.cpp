#include "framework/pool/ProjectileAddressable.hpp"
#include "framework/core/SceneInstance.hpp"

#include <algorithm>

namespace fg {

void ProjectileAddressable::Start() { ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never); }

Task<PooledProjectile*> ProjectileAddressable::GetAsync(int key) {
    PooledProjectile* projectile = co_await TakeFromFreeList(key, BaseSet());
    if (projectile) projectile->id = key;
    co_return projectile;
}

void ProjectileAddressable::Recal(PooledProjectile* projectile) {
    // Clear hides the listed projectiles through their own Deactive, whose return is expected
    // to be refused: no warning for those.
    ReturnToFreeList(projectile, projectile ? projectile->id : 0, stack,
                     {"ProjectileAddressable.Recal", "projectile", "id"}, clearing);
}

void ProjectileAddressable::Clear() {
    // Listed projectiles are hidden again; Recal finds them listed and leaves the lists as they are.
    clearing = true;
    for (size_t k = 0; k < stack.size(); ++k)
        for (size_t i = 0; i < stack[k].size(); ++i)
            if (PooledProjectile* p = stack[k][i].Get()) p->Deactive();
    clearing = false;
    // Projectiles in flight stay children of the pool, so this returns and hides each once.
    Transform& root = transform();
    for (int i = 0; i < root.childCount(); ++i) {
        GameObject& child = root.GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        if (PooledProjectile* p = child.GetComponent<PooledProjectile>()) p->Deactive();
    }
}

void ProjectileAddressable::ObjectSpawner_Completed(AssetHandle<Template> handle) {
    loadOP = handle;
    ReportLabelLoad(loadOP, label);
}

void ProjectileAddressable::Refuse(PooledProjectile* projectile) {
    if (projectile) projectile->Deactive();
}

}  // namespace fg
