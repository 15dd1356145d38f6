/*
 * Turns sheet 1 into level layouts. ApplyData calls ReadSheet, which parses each enemy cell
 * through SheetCell and passes each finished level to CheckLevel; the result replaces the stored
 * levels only when every row has passed. CheckLevel is also used on the built-in levels, so both
 * sources obey the same limits.
 */
#include "game/data/LevelDataSO.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/TypeAttack.hpp"
#include "game/data/GridSize.hpp"
#include "game/data/SheetCell.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"data"};
}  // namespace

namespace {
constexpr size_t kLevelSheet = 1;
}  // namespace

std::shared_ptr<LevelDataSO> LevelDataSO::Clone() const { return std::make_shared<LevelDataSO>(); }

bool LevelDataSO::CheckLevel(const LevelData& level, std::string& error) {
    // A level without enemies is a layout too: its enemy side is ready at once and counts as
    // beaten when the battle starts.
    for (const SpawnerData& s : level.spawnerDatas) {
        // The ids here already count from 0, while the sheet's cells count units from 1.
        if (s.id < 0 || s.id >= kUnitKindCount) {
            error = fmt::format("enemy unit id {} is outside 0..{}", s.id, kUnitKindCount - 1);
            return false;
        }
        // Zero-based as well: with 4 rows and 5 columns, row 3, column 4 is the last valid cell. A
        // 0 in the sheet arrives here as -1 and is refused.
        if (s.yCoord < 0 || s.yCoord >= GridSize::enemyRows || s.xCoord < 0 || s.xCoord >= GridSize::enemyCols) {
            error = fmt::format("enemy cell (row {}, column {}) is outside the {}x{} enemy grid", s.yCoord,
                                s.xCoord, GridSize::enemyRows, GridSize::enemyCols);
            return false;
        }
        if (s.size < 1) {
            error = fmt::format("enemy size {} is below 1", s.size);
            return false;
        }
    }
    return true;
}

std::optional<std::vector<LevelData>> LevelDataSO::ReadSheet(const std::vector<GSheetData>& sheets,
                                                             std::string& error) {
    auto rows = SheetCell::Rows(sheets, kLevelSheet, error);
    if (!rows) return std::nullopt;
    std::vector<LevelData> levels;
    // Row 0 is skipped, so row r becomes level r at index r - 1. A row without enemies still adds
    // a level, which keeps the numbers of the rows below it.
    for (size_t r = 1; r < rows->size(); ++r) {
        LevelData level;
        const std::vector<std::string>& cells = (*rows)[r].list;
        // A short row simply ends the enemy list, so the size is tested here instead of calling
        // SheetCell::Cell, which would report a fault. Cells after a gap are not read.
        for (size_t c = 1; c < cells.size() && !cells[c].empty(); ++c) {
            std::string cellError;
            auto spawner = SheetCell::ParseEnemy(cells[c], cellError);
            if (!spawner) {
                error = fmt::format("sheet 1 level {} column {}: {}", r, c, cellError);
                return std::nullopt;
            }
            level.spawnerDatas.push_back(*spawner);
        }
        std::string levelError;
        if (!CheckLevel(level, levelError)) {
            error = fmt::format("sheet 1 level {}: {}", r, levelError);
            return std::nullopt;
        }
        levels.push_back(std::move(level));
    }
    // Level 1 is looked up at the first set-up; an import without levels would leave none.
    if (levels.empty()) {
        error = "sheet 1 holds no level";
        return std::nullopt;
    }
    return levels;
}

bool LevelDataSO::ApplyData(const std::vector<GSheetData>& sheets) {
    std::string error;
    auto read = ReadSheet(sheets, error);
    FG_FAIL_IF_RETURN(!read, false, "level layouts kept as they were: {}", error);
    // Reached only with a complete list; a fault in the last row still leaves the old levels
    // whole.
    levelDatas = std::move(*read);
    return true;
}

}  // namespace fg
