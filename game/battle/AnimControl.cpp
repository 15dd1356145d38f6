#include "game/battle/AnimControl.hpp"

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"battle"};
}  // namespace

void AnimControl::SetSkin(bool isEnemy) {
    FG_FAIL_IF(!anim, "{}: AnimControl has no skeleton", gameObject().name());
    anim->SetSkin(isEnemy ? "enemy" : "ally");
    anim->Initialize(true);
}

std::shared_ptr<TrackEntry> AnimControl::Anim(const std::string& animName, bool isLoop, int trackIndex) {
    FG_FAIL_IF_RETURN(!anim, nullptr, "{}: AnimControl has no skeleton to play '{}'", gameObject().name(),
                      animName);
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

void AnimControl::ForgetLoops() {
    idleEnd.Disconnect();
    runEnd.Disconnect();
    isRunning = false;
    isIdling = false;
}

}  // namespace fg
