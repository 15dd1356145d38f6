#include "game/data/SkillData.hpp"

#include <nlohmann/json.hpp>

namespace fg {

void SkillData::Clone(const SkillData& other) {
    value = std::vector<float>(other.value.begin(), other.value.end());
    cost = std::vector<SkillUpgradeCost>(other.cost.begin(), other.cost.end());
}

}  // namespace fg
