#pragma once
// The unit's skeletal animation: the skin of its side, one-off clips on a track, and the two
// looping clips "Idle" and "Move", each started only when it is not already on. Any other clip
// on track 0 replaces a loop and so clears its flag.
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"

namespace fg {

class SkeletonAnimation;
class TrackEntry;

class AnimControl : public Component {
public:
    bool isRunning = false;
    bool isIdling = false;
    /// The unit's skeleton (template reference).
    SkeletonAnimation* anim = nullptr;

    /// Skin "enemy" or "ally", then a fresh skeleton so the skin takes effect.
    void SetSkin(bool isEnemy);
    /// Plays `animName` on `trackIndex` and returns its entry (an unknown clip plays as an
    /// empty one that completes at once).
    std::shared_ptr<TrackEntry> Anim(const std::string& animName, bool isLoop, int trackIndex);
    void Idle();
    void Running();
    /// Both loops off, and nothing listens for the end of an old one.
    void ForgetLoops();

private:
    ScopedConnection idleEnd;
    ScopedConnection runEnd;
};

}  // namespace fg
