#pragma once
// The game config asset: prices, coin rewards, skills, gacha levels, mission and shop coins,
// the two speeds and the icons the screens show. Gameplay reads it as a shared template; only
// the spreadsheet import replaces some of its lists, once, at start.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec.hpp"
#include "game/data/GSheetData.hpp"
#include "game/data/SkillData.hpp"

namespace fg {

class ConfigSO {
public:
    float projectileSpeed = 5;
    float movementSpeed = 10;
    /// Sprite keys of the skill screen's value icons.
    std::string atkIcon;
    std::string hpIcon;
    std::string freezeIcon;
    /// Coins for a win at level n, at index n - 1.
    std::vector<int> coinRewards;
    /// Unit purchase price by price index (one index per kind in the player record).
    std::vector<int> prices;
    std::vector<SkillData> skillDatas;
    /// Sprite keys of the gacha wheel's unit icons, by unit level.
    std::vector<std::string> iconGachaMelee;
    std::vector<std::string> iconGachaRange;
    /// The unit levels the gacha wheel shuffles onto its segments.
    std::vector<int> gachaValues;
    /// Mission coin reward by mission row id.
    std::vector<int> sumRewards;
    std::vector<int> coinShopRewards;
    /// Where a board unit's creature stands relative to its tile.
    Vec2 unitOffset;

    /// The first skill record with exactly this name, or null.
    const SkillData* GetSkillData(std::string_view name) const;
    SkillData* GetSkillData(std::string_view name);

    /// Replaces `coinRewards` and `prices` from sheet 0, then the value and cost lists of each skill
    /// from sheet 3, in that order. Each list is replaced whole or not at all: at the first fault
    /// the reason is logged, the lists read before it keep their new values, that one and every
    /// later one stay as they were, and the result is false.
    bool ApplyData(const std::vector<GSheetData>& sheets);
};

// The designer file writes the creature offset as {"x": ..., "y": ...}.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Vec2, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigSO, projectileSpeed, movementSpeed, atkIcon, hpIcon, freezeIcon,
                                                coinRewards, prices, skillDatas, iconGachaMelee, iconGachaRange,
                                                gachaValues, sumRewards, coinShopRewards, unitOffset)

}  // namespace fg
