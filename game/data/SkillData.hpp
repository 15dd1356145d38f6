#pragma once
// A skill's design record: its value and upgrade cost at each saved level.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fg {

enum class SkillType : int { active = 0, passive = 1 };
/// What a skill's value means: a damage amount, a damage or hit point fraction, or a duration.
enum class SkillMech : int { attack = 0, buffDmg = 1, effective = 2, buffHP = 3 };
enum class SkillUpgradeCostType : int { coin = 0, ads = 1 };

struct SkillData {
    /// The price of the upgrade from one level to the next: coins, or rewarded ads to watch.
    struct SkillUpgradeCost {
        int num = 0;
        SkillUpgradeCostType type = SkillUpgradeCostType::coin;

        bool operator==(const SkillUpgradeCost&) const = default;
    };

    std::string name;
    /// Sprite key of the skill's icon on the skill screen.
    std::string icon;
    /// Value at each level, indexed by the saved level (entry 0 is the locked level).
    std::vector<float> value;
    /// Upgrade cost from each level, indexed by the saved level.
    std::vector<SkillUpgradeCost> cost;
    SkillType type = SkillType::active;
    SkillMech mech = SkillMech::attack;

    /// Takes copies of `other`'s value and cost entries into new lists; nothing else changes.
    void Clone(const SkillData& other);

    /// The value at a saved level. Past the last entry the last one counts (a sheet may shorten
    /// the list below a level saved earlier); below 0 the first; 0 for an empty list.
    float ValueAt(int level) const;
    /// Whether `level` is the top: no further value to reach or no cost to pay for it.
    bool IsMaxLevel(int level) const;
    /// The cost of the upgrade from `level`, or null at the top level.
    const SkillUpgradeCost* CostAt(int level) const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkillData::SkillUpgradeCost, num, type)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkillData, name, icon, value, cost, type, mech)

}  // namespace fg
