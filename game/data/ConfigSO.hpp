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

    /// Replaces `coinRewards` and `prices` from sheet 0 and the value and cost lists of each skill
    /// from sheet 3. On any fault nothing changes, the reason is logged and the result is false.
    bool ApplyData(const std::vector<GSheetData>& sheets);

    /// What the spreadsheet gives for the config, read into temporaries.
    struct SheetValues {
        std::vector<int> coinRewards;
        std::vector<int> prices;
        /// One per configured skill, matched by position: column 1 + 5i is the value of skill i,
        /// column 2 + 5i its cost.
        std::vector<std::vector<float>> skillValues;
        std::vector<std::vector<SkillData::SkillUpgradeCost>> skillCosts;
    };
    /// Reads sheets 0 and 3 for `skillCount` skills; none on a fault, with `error` set.
    static std::optional<SheetValues> ReadSheets(const std::vector<GSheetData>& sheets, size_t skillCount,
                                                 std::string& error);
};

// The designer file writes the creature offset as {"x": ..., "y": ...}.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Vec2, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigSO, projectileSpeed, movementSpeed, atkIcon, hpIcon, freezeIcon,
                                                coinRewards, prices, skillDatas, iconGachaMelee, iconGachaRange,
                                                gachaValues, sumRewards, coinShopRewards, unitOffset)

}  // namespace fg
