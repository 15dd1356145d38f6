/*
 * Holds one current state and writes its clip to the object and its children. Each Update takes at
 * most one transition, then Advance moves the clock, writes the curves, fires the due events and,
 * when a non-looping clip has run out, enters its `next` state. Enter rewinds the clock, poses the
 * first frame and raises `serial`, by which Advance notices that an event handler changed the
 * state. Handlers and curve targets are looked up by name at each use, and a missing one is logged
 * once.
 */
#include "engine/animation/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"animation"};
}  // namespace
namespace {
const std::string kNoState;
// A frame longer than this many loops of a looping clip skips the rest instead of firing
// every loop's events in one update.
constexpr int kMaxLoopsPerUpdate = 8;
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    ctrl = std::move(c);
    // `state` points into the old controller, which may be freed here, so it must not outlive the
    // swap. `serial` grows even while the animator is inactive, to stop an Advance that is firing
    // events.
    state = nullptr;
    ++serial;
    if (ctrl && isActiveAndEnabled()) Enter(ctrl->Default());
}

void Animator::SetTrigger(const std::string& name) { triggers.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers.erase(name); }

void Animator::Play(const std::string& stateName) {
    const AnimatorState* s = ctrl ? ctrl->Find(stateName) : nullptr;
    FG_FAIL_IF(!s, "{}: animator has no state '{}'", gameObject().name(), stateName);
    Enter(s);
}

const std::string& Animator::GetCurrentStateName() const { return state ? state->name : kNoState; }

void Animator::SetEventHandler(const std::string& eventName, std::function<void()> handler) {
    handlers[eventName] = std::move(handler);
}

void Animator::OnEnable() {
    triggers.clear();
    if (ctrl) Enter(ctrl->Default());
}

void Animator::Update() {
    if (!ctrl || !state) return;
    for (const AnimatorTransition& t : ctrl->transitions) {
        // An empty `from` matches any state except the target itself, so such a transition doesn't
        // restart a state that is already playing.
        bool fromHere = t.from.empty() ? t.to != state->name : t.from == state->name;
        if (!fromHere || !triggers.count(t.trigger)) continue;
        const AnimatorState* target = ctrl->Find(t.to);
        // A trigger whose target doesn't exist is not used up, and the search goes on.
        if (!target) continue;
        triggers.erase(t.trigger);
        Enter(target);
        // The first match in list order wins. Other triggers stay set and are looked at in later
        // updates.
        break;
    }
    Advance(Time::deltaTime() * speed);
}

// `s` may be null when the controller has no default state; Update then does nothing until a state
// is entered.
void Animator::Enter(const AnimatorState* s) {
    state = s;
    time = 0;
    fresh = true;
    ++serial;
    if (state) Apply(0);
}

void Animator::Advance(float dt) {
    auto keep = ctrl;  // a handler may swap the controller while its events are being fired
    const AnimatorClip& clip = state->clip;
    std::vector<const std::string*> due;
    // Events at `lo` belong to the update before, unless `includeLo` is set; those at `hi` belong
    // to this one. No event is lost or doubled between updates.
    auto collect = [&](float lo, float hi, bool includeLo) {
        for (const AnimEvent& e : clip.events)
            if ((e.time > lo || (includeLo && e.time == lo)) && e.time <= hi) due.push_back(&e.name);
    };
    float from = time, to = time + std::max(0.0f, dt);
    bool includeFrom = fresh;
    bool ended = false;
    if (clip.loop && clip.duration > 0) {
        int loops = 0;
        while (to >= clip.duration && loops < kMaxLoopsPerUpdate) {
            // For a 0.5 s loop at 0.4 with dt 0.3, this takes the events after 0.4 up to 0.5, and
            // the last collect takes those from 0 to 0.2.
            collect(from, clip.duration, includeFrom);
            from = 0;
            includeFrom = true;
            to -= clip.duration;
            ++loops;
        }
        if (to >= clip.duration) to = std::fmod(to, clip.duration);
        collect(from, to, includeFrom);
    } else {
        // The clock stops at the clip's end. On later updates `from` equals `to`, so the window is
        // empty and end events don't repeat.
        to = std::min(to, clip.duration);
        collect(from, to, includeFrom);
        ended = to >= clip.duration;
    }
    time = to;
    fresh = false;
    Apply(time);

    // Taken after the clip's own work, so a difference later on can only come from a handler.
    unsigned mine = serial;
    for (const std::string* name : due) {
        Fire(*name);
        // A handler may hide the object or change the state: the old clip says nothing more.
        if (serial != mine || !isActiveAndEnabled()) return;
    }
    // Reached only if no handler changed the state, so `state` is still the clip's own. Time left
    // over is dropped: a 0.25 s clip that would have reached 0.3 starts the next one at 0.
    if (ended && state && !state->next.empty()) {
        if (const AnimatorState* n = ctrl->Find(state->next)) Enter(n);
    }
}

void Animator::Fire(const std::string& eventName) {
    auto it = handlers.find(eventName);
    if (it == handlers.end() || !it->second) {
        // insert reports true only for a new entry, which limits the warning to one per name. The
        // "event:" and "path:" prefixes keep an event and a path of the same name apart.
        if (warned.insert("event:" + eventName).second)
            FG_LOG_WARNING("{}: animation event '{}' has no handler", gameObject().name(), eventName);
        return;
    }
    auto handler = it->second;  // the handler may replace itself
    GuardCallback(*this, "animation event", [&] { handler(); });
}

// Walks down from the animator's object, one child name per path part. "" is the object itself,
// empty parts are skipped so "a//b" equals "a/b", and the first child of a matching name wins.
// Nothing is cached, so children added or renamed later are found at the next Apply.
GameObject* Animator::Resolve(const std::string& path) {
    GameObject* go = &gameObject();
    size_t start = 0;
    while (go && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() : slash + 1;
        if (part.empty()) continue;
        GameObject* next = nullptr;
        for (Transform* c : go->transform().Children())
            if (c->gameObject().name() == part) {
                next = &c->gameObject();
                break;
            }
        go = next;
    }
    if (!go && warned.insert("path:" + path).second)
        FG_LOG_WARNING("{}: animator target '{}' not found", gameObject().name(), path);
    return go;
}

void Animator::Apply(float t) {
    for (const AnimCurve& curve : state->clip.curves) {
        GameObject* target = Resolve(curve.path);
        // A missing target skips this curve only; the others are still written.
        if (!target) continue;
        float v = curve.Evaluate(t);
        Transform& tr = target->transform();
        switch (curve.property) {
            case AnimProperty::Scale:
                tr.SetLocalScale({v, v, v});
                break;
            case AnimProperty::PositionX: {
                // The position is read afresh for each curve, so an X curve and a Y curve on one
                // object keep each other's value.
                Vec3 p = tr.localPosition();
                tr.SetLocalPosition({v, p.y, p.z});
                break;
            }
            case AnimProperty::PositionY: {
                Vec3 p = tr.localPosition();
                tr.SetLocalPosition({p.x, v, p.z});
                break;
            }
            case AnimProperty::Alpha:
                // Only the first of these found gets the value: a group goes before an image, an
                // image before a label.
                if (auto* g = target->GetComponent<CanvasGroup>())
                    g->alpha = v;
                else if (auto* img = target->GetComponent<UIImage>())
                    img->color.a = v;
                else if (auto* label = target->GetComponent<UILabel>())
                    label->color.a = v;
                break;
        }
    }
}

}  // namespace fg
