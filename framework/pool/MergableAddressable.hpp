#pragma once
// The board-unit pool. Two template sets, one per unit kind, each keyed by unit level: the
// normal set in the base fields, the range set in the fields ending in 1. Each set loads its
// templates once per key, on its own. A unit handed out belongs to the board until the unit's
// own deactivation gives it back with Recal; the free list of a level is first in, first out.
#include "framework/pool/AddressablePooling.hpp"
#include "framework/pool/PooledMergable.hpp"

namespace fg {

class MergableAddressable : public AddressablePooling<PooledMergable> {
public:
    /// The running board-unit pool; none before it starts and after it is destroyed.
    static inline Ref<MergableAddressable> instance;

    /// A label-load handle; nothing starts a label load here, so it stays empty.
    AssetHandle<Template> loadOP;
    /// The range set: one template per level, its free lists, load handles and load states.
    std::vector<std::string> prefabRefs1;
    std::vector<std::vector<Ref<PooledMergable>>> stack1;
    std::optional<std::vector<AssetHandle<Template>>> ops1;
    std::vector<int32_t> status1;

    using AddressablePooling::Get;
    using AddressablePooling::GetAsync;

    void Start() override;
    /// Creates each set's handles, states and lists once.
    void Init() override;
    /// A unit of `level` from the set of `kind` (normal, or range for any other kind).
    Task<PooledMergable*> GetAsync(int level, TypeAttack kind);
    /// A unit of `level` from the normal set.
    Task<PooledMergable*> GetAsync(int level) override;
    /// Starts a request for a unit of `level` and `kind`; `callback` (when set) gets it.
    void Get(int level, TypeAttack kind, std::function<void(PooledMergable*)> callback);
    /// Takes a unit back: re-parents it under the pool and appends it to the free list of its
    /// level in the set of its kind; a unit already listed is refused with a warning.
    void Recal(PooledMergable* unit);
    /// Label-load completion: keeps the handle and reports how the load ended.
    void ObjectSpawner_Completed(AssetHandle<Template> handle);
    void OnDestroy() override;

private:
    TemplateSet RangeSet() { return {&prefabRefs1, &stack1, &ops1, &status1}; }
};

}  // namespace fg
