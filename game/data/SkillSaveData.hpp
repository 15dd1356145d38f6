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

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkillSaveData, name, level, totalAds)

}  // namespace fg
