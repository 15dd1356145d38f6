#include "framework/pool/MergableAddressable.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {

void MergableAddressable::Start() { ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never); }

void MergableAddressable::Init() {
    InitSet(BaseSet());
    InitSet(RangeSet());
}

Task<PooledMergable*> MergableAddressable::GetAsync(int level, TypeAttack kind) {
    return TakeFromFreeList(level, kind == TypeAttack::normal ? BaseSet() : RangeSet());
}

Task<PooledMergable*> MergableAddressable::GetAsync(int level) { return TakeFromFreeList(level, BaseSet()); }

void MergableAddressable::Get(int level, TypeAttack kind, std::function<void(PooledMergable*)> callback) {
    Deliver(GetAsync(level, kind), std::move(callback));
}

void MergableAddressable::Recal(PooledMergable* unit) {
    auto& lists = unit && unit->type != TypeAttack::normal ? stack1 : stack;
    ReturnToFreeList(unit, unit ? unit->value : 0, lists, {"MergableAddressable.Recal", "unit", "level"});
}

void MergableAddressable::ObjectSpawner_Completed(AssetHandle<Template> handle) {
    loadOP = handle;
    ReportLabelLoad(loadOP, label);
}

void MergableAddressable::OnDestroy() {
    AddressablePooling::OnDestroy();
    ReleaseSet(RangeSet());
}

}  // namespace fg
