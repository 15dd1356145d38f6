#pragma once
// The level layouts asset: level n (1-based) is the entry at index n - 1.
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/GSheetData.hpp"
#include "game/data/LevelData.hpp"

namespace fg {

class LevelDataSO {
public:
    std::vector<LevelData> levelDatas;

    /// A new, empty asset (no levels are copied).
    std::shared_ptr<LevelDataSO> Clone() const;

    /// Replaces `levelDatas` from sheet 1 of the spreadsheet. On any fault the levels stay as they
    /// were, the reason is logged and the result is false.
    bool ApplyData(const std::vector<GSheetData>& sheets);

    /// The levels that sheet 1 gives: every row from 1 is a level, each cell from column 1 up to the
    /// first empty one an enemy. None on a fault, with `error` set.
    static std::optional<std::vector<LevelData>> ReadSheet(const std::vector<GSheetData>& sheets,
                                                           std::string& error);

    /// Checks one layout against the unit kinds and the enemy grid; false with `error` set.
    static bool CheckLevel(const LevelData& level, std::string& error);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelDataSO, levelDatas)

}  // namespace fg
