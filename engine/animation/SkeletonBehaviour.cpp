/*
 * Connects a skeleton's data and skin to its animation state, and that state to the figure that a
 * subclass draws. Initialize resets the state, picks sprite and tint and poses once; each Update
 * then advances the state and poses again.
 */
#include "engine/animation/SkeletonBehaviour.hpp"

#include "engine/animation/SkeletonPoser.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"animation"};
}  // namespace

void SkeletonBehaviour::Awake() {
    if (skeletonData) Initialize(false);
}

void SkeletonBehaviour::Initialize(bool overwrite) {
    if (initialized && !overwrite) return;
    if (!skeletonData) {
        FG_LOG_ERROR("{}: skeleton has no data to initialise", gameObject().name());
        animState.Reset(nullptr);
        initialized = false;
        return;
    }
    animState.Reset(skeletonData);
    initialized = true;
    // Cleared before the lookup, so an unknown skin leaves no skin name and a white tint.
    appliedSkin.clear();
    skinTint = Color::White();
    std::string sprite = skeletonData->sprite;
    if (!initialSkinName.empty()) {
        if (const SkeletonSkin* s = skeletonData->FindSkin(initialSkinName)) {
            appliedSkin = s->name;
            skinTint = s->tint;
            if (!s->sprite.empty()) sprite = s->sprite;
        } else {
            FG_LOG_ERROR("{}: skeleton '{}' has no skin '{}'", gameObject().name(), skeletonData->name,
                         initialSkinName);
        }
    }
    ApplySprite(sprite);
    Pose();
}

AnimationState& SkeletonBehaviour::state() {
    if (!initialized && skeletonData) Initialize(false);
    return animState;
}

void SkeletonBehaviour::Update() {
    animState.Update(Time::deltaTime() * timeScale, [this] { return isActiveAndEnabled(); });
    // Asked again because a handler run during the update may have disabled this component.
    if (isActiveAndEnabled()) Pose();
}

void SkeletonBehaviour::Pose() {
    FigurePose pose;
    if (const TrackEntry* e = animState.PoseEntry()) pose = SkeletonPoser::Evaluate(e->Animation(), e->AnimationTime());
    // Multiplied, so a skin's alpha and a motion's fade combine: 0.5 and 0.5 give 0.25. With no
    // entry playing, the default pose still gets the skin's tint.
    pose.tint = {pose.tint.r * skinTint.r, pose.tint.g * skinTint.g, pose.tint.b * skinTint.b, pose.tint.a * skinTint.a};
    ApplyPose(pose);
}

}  // namespace fg
