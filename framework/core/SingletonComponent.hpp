#pragma once
// Base of scene services that must exist once for the whole run. The first request finds the
// service in the loaded scenes or makes a scene object for it; the service survives scene
// changes, and a copy that arrives later (say, with the next scene) removes its own object.
//
//   class AdsManager : public SingletonComponent<AdsManager> { ... };
//   AdsManager* ads = AdsManager::Instance();
//
// The record is a generation handle, so a destroyed service (or one left over from an engine
// that has since been torn down) reads as none and the next request replaces it.
#include "engine/core/Component.hpp"
#include "engine/core/EngineStatic.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "framework/core/SceneInstance.hpp"
#include "framework/core/TypeName.hpp"

namespace fg {

template <class T>
class SingletonComponent : public Component {
public:
    SingletonComponent() : dontDestroyOnLoad(true) {}

    /// The one instance of T: the recorded one while it lives, otherwise the first active one
    /// in the loaded scenes, otherwise a new scene object named after T. Main thread.
    static T* Instance();
    /// Whether an instance recorded itself when it woke and has not been destroyed since.
    static bool IsInstanceExisting() { return instanceExisting; }

    /// Whether the instance is kept across scene loads; designers may clear it on a scene copy.
    bool dontDestroyOnLoad;

    void Awake() override;
    void OnDestroy() override;

protected:
    static inline Ref<T> instance;
    static inline EngineStatic<bool> instanceExisting{false};
};

template <class T>
T* SingletonComponent<T>::Instance() {
    if (T* live = instance.Get()) return live;
    instance = GameObject::FindFirstObjectOfType<T>();
    if (!instance) {
        GameObject* go = GameObject::Create("");
        // Adding the component wakes it at once, and it records itself.
        instance = go->AddComponent<T>();
        go->SetName(SimpleTypeName(typeid(T)));
    }
    T* found = instance.Get();
    if (found->dontDestroyOnLoad) GameObject::DontDestroyOnLoad(&found->gameObject());
    return found;
}

template <class T>
void SingletonComponent<T>::Awake() {
    // A copy that Instance() found before it woke is recorded already and changes nothing.
    if (instance.Get() == this) return;
    if (ClaimSceneInstance(instance, static_cast<T*>(this), InstanceClash::DestroyNewcomerObject,
                           dontDestroyOnLoad ? KeepAcrossLoads::Always : KeepAcrossLoads::Never))
        instanceExisting = true;
}

template <class T>
void SingletonComponent<T>::OnDestroy() {
    // A rejected copy also passes through here; it must not un-record the live instance.
    if (instance == static_cast<T*>(this)) instanceExisting = false;
}

}  // namespace fg
