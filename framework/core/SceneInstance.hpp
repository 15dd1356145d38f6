#pragma once
// The data managers exist once for the whole run: the first to wake records itself, a copy that
// arrives later (say, with the next scene) removes its own object.
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace fg {

/// Records `self` in `slot` and keeps a root object across scene loads; returns false (and
/// destroys self's object) when another instance is already recorded.
template <class T>
bool ClaimSceneInstance(Ref<T>& slot, T* self) {
    if (slot && slot.Get() != self) {
        GameObject::Destroy(&self->gameObject());
        return false;
    }
    slot = self;
    if (!self->gameObject().transform().parent()) GameObject::DontDestroyOnLoad(&self->gameObject());
    return true;
}

}  // namespace fg
