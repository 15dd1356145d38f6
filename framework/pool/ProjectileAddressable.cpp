#include "framework/pool/ProjectileAddressable.hpp"

#include <algorithm>

namespace fg {

void ProjectileAddressable::Start() { instance = this; }

Task<PooledProjectile*> ProjectileAddressable::GetAsync(int key) {
    PooledProjectile* projectile = co_await TakeFromFreeList(key, BaseSet());
    if (projectile) projectile->id = key;
    co_return projectile;
}

void ProjectileAddressable::Recal(PooledProjectile* projectile) {
    if (!projectile) {
        Log::Error("ProjectileAddressable.Recal: no projectile to take back");
        return;
    }
    if (!HasList(stack, projectile->id)) {
        Log::Errorf("ProjectileAddressable.Recal: {} has id {}, which has no list; not taken back",
                    projectile->gameObject().name(), projectile->id);
        return;
    }
    projectile->transform().SetParent(&transform());
    auto& list = stack[projectile->id];
    if (std::find(list.begin(), list.end(), projectile) != list.end()) return;
    list.push_back(Ref<PooledProjectile>(projectile));
}

void ProjectileAddressable::Clear() {
    // Listed projectiles are hidden again; Recal finds them listed and leaves the lists as they are.
    for (size_t k = 0; k < stack.size(); ++k)
        for (size_t i = 0; i < stack[k].size(); ++i)
            if (PooledProjectile* p = stack[k][i].Get()) p->Deactive();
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
