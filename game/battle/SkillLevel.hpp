#pragma once
// What a skill copy reads at a match set-up: the value of its saved level in the design data.
// A missing saved or design record counts as level 0 with a warning, so the set-up goes on.
#include <string_view>

namespace fg {

class SkillLevel {
public:
    /// The design value of the skill's saved level (clamped to the last entry); 0 without a
    /// design record. Logs a warning for each missing record.
    static float CurrentValue(std::string_view name);
};

}  // namespace fg
