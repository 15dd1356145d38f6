#include "game/data/ConfigSO.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Check.hpp"
#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "game/data/SheetCell.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"data"};
}  // namespace

namespace {

constexpr size_t kEconomySheet = 0;
constexpr size_t kSkillSheet = 3;
constexpr size_t kPriceColumn = 1;
constexpr size_t kCoinRewardColumn = 5;
// Far above any price or reward of the design, and small enough that ten of them fit in an int.
constexpr int kMaxAmount = 100'000'000;
constexpr size_t kFirstSkillRow = 2;
constexpr size_t kSkillColumnStride = 5;

// One column of whole-number amounts from row 1 down to its first empty cell (or the last row).
// Amounts are prices and coin payments, which are never negative.
std::optional<std::vector<int>> ReadAmountColumn(const std::vector<RowData>& rows, size_t col, const char* what,
                                                 std::string& error) {
    std::vector<int> values;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::string* cell = SheetCell::Cell(rows, r, col, kEconomySheet, error);
        if (!cell) return std::nullopt;
        if (cell->empty()) break;
        auto value = SheetCell::ParseInt(*cell);
        if (!value) {
            error = fmt::format("sheet 0 row {}: {} \"{}\" is not a number", r, what,
                                JsonInput::ExcerptText(*cell));
            return std::nullopt;
        }
        if (*value < 0) {
            error = fmt::format("sheet 0 row {}: {} {} is negative", r, what, *value);
            return std::nullopt;
        }
        if (*value > kMaxAmount) {
            // The result screen multiplies a reward and the wallet adds it up: past this they would
            // overflow long before a player could spend them.
            FG_LOG_WARNING("sheet 0 row {}: {} {} is above {}; {} is used", r, what, *value, kMaxAmount, kMaxAmount);
            *value = kMaxAmount;
        }
        values.push_back(*value);
    }
    // Every level pays a reward and every purchase has a price: an empty list leaves nothing to read.
    if (values.empty()) {
        error = fmt::format("sheet 0 holds no {}", what);
        return std::nullopt;
    }
    return values;
}

}  // namespace

const SkillData* ConfigSO::GetSkillData(std::string_view name) const {
    for (const SkillData& s : skillDatas) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

SkillData* ConfigSO::GetSkillData(std::string_view name) {
    return const_cast<SkillData*>(static_cast<const ConfigSO*>(this)->GetSkillData(name));
}

bool ConfigSO::ApplyData(const std::vector<GSheetData>& sheets) {
    std::string error;
    // A list is only assigned once it has been read to its end, so none is ever left half-read;
    // what was read before a fault is good data and stays.
    auto fail = [&error] {
        FG_LOG_ERROR("game config: {}; this list and the ones after it are kept as they were", error);
        return false;
    };
    auto economy = SheetCell::Rows(sheets, kEconomySheet, error);
    if (!economy) return fail();
    auto rewards = ReadAmountColumn(*economy, kCoinRewardColumn, "coin reward", error);
    if (!rewards) return fail();
    coinRewards = std::move(*rewards);
    auto read = ReadAmountColumn(*economy, kPriceColumn, "price", error);
    if (!read) return fail();
    prices = std::move(*read);

    auto skills = SheetCell::Rows(sheets, kSkillSheet, error);
    if (!skills) return fail();
    // The skill screen and the skills read the value at the saved level, from level 0 on.
    if (!skillDatas.empty() && skills->size() <= kFirstSkillRow) {
        error = "sheet 3 holds no skill level rows";
        return fail();
    }
    // Skills are matched by their position in the sheet, not by name.
    for (size_t i = 0; i < skillDatas.size(); ++i) {
        std::vector<float> values;
        std::vector<SkillData::SkillUpgradeCost> costs;
        const size_t valueCol = 1 + kSkillColumnStride * i;
        const size_t costCol = 2 + kSkillColumnStride * i;
        for (size_t r = kFirstSkillRow; r < skills->size(); ++r) {
            // The cost is read before the value of its row.
            const std::string* costCell = SheetCell::Cell(*skills, r, costCol, kSkillSheet, error);
            if (!costCell) return fail();
            std::string cellError;
            auto cost = SheetCell::ParseCost(*costCell, cellError);
            if (!cost) {
                error = fmt::format("sheet 3 row {} skill {}: {}", r, i, cellError);
                return fail();
            }
            costs.push_back(*cost);
            const std::string* valueCell = SheetCell::Cell(*skills, r, valueCol, kSkillSheet, error);
            if (!valueCell) return fail();
            auto value = SheetCell::ParseNumber(*valueCell);
            if (!value) {
                error = fmt::format("sheet 3 row {} skill {}: value \"{}\" is not a number", r, i,
                                    JsonInput::ExcerptText(*valueCell));
                return fail();
            }
            values.push_back(static_cast<float>(*value));
        }
        skillDatas[i].cost = std::move(costs);
        skillDatas[i].value = std::move(values);
    }
    return true;
}

}  // namespace fg
