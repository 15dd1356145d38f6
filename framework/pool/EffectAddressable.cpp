#include "framework/pool/EffectAddressable.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {

void EffectAddressable::Start() {
    ClaimSceneInstance(Instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    Init();
    preload = Assets::LoadAssetsByLabel<Template>(label);
    preloadDone = preload.Completed().Connect([this] { ObjectSpawner_Completed(preload); });
}

void EffectAddressable::ObjectSpawner_Completed(AssetHandle<Template> handle) {
    loadOP = handle;
    ReportLabelLoad(loadOP, label);
}

bool EffectAddressable::IsActive(PooledEffect* effect) { return effect->IsUsing(); }

void EffectAddressable::SetActive(PooledEffect* effect, bool value) { effect->gameObject().SetActive(value); }

void EffectAddressable::OnDestroy() {
    preloadDone.Disconnect();
    if (loadOP.IsValid()) Assets::Release(loadOP);
    // A preload still running when the pool goes is released as well, so it never completes
    // into a pool that no longer exists.
    if (preload.IsValid()) Assets::Release(preload);
    AddressablePooling::OnDestroy();
}

}  // namespace fg
