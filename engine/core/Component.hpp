#pragma once
// Base of every behaviour attached to a GameObject. The lifecycle, written once here:
//  - Awake: once, when the object is first active in the hierarchy (inside AddComponent when
//    it already is; at activation otherwise).
//  - OnEnable / OnDisable: each time the component becomes / stops being active and enabled.
//  - Start: once, before the component's first Update or FixedUpdate, after Awake.
//  - Update, LateUpdate, FixedUpdate: every frame / fixed step while active and enabled, for the
//    components whose class overrides them: the loop visits only the phases a class joined, and
//    only the components that are enabled on an active object (in creation order), so hidden
//    and pooled objects cost the loop nothing.
//  - OnDestroy: at the end of the frame in which Destroy was called (only if Awake ran).
//  - OnApplicationPause: when the application is paused or resumed.
// Routines started with StartRoutine stop when the object is deactivated or destroyed.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"

namespace fg {

class GameObject;
class Transform;
class Component;

/// The per-frame phases a component class takes part in, found from what it overrides.
enum UpdatePhase : uint8_t { kPhaseUpdate = 1, kPhaseLateUpdate = 2, kPhaseFixedUpdate = 4 };
template <class T>
constexpr uint8_t UpdatePhasesOf();

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool enabled() const { return isEnabled; }
    /// Enables or disables this component, running OnEnable/OnDisable when that changes.
    void SetEnabled(bool value);
    /// Active in the hierarchy and enabled: the state in which callbacks run.
    bool isActiveAndEnabled() const { return isEnabled && !destroying && *ownerActive; }

    /// Runs `routine` on the frame loop, bound to this component's object: it stops (its
    /// coroutine frame is destroyed, never resumed) when the object is deactivated or destroyed,
    /// or when this component is destroyed.
    void StartRoutine(Task<void> routine);
    /// Calls `action` after `seconds` of game time, bound like StartRoutine.
    void Invoke(std::function<void()> action, float seconds);

    /// This component as a T when its type is exactly T (no cast, no RTTI): for the final classes
    /// that the per-frame walks look for on every object.
    template <class T>
    T* As() {
        return typeKey == TypeKeyOf<T>() ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* As() const {
        return typeKey == TypeKeyOf<T>() ? static_cast<const T*>(this) : nullptr;
    }
    template <class T>
    static const void* TypeKeyOf() {
        static const char key = 0;
        return &key;
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend struct LifecycleAccess;
    GameObject* owner = nullptr;
    const bool* ownerActive = nullptr;  // the owner's active-in-hierarchy flag, read on every walk
    const void* typeKey = nullptr;  // TypeKeyOf the class it was added as
    uint8_t phases = 0;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool destroying = false;
    size_t engineSlot = static_cast<size_t>(-1);
    uint64_t creation = 0;  // the engine's creation number: the order of the per-frame walks
};

template <class T>
constexpr uint8_t UpdatePhasesOf() {
    // A class that does not declare a phase itself (nor through a base between it and Component)
    // names Component's own member here.
    using Plain = void (Component::*)();
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) m |= kPhaseUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) m |= kPhaseLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) m |= kPhaseFixedUpdate;
    return m;
}

}  // namespace fg
