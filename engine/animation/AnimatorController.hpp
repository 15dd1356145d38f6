#pragma once
// What an Animator plays: named states, each with a timed clip of keyframed curves and named
// events, and the transitions between them. Built in code; one controller can be shared by
// many animators (it holds no per-object state).
#include <memory>
#include <string>
#include <vector>

namespace fg {

/// The properties a clip can drive on its target object.
enum class AnimProperty {
    Scale,      // local scale x, y and z together
    PositionX,  // local position x
    PositionY,  // local position y
    Alpha,      // the target's CanvasGroup alpha; without a group, its UIImage colour alpha
};

struct AnimKey {
    float time = 0;
    float value = 0;
};

/// Values between keys are linear; before the first and after the last key they hold.
struct AnimCurve {
    std::string path;  // child names from the animator's object, "/"-separated; "" = itself
    AnimProperty property = AnimProperty::Scale;
    std::vector<AnimKey> keys;
    float Evaluate(float t) const;
};

/// A named event at a time of the clip; the Animator calls the handler registered under the name.
struct AnimEvent {
    float time = 0;
    std::string name;
};

struct AnimatorClip {
    float duration = 0;
    bool loop = false;
    std::vector<AnimCurve> curves;
    std::vector<AnimEvent> events;
};

struct AnimatorState {
    std::string name;
    AnimatorClip clip;
    /// Where a non-looping state goes when its clip ends; "" stays on the last frame.
    std::string next;
};

/// Fired by a trigger; `from` "" means from any other state.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
};

class AnimatorController {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    /// The state entered when the animator is enabled; "" means the first state.
    std::string defaultState;

    const AnimatorState* Find(const std::string& name) const;
    const AnimatorState* Default() const;

    /// The screens' controller: "Open" (the entry: full size and opacity at once, no motion) and
    /// "Close" (reached from "Open" by the trigger "Close": over 0.2 s the scale goes from 1 to
    /// kPanelClosedScale and the alpha from 1 to 0, ending with the event "Deactive"). Scale drives
    /// `scalePath` (the panel itself by default), alpha the panel object.
    static std::shared_ptr<const AnimatorController> MakePanel(const std::string& scalePath = "");
    /// The scale a screen's close clip ends at.
    static constexpr float kPanelClosedScale = 0.8f;
    /// The coin display icon's controller: "Idle" (the entry, nothing moves) and "Active", a
    /// 0.25 s pulse of the scale that goes back to "Idle". Play("Active") starts a pulse.
    static std::shared_ptr<const AnimatorController> MakeCoinDisplay();
};

}  // namespace fg
