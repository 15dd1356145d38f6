#include "framework/pool/UnitAddressable.hpp"

namespace fg {

void UnitAddressable::Start() { instance = this; }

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
    if (!creature) {
        Log::Error("UnitAddressable.Recal: no creature to take back");
        return;
    }
    if (!HasList(stack, creature->id)) {
        Log::Errorf("UnitAddressable.Recal: {} has id {}, which has no list; not taken back",
                    creature->gameObject().name(), creature->id);
        return;
    }
    creature->transform().SetParent(&transform());
    stack[creature->id].push_back(Ref<PooledCreature>(creature));
}

void UnitAddressable::Refuse(PooledCreature* creature) {
    if (!creature) return;
    creature->gameObject().SetActive(false);
    Recal(creature);
}

}  // namespace fg
