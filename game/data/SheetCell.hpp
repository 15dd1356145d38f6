#pragma once
// Reading the texts of spreadsheet cells. Cells come in as the texts of the sheet conversion, so a
// number cell and a string cell holding the same digits read alike. Numbers use the C locale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/RowData.hpp"
#include "game/data/GSheetData.hpp"
#include "game/data/SkillData.hpp"
#include "game/data/SpawnerData.hpp"

namespace fg {

class SheetCell {
public:
    /// The text without leading and trailing white space.
    static std::string_view Trim(std::string_view text);
    /// A decimal number with white space around it allowed; none for anything else.
    static std::optional<double> ParseNumber(std::string_view text);
    /// A decimal number truncated toward zero; none when it is no number or out of int range.
    static std::optional<int> ParseInt(std::string_view text);
    /// A whole number (no fraction) with white space around it allowed.
    static std::optional<int> ParseWholeNumber(std::string_view text);

    /// An enemy cell "a, b, c, d": unit kind a - 1, row b - 1, column c - 1, size d; further parts
    /// are ignored. The values are not range-checked here.
    static std::optional<SpawnerData> ParseEnemy(std::string_view text, std::string& error);
    /// A skill cost cell: a whole number is that many coins; otherwise the first space-separated
    /// part is the number of ads; an empty cell is 0 ads. A negative amount is refused.
    static std::optional<SkillData::SkillUpgradeCost> ParseCost(std::string_view text, std::string& error);

    /// Sheet `index` turned into rows of cell texts; none (with `error`) when the sheet is missing
    /// or the conversion refuses it (a null cell, rows that are not arrays).
    static std::optional<std::vector<RowData>> Rows(const std::vector<GSheetData>& sheets, size_t index,
                                                    std::string& error);
    /// The text of one cell; null (with `error`) when the row has no such column.
    static const std::string* Cell(const std::vector<RowData>& rows, size_t row, size_t col, int sheet,
                                   std::string& error);
};

}  // namespace fg
