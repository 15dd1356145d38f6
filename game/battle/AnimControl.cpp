/*
 * Plays a unit's clips and picks its skin by side. Idle and Running each keep a flag while their
 * loop plays, so they can be called repeatedly without restarting the clip; the track entry's End
 * signal clears the flag.
 */
#include "game/battle/AnimControl.hpp"

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace fg {

void AnimControl::SetSkin(bool isEnemy) {
    if (!anim) {
        Log::Errorf("{}: AnimControl has no skeleton", gameObject().name());
        return;
    }
    anim->SetSkin(isEnemy ? "enemy" : "ally");
    anim->Initialize(true);
}

std::shared_ptr<TrackEntry> AnimControl::Anim(const std::string& animName, bool isLoop, int trackIndex) {
    if (!anim) {
        Log::Errorf("{}: AnimControl has no skeleton to play '{}'", gameObject().name(), animName);
        return nullptr;
    }
    return anim->state().SetAnimation(trackIndex, animName, isLoop);
}

void AnimControl::Idle() {
    if (isIdling) return;
    isIdling = true;
    auto entry = Anim("Idle", true, 0);
    if (entry) idleEnd = entry->End.Connect([this](TrackEntry&) { isIdling = false; });
}

void AnimControl::Running() {
    if (isRunning) return;
    auto entry = Anim("Move", true, 0);
    isRunning = true;
    if (entry) runEnd = entry->End.Connect([this](TrackEntry&) { isRunning = false; });
}

// The links go first, so a late End from an old loop cannot clear the flag of one started
// afterwards.
void AnimControl::ForgetLoops() {
    idleEnd.Disconnect();
    runEnd.Disconnect();
    isRunning = false;
    isIdling = false;
}

}  // namespace fg
