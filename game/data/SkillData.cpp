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
    return l + 1 >= value.size() || l >= cost.size();
}

const SkillData::SkillUpgradeCost* SkillData::CostAt(int level) const {
    if (IsMaxLevel(level)) return nullptr;
    return &cost[level < 0 ? 0 : static_cast<size_t>(level)];
}

void to_json(nlohmann::json& j, const SkillData::SkillUpgradeCost& c) {
    j = {{"num", c.num}, {"type", static_cast<int>(c.type)}};
}

void from_json(const nlohmann::json& j, SkillData::SkillUpgradeCost& c) {
    j.at("num").get_to(c.num);
    c.type = static_cast<SkillUpgradeCostType>(j.at("type").get<int>());
}

void to_json(nlohmann::json& j, const SkillData& s) {
    j = {{"name", s.name},
         {"icon", s.icon},
         {"value", s.value},
         {"cost", s.cost},
         {"type", static_cast<int>(s.type)},
         {"mech", static_cast<int>(s.mech)}};
}

void from_json(const nlohmann::json& j, SkillData& s) {
    j.at("name").get_to(s.name);
    j.at("icon").get_to(s.icon);
    j.at("value").get_to(s.value);
    j.at("cost").get_to(s.cost);
    s.type = static_cast<SkillType>(j.at("type").get<int>());
    s.mech = static_cast<SkillMech>(j.at("mech").get<int>());
}

}  // namespace fg
