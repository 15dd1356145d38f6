#pragma once
// Internal to the engine: runs the lifecycle callbacks in the documented order. Game code never
// includes this; it goes through GameObject and Component.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "engine/core/Log.hpp"

namespace fg {

class Component;
class GameObject;

struct LifecycleAccess {
    static void AwakeAndEnable(Component& c);
    static void Disable(Component& c);
    static void Activate(GameObject& go);
    static void Deactivate(GameObject& go);
    static void MarkDestroying(GameObject& go);
    /// Runs OnDisable/OnDestroy through the subtree and frees it. Not during a callback walk.
    static void DestroyNow(GameObject& go);
    static void DestroyNow(Component& c);
    static void Start(Component& c);
    static bool IsStarted(const Component& c);
    static bool IsAwoken(const Component& c);
    static size_t& Slot(Component& c);
    static uint64_t& Creation(Component& c);
    static uint8_t Phases(const Component& c);
};

// Lifecycle callbacks are game code: an exception ends that callback only, never the loop.
const std::string& ComponentOwnerName(const Component& c);
template <class F>
void GuardCallback(const Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Errorf("{}: exception in {}: {}", ComponentOwnerName(c), what, e.what());
    } catch (...) {
        Log::Errorf("{}: unknown exception in {}", ComponentOwnerName(c), what);
    }
}

}  // namespace fg
