/*
 * Turns the text of spreadsheet cells into numbers, enemies and skill costs for the design data
 * importers. An importer first gets a sheet's rows from Rows, picks cells with Cell, then hands
 * their text to a parser. Faults come back as an empty optional or a null pointer, and the
 * functions that take an error string also fill in the reason, so the importer decides what to
 * keep.
 */
#include "game/data/SheetCell.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/core/TypeAttack.hpp"

namespace fg {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// The result is a view into the caller's text and is valid only as long as that text.
std::string_view SheetCell::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<double> SheetCell::ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, which a sheet may well show.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Checking the first character keeps out words that from_chars would accept as numbers, such
    // as "inf" and "nan".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' ||
                          text.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // The whole text must be used up, so "12%" and "1,000" are refused while "1e3" gives 1000. The
    // finite check catches "-inf", which passes the first-character test.
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> SheetCell::ParseInt(std::string_view text) {
    auto number = ParseNumber(text);
    if (!number) return std::nullopt;
    // Truncation goes toward zero: "7.9" gives 7 and "-7.9" gives -7.
    double truncated = std::trunc(*number);
    // The range is tested while the value is still a double, because casting one that does not fit
    // an int is undefined behaviour.
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(truncated);
}

// Stricter than ParseInt: "3.0" fails because parsing stops at the point. A number too large for
// an int fails as well.
std::optional<int> SheetCell::ParseWholeNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// Reads "unit,row,column,size". For example, "1,2,5,3" becomes id 0, yCoord 1, xCoord 4 and size
// 3. Only the unit is range-checked here; LevelDataSO::CheckLevel tests the cell and the size.
std::optional<SpawnerData> SheetCell::ParseEnemy(std::string_view text, std::string& error) {
    std::string_view rest = Trim(text);
    std::vector<std::string_view> parts;
    // Stops after four parts, so text behind a fourth comma is ignored. Spaces around a part are
    // trimmed when it is parsed.
    while (parts.size() < 4) {
        size_t comma = rest.find(',');
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (parts.size() < 4) {
        error = fmt::format("enemy cell \"{}\" has {} parts, needs four", JsonInput::ExcerptText(text),
                            parts.size());
        return std::nullopt;
    }
    int values[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        auto number = ParseWholeNumber(parts[i]);
        // The smallest int has no predecessor; no real cell holds it.
        if (!number || *number == std::numeric_limits<int>::min()) {
            error = fmt::format("enemy cell \"{}\": part {} is not a whole number",
                                JsonInput::ExcerptText(text), i + 1);
            return std::nullopt;
        }
        values[i] = *number;
    }
    // The sheet counts units from 1: the message says the cell's own number, not the id it becomes.
    if (values[0] < 1 || values[0] > kUnitKindCount) {
        error = fmt::format("enemy cell \"{}\": unit {} is not one of the units 1..{}", JsonInput::ExcerptText(text),
                            values[0], kUnitKindCount);
        return std::nullopt;
    }
    SpawnerData spawner;
    spawner.id = values[0] - 1;
    spawner.yCoord = values[1] - 1;
    spawner.xCoord = values[2] - 1;
    spawner.size = values[3];
    return spawner;
}

std::optional<SkillData::SkillUpgradeCost> SheetCell::ParseCost(std::string_view text, std::string& error) {
    SkillData::SkillUpgradeCost cost;
    // An empty cell is a valid cost of zero ads, but one holding only spaces is an error.
    if (text.empty()) {
        cost.type = SkillUpgradeCostType::ads;
        cost.num = 0;
        return cost;
    }
    // A bare whole number means coins: "250" costs 250 coins.
    if (auto coins = ParseWholeNumber(text)) {
        cost.type = SkillUpgradeCostType::coin;
        cost.num = *coins;
    } else {
        std::string_view trimmed = Trim(text);
        // Otherwise the number before the first space counts ads, so "3 ads" gives 3. The text
        // after the space is not examined.
        auto ads = ParseWholeNumber(trimmed.substr(0, trimmed.find(' ')));
        if (!ads) {
            error = fmt::format("skill cost cell \"{}\" is neither coins nor a number of ads",
                                JsonInput::ExcerptText(text));
            return std::nullopt;
        }
        cost.type = SkillUpgradeCostType::ads;
        cost.num = *ads;
    }
    // Covers both kinds of cost, since the whole-number parser accepts a minus sign.
    if (cost.num < 0) {
        error = fmt::format("skill cost cell \"{}\" is negative", JsonInput::ExcerptText(text));
        return std::nullopt;
    }
    return cost;
}

std::optional<std::vector<RowData>> SheetCell::Rows(const std::vector<GSheetData>& sheets, size_t index,
                                                    std::string& error) {
    if (index >= sheets.size()) {
        error = fmt::format("the spreadsheet has {} sheets, sheet {} is missing", sheets.size(), index);
        return std::nullopt;
    }
    // SetUp gives no reason when it fails, so the message is made here.
    auto rows = GameUtility::SetUp(sheets[index].GoogleSheetData);
    if (!rows) error = fmt::format("sheet {} cannot be read as rows of cells", index);
    return rows;
}

const std::string* SheetCell::Cell(const std::vector<RowData>& rows, size_t row, size_t col, int sheet,
                                   std::string& error) {
    if (row >= rows.size() || col >= rows[row].list.size()) {
        error = fmt::format("sheet {} row {} has no column {}", sheet, row, col);
        return nullptr;
    }
    // Points into the caller's rows, so it must not outlive them or be used after they change. An
    // empty cell still gives a valid pointer; null means the row or column does not exist.
    return &rows[row].list[col];
}

}  // namespace fg
