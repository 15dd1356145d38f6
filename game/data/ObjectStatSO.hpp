#pragma once
// The unit stats asset: row i holds the stats of unit kind index i, for player units and enemies.
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/GSheetData.hpp"
#include "game/data/ObjectStat.hpp"

namespace fg {

class ObjectStatSO {
public:
    std::vector<ObjectStat> stats;

    /// A new, empty asset (no rows are copied).
    std::shared_ptr<ObjectStatSO> Clone() const;

    /// Replaces `stats` from sheet 0 of the spreadsheet. On any fault the rows stay as they were,
    /// the reason is logged and the result is false.
    bool ApplyData(const std::vector<GSheetData>& sheets);

    /// The rows that sheet 0 gives: column 9 is attack, column 10 hit points, up to the first row
    /// whose column 9 is empty. Every unit kind needs a row; none on a fault, with `error` set.
    static std::optional<std::vector<ObjectStat>> ReadSheet(const std::vector<GSheetData>& sheets,
                                                            std::string& error);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ObjectStatSO, stats)

}  // namespace fg
