#pragma once
// The battle-unit pool, keyed by unit kind index (or a level layout's unit id). A creature
// handed out carries its key in `id`, whether it is new or reused, and belongs to its user
// until its own deactivation gives it back with Recal; free lists are first in, first out.
#include "framework/pool/AddressablePooling.hpp"
#include "framework/pool/PooledCreature.hpp"
#include "framework/core/TypeAttack.hpp"

namespace fg {

class UnitAddressable : public AddressablePooling<PooledCreature> {
public:
    /// The running battle-unit pool; none before it starts and after it is destroyed.
    static inline Ref<UnitAddressable> instance;

    using AddressablePooling::Get;
    using AddressablePooling::GetAsync;

    void Start() override;
    void Init() override;
    /// A creature of `key`; the kind does not count, only the key selects the template.
    Task<PooledCreature*> GetAsync(int key, TypeAttack kind);
    /// A creature of `key`.
    Task<PooledCreature*> GetAsync(int key) override;
    /// Starts a request for a creature of `key`; `callback` (when set) gets it.
    void Get(int key, TypeAttack kind, std::function<void(PooledCreature*)> callback);
    /// Takes a creature back: re-parents it under the pool and appends it to the free list of
    /// its `id`; a creature already listed is refused with a warning.
    void Recal(PooledCreature* creature);
    /// A creature that arrived too late is hidden and taken back.
    void Refuse(PooledCreature* creature) override;
};

}  // namespace fg
