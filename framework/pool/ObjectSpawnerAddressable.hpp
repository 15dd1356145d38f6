#pragma once
// The framework's pool of plain scene objects (the pooled type is the object itself). It has no
// way to take an object back, so its free lists stay empty and every request makes a new copy;
// the copies it lists are destroyed with the pool.
#include "framework/pool/AddressablePooling.hpp"

namespace fg {

class ObjectSpawnerAddressable : public AddressablePooling<GameObject> {
public:
    /// The running spawner pool; none before it starts and after it is destroyed.
    static inline Ref<ObjectSpawnerAddressable> Instance;

    /// A label-load handle; nothing starts a label load here, so it stays empty.
    AssetHandle<Template> loadOP;

    void Start() override;
    /// The first object of the key's free list, or a new copy that is not listed.
    Task<GameObject*> GetAsync(int key) override;
    /// The object's own active flag.
    bool IsActive(GameObject* item) override;
    /// Label-load completion: keeps the handle and reports how the load ended.
    void ObjectSpawner_Completed(AssetHandle<Template> handle);
    void OnDestroy() override;
};

}  // namespace fg
