#pragma once
// A skill's saved progress inside the player record.
#include <nlohmann/json.hpp>
#include <string>

namespace fg {

struct SkillSaveData {
    std::string name;
    /// 0 = locked.
    int level = 0;
    /// Rewarded ads watched toward the next upgrade.
    int totalAds = 0;

    bool operator==(const SkillSaveData&) const = default;
};

inline void to_json(nlohmann::json& j, const SkillSaveData& s) {
    j = {{"name", s.name}, {"level", s.level}, {"totalAds", s.totalAds}};
}

inline void from_json(const nlohmann::json& j, SkillSaveData& s) {
    j.at("name").get_to(s.name);
    j.at("level").get_to(s.level);
    j.at("totalAds").get_to(s.totalAds);
}

}  // namespace fg
