#pragma once
// A player skill: a data asset whose hit record the designers set. The player team holds a copy
// of each skill, made afresh at every match set-up; the copy writes the value of the skill's
// saved level into the hit record, which stays shared with the template (so an upgrade takes
// effect from the next set-up on, and the template's record shows the latest copy's value).
#include <memory>

#include "engine/core/Task.hpp"

namespace fg {

struct ComboHit;
class PlayerController;

class SkillSO {
public:
    virtual ~SkillSO() = default;

    /// Copied with the skill; nothing depends on it.
    bool isPassive = false;
    /// The skill's hit record, shared by the template and every copy.
    std::shared_ptr<ComboHit> hit;
    /// How many times this copy's routine has been started (the engine's routines are bound to
    /// the team's object and need no handle to stop).
    int c = 0;

    /// A copy of this skill, of its own class, set up from this one through Clone.
    virtual std::shared_ptr<SkillSO> InitNew() const;
    /// Takes over `so`'s design fields: `isPassive`, and the same hit record (not a copy).
    virtual void Clone(const SkillSO& so);
    /// Runs the skill as a routine on the team's object.
    void Action(PlayerController& team);
    /// The skill's work. The base waits one frame and ends.
    virtual Task<void> DoAction(Ref<PlayerController> team);

protected:
    /// The routine the base DoAction returns.
    static Task<void> WaitOneFrame();
};

}  // namespace fg
