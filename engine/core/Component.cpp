/*
 * Passes a component's enable changes to LifecycleAccess and starts its routines through
 * StartBound, handing over the owner object and the component itself as what the routine is bound
 * to.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"

namespace fg {

Transform& Component::transform() const { return owner->transform(); }


void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    // On an inactive object just the flag changes; no callback runs here.
    if (!owner->activeInHierarchy()) return;
    if (value)
        LifecycleAccess::AwakeAndEnable(*this);
    else
        LifecycleAccess::Disable(*this);
}

void Component::StartRoutine(Task<void> routine) { StartBound(std::move(routine), owner, this); }

namespace {
Task<void> InvokeAfter(std::function<void()> action, float seconds) {
    co_await Delay(seconds);
    action();
}
}  // namespace

void Component::Invoke(std::function<void()> action, float seconds) {
    StartRoutine(InvokeAfter(std::move(action), seconds));
}

}  // namespace fg
