/*
 * Reads the attack and hit point columns of sheet 0 into one row per unit kind. ReadSheet builds a
 * separate list and ApplyData moves it in only when it is complete, so a failed import leaves the
 * old stats in use.
 */
#include "game/data/ObjectStatSO.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Check.hpp"
#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/TypeAttack.hpp"
#include "game/data/SheetCell.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"data"};
}  // namespace

namespace {
constexpr size_t kStatsSheet = 0;
constexpr size_t kAtkColumn = 9;
constexpr size_t kHpColumn = 10;
}  // namespace

std::shared_ptr<ObjectStatSO> ObjectStatSO::Clone() const { return std::make_shared<ObjectStatSO>(); }

std::optional<std::vector<ObjectStat>> ObjectStatSO::ReadSheet(const std::vector<GSheetData>& sheets,
                                                               std::string& error) {
    auto rows = SheetCell::Rows(sheets, kStatsSheet, error);
    if (!rows) return std::nullopt;
    std::vector<ObjectStat> stats;
    // Row 0 is skipped, so sheet row 1 gives the stats of kind index 0.
    for (size_t r = 1; r < rows->size(); ++r) {
        // A row too short to have column 9 is a fault; only a cell that exists and is empty ends
        // the list.
        const std::string* atk = SheetCell::Cell(*rows, r, kAtkColumn, kStatsSheet, error);
        if (!atk) return std::nullopt;
        if (atk->empty()) break;
        const std::string* hp = SheetCell::Cell(*rows, r, kHpColumn, kStatsSheet, error);
        if (!hp) return std::nullopt;
        // Fractions are cut off, so "12.7" gives 12. An empty hit point cell beside a filled
        // attack cell does not parse and fails the import.
        auto atkValue = SheetCell::ParseInt(*atk);
        auto hpValue = SheetCell::ParseInt(*hp);
        if (!atkValue || !hpValue) {
            error = fmt::format("sheet 0 row {}: stats \"{}\" / \"{}\" are not numbers", r,
                                JsonInput::ExcerptText(*atk), JsonInput::ExcerptText(*hp));
            return std::nullopt;
        }
        // No column is read for fire resistance, so it keeps its default of 0.
        ObjectStat stat;
        stat.atk = *atkValue;
        stat.hp = *hpValue;
        stats.push_back(stat);
    }
    // Units and enemies look their stats up by unit kind index with no bounds check.
    if (stats.size() < static_cast<size_t>(kUnitKindCount)) {
        error = fmt::format("sheet 0 has stats for {} unit kinds, needs {}", stats.size(), kUnitKindCount);
        return std::nullopt;
    }
    return stats;
}

bool ObjectStatSO::ApplyData(const std::vector<GSheetData>& sheets) {
    std::string error;
    auto read = ReadSheet(sheets, error);
    FG_FAIL_IF_RETURN(!read, false, "unit stats kept as they were: {}", error);
    stats = std::move(*read);
    return true;
}

}  // namespace fg
