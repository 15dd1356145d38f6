#include "framework/pool/ObjectSpawnerAddressable.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {

void ObjectSpawnerAddressable::Start() { ClaimSceneInstance(Instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never); }

Task<GameObject*> ObjectSpawnerAddressable::GetAsync(int key) { return TakeFromFreeList(key, BaseSet()); }

bool ObjectSpawnerAddressable::IsActive(GameObject* item) { return item->activeSelf(); }

void ObjectSpawnerAddressable::ObjectSpawner_Completed(AssetHandle<Template> handle) {
    loadOP = handle;
    ReportLabelLoad(loadOP, label);
}

void ObjectSpawnerAddressable::OnDestroy() {
    if (loadOP.IsValid()) Assets::Release(loadOP);
    AddressablePooling::OnDestroy();
}

}  // namespace fg
