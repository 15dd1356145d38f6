#pragma once
// Plays an AnimatorController on its object: one current state whose clip runs on game time
// (scaled), curves written every frame, events called by name, and transitions taken when their
// trigger is set. No blending: a transition starts the new state's clip at its first frame.
//
// Timing. A trigger set during a frame is looked at in the animator's next Update; the
// transition's clip then advances by that frame's time. Events fire once when the clip time
// passes them (an event at 0 on the state's first update); a looping clip fires them again each
// loop. Curves are written before the events of the same update, so a clip's last values are
// in place when an end event hides the object. Enabling the animator (activating its object)
// clears every trigger and enters the default state at its first frame, like a fresh start.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/animation/AnimatorController.hpp"

namespace fg {

class Animator final : public Component {
public:
    /// Clip speed factor.
    float speed = 1.0f;

    /// Sets what to play; enters its default state at once when the animator is active.
    void SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controller() const { return ctrl.get(); }

    /// Sets a trigger: it stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers.count(name) != 0; }

    /// Enters `stateName` at its first frame (also when it is the current state). An unknown
    /// name is logged and changes nothing.
    void Play(const std::string& stateName);
    /// The current state's name; "" without a controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(const std::string& stateName) const { return state && state->name == stateName; }
    /// Seconds into the current state's clip (within the loop for looping clips).
    float stateTime() const { return time; }

    /// Calls `handler` when a clip event named `eventName` fires (one handler per name; a new
    /// one replaces the old). Events without a handler are logged once per name.
    void SetEventHandler(const std::string& eventName, std::function<void()> handler);

    void OnEnable() override;
    void Update() override;

private:
    void Enter(const AnimatorState* s);
    void Advance(float dt);
    void Apply(float t);
    void Fire(const std::string& eventName);
    GameObject* Resolve(const std::string& path);

    std::shared_ptr<const AnimatorController> ctrl;
    const AnimatorState* state = nullptr;
    float time = 0;
    bool fresh = false;       // events at time 0 of the current state are still due
    unsigned serial = 0;      // grows with every state entry, so a handler's Play is noticed
    std::set<std::string> triggers;
    std::map<std::string, std::function<void()>> handlers;
    std::set<std::string> warned;
};

}  // namespace fg
