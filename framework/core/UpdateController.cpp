/*
 * Registration and deregistration edit one shared list, and the frame, late and fixed-step
 * callbacks each walk it from the front. Entries are called without a check, so each must stay
 * alive while listed. Awake empties the list, so registrations count only from then on.
 */
#include "framework/core/UpdateController.hpp"

#include <algorithm>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"framework"};
}  // namespace

void UpdateController::Awake() {
    if (!ClaimSceneInstance(instance, this, InstanceClash::DestroyNewcomerObject, KeepAcrossLoads::Always))
        return;
    // Reached only by the recorded instance; a rejected newcomer has already returned.
    listUpdates.clear();
}

void UpdateController::RegisterUpdater(IUpdatable* updatable, UpdateMode /*updateMode*/,
                                       UpdateMode /*fixedUpdateMode*/) {
    FG_FAIL_IF(!updatable, "UpdateController.RegisterUpdater: nothing to register (null)");
    if (std::find(listUpdates.begin(), listUpdates.end(), updatable) != listUpdates.end()) return;
    // Goes to the end, so an object registered during a pass is still reached by it: with three
    // listed, the new one is index 3.
    listUpdates.push_back(updatable);
}

void UpdateController::DeregisterUpdate(IUpdatable* update) {
    auto it = std::find(listUpdates.begin(), listUpdates.end(), update);
    if (it != listUpdates.end()) listUpdates.erase(it);
}

// Index loops reading the size each time: a call may register or deregister objects.
void UpdateController::Update() {
    for (size_t i = 0; i < listUpdates.size(); ++i) listUpdates[i]->BatchUpdate();
}

void UpdateController::LateUpdate() {
    for (size_t i = 0; i < listUpdates.size(); ++i) listUpdates[i]->BatchLateUpdate();
}

void UpdateController::FixedUpdate() {
    for (size_t i = 0; i < listUpdates.size(); ++i) listUpdates[i]->BatchFixedUpdate();
}

}  // namespace fg
