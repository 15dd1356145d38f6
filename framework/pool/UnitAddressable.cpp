#include "framework/pool/UnitAddressable.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {

void UnitAddressable::Start() { ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never); }

void UnitAddressable::Init() { AddressablePooling::Init(); }

Task<PooledCreature*> UnitAddressable::GetAsync(int key, TypeAttack /*kind*/) {
    PooledCreature* creature = co_await TakeFromFreeList(key, BaseSet());
    if (creature) creature->id = key;
    co_return creature;
}

Task<PooledCreature*> UnitAddressable::GetAsync(int key) { return GetAsync(key, TypeAttack::normal); }

void UnitAddressable::Get(int key, TypeAttack kind, std::function<void(PooledCreature*)> callback) {
    Deliver(GetAsync(key, kind), std::move(callback));
}

void UnitAddressable::Recal(PooledCreature* creature) {
    ReturnToFreeList(creature, creature ? creature->id : 0, stack, {"UnitAddressable.Recal", "creature", "id"});
}

void UnitAddressable::Refuse(PooledCreature* creature) {
    if (!creature) return;
    creature->gameObject().SetActive(false);
    Recal(creature);
}

}  // namespace fg
