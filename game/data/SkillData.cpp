/*
 * Answers level lookups over a skill's value and cost lists, whose lengths may differ. CostAt
 * indexes without a check of its own, because IsMaxLevel has already ruled out levels past either
 * list.
 */
#include "game/data/SkillData.hpp"

#include <nlohmann/json.hpp>

namespace fg {

void SkillData::Clone(const SkillData& other) {
    value = std::vector<float>(other.value.begin(), other.value.end());
    cost = std::vector<SkillUpgradeCost>(other.cost.begin(), other.cost.end());
}

float SkillData::ValueAt(int level) const {
    if (value.empty()) return 0;
    if (level < 0) return value.front();
    return static_cast<size_t>(level) < value.size() ? value[static_cast<size_t>(level)] : value.back();
}

bool SkillData::IsMaxLevel(int level) const {
    const size_t l = level < 0 ? 0 : static_cast<size_t>(level);
    // With 3 values and 2 costs, level 1 can be upgraded and level 2 is the top. Adding to l, not
    // subtracting from size(), keeps an empty list from wrapping round.
    return l + 1 >= value.size() || l >= cost.size();
}

const SkillData::SkillUpgradeCost* SkillData::CostAt(int level) const {
    if (IsMaxLevel(level)) return nullptr;
    return &cost[level < 0 ? 0 : static_cast<size_t>(level)];
}

}  // namespace fg
