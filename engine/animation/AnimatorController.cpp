/*
 * Reads curve values by straight-line interpolation, finds states by name and builds two
 * ready-made controllers. States, transitions, triggers and events are tied together by plain
 * strings, so a renamed state must be changed wherever it is mentioned.
 */
#include "engine/animation/AnimatorController.hpp"

namespace fg {

// Keys must be in rising time order, since the first key at or after `t` ends the search. Outside
// the keys the nearest end value holds.
float AnimCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimKey& a = keys[i - 1];
        const AnimKey& b = keys[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            // With keys 1.25 at 0.1 and 1.0 at 0.25, t = 0.175 gives k = 0.5 and the value 1.125.
            float k = span > 0 ? (t - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * k;
        }
    }
    return keys.back().value;
}

const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::Default() const {
    // A default name that matches no state gives nullptr, not the first state.
    if (!defaultState.empty()) return Find(defaultState);
    return states.empty() ? nullptr : &states.front();
}

std::shared_ptr<const AnimatorController> AnimatorController::MakePanel(const std::string& scalePath) {
    constexpr float kCloseTime = 0.2f;
    auto c = std::make_shared<AnimatorController>();
    // Screens open at once: the entry state only puts back the full size and opacity that an
    // earlier close left at its end.
    AnimatorState open{"Open", {}, ""};
    open.clip.curves.push_back({scalePath, AnimProperty::Scale, {{0, 1.0f}}});
    open.clip.curves.push_back({"", AnimProperty::Alpha, {{0, 1.0f}}});
    AnimatorState close{"Close", {}, ""};
    close.clip.duration = kCloseTime;
    close.clip.curves.push_back({scalePath, AnimProperty::Scale, {{0, 1.0f}, {kCloseTime, kPanelClosedScale}}});
    close.clip.curves.push_back({"", AnimProperty::Alpha, {{0, 1.0f}, {kCloseTime, 0.0f}}});
    // The event sits exactly at the clip's end, so it fires after the panel has been given its
    // closed size and zero opacity.
    close.clip.events.push_back({kCloseTime, "Deactive"});
    c->states = {open, close};
    c->transitions.push_back({"Open", "Close", "Close"});
    c->defaultState = "Open";
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::MakeCoinDisplay() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState idle{"Idle", {}, ""};
    idle.clip.duration = 1.0f;
    idle.clip.loop = true;
    // No transition leads here, so this state has to be entered with Play. It falls back to Idle,
    // which has no curves and leaves the scale at the last key's 1.0.
    AnimatorState active{"Active", {}, "Idle"};
    active.clip.duration = 0.25f;
    active.clip.curves.push_back({"", AnimProperty::Scale, {{0, 1.0f}, {0.1f, 1.25f}, {0.25f, 1.0f}}});
    c->states = {idle, active};
    c->defaultState = "Idle";
    return c;
}

}  // namespace fg
