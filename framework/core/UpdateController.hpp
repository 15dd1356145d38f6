#pragma once
// One scene service that forwards the engine's frame, late and fixed-step updates to the
// objects registered with it, in registration order. It keeps the first instance and survives
// scene changes; any later one removes its own object.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "framework/core/IUpdatable.hpp"

namespace fg {

class UpdateController : public Component {
public:
    /// Accepted by RegisterUpdater for every object; it does not change how it is updated.
    enum class UpdateMode { BucketA = 0, BucketB = 1, BucketC = 2, Always = 3, Auto = 4 };

    /// The live controller, or nullptr before the first one wakes and after it is destroyed.
    static UpdateController* Instance() { return instance.Get(); }

    /// Lists `updatable` once (a second registration of the same object changes nothing).
    /// The object must deregister before it goes away: the list holds plain pointers.
    void RegisterUpdater(IUpdatable* updatable, UpdateMode updateMode, UpdateMode fixedUpdateMode);
    /// Removes the first listing of `update`, if any.
    void DeregisterUpdate(IUpdatable* update);

    std::vector<IUpdatable*> listUpdates;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    static inline Ref<UpdateController> instance;
};

}  // namespace fg
