#pragma once
// The player's skills, in id order (0 call down, 1 freezing field). The player team replaces
// the shared holder by its own copy at every match set-up.
#include <memory>
#include <string_view>
#include <vector>

namespace fg {

class SkillSO;
class PlayerController;

class SkillHolderSO {
public:
    virtual ~SkillHolderSO() = default;

    std::vector<std::shared_ptr<SkillSO>> skills;
    /// Nothing reads or writes it.
    std::shared_ptr<SkillSO> usingSkill;

    /// A new holder with a copy of every skill, in order.
    virtual std::shared_ptr<SkillHolderSO> InitNew() const;
    /// Appends a copy of each of `s`'s skills to this holder's (new, empty) list.
    virtual void Clone(const SkillHolderSO& s);
    /// Runs the skill at `skillID` on the team; an id outside the list is logged and ignored.
    void Skill(int skillID, PlayerController& team);
    /// Always true.
    bool CanSkill(int skillID) const;

    /// The game's two skills with their hit records: call down without status effects, the
    /// freezing field with a freeze first.
    static std::shared_ptr<SkillHolderSO> MakeDefault();
};

}  // namespace fg
