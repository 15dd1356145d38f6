#pragma once
// The one way a class records its static instance. Every class with a static instance calls
// ClaimSceneInstance from the callback in which it takes its place (Awake or Start) and says how
// a second copy is met and whether the recorded one is kept across scene loads:
//
//   void SaveManager::Start() {
//       if (!ClaimSceneInstance(instance, this, InstanceClash::DestroyNewcomerComponent)) return;
//       ...
//   }
//
// SingletonComponent builds on it for services found or made on request.
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace fg {

/// What happens when another live instance is already recorded.
enum class InstanceClash {
    DestroyNewcomerObject,     // the newcomer's whole scene object goes (it holds only the service)
    DestroyNewcomerComponent,  // only the newcomer component goes (its object carries other services)
    ReplaceRecorded,           // the newcomer is recorded instead (a screen's or a scene's own copy)
};

/// Whether the recorded instance's object survives scene loads.
enum class KeepAcrossLoads {
    Never,
    WhenRoot,  // only when the object is a root; a child stays with its parent's scene
    Always,    // the object's root is kept
};

/// Records `self` in `slot` under the given rules; false when another instance lives and `self`
/// (or its object) is being destroyed. Recording the instance again changes nothing. Main thread,
/// from `self`'s own callbacks.
template <class T>
bool ClaimSceneInstance(Ref<T>& slot, T* self, InstanceClash clash = InstanceClash::DestroyNewcomerObject,
                        KeepAcrossLoads keep = KeepAcrossLoads::WhenRoot) {
    T* live = slot.Get();
    if (live == self) return true;
    if (live && clash != InstanceClash::ReplaceRecorded) {
        if (clash == InstanceClash::DestroyNewcomerObject)
            GameObject::Destroy(&self->gameObject());
        else
            GameObject::Destroy(self);
        return false;
    }
    slot = self;
    GameObject& go = self->gameObject();
    if (keep == KeepAcrossLoads::Always || (keep == KeepAcrossLoads::WhenRoot && !go.transform().parent()))
        GameObject::DontDestroyOnLoad(&go);
    return true;
}

}  // namespace fg
