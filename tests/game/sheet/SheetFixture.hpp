#pragma once
// A small design spreadsheet as the JSON export delivers it: four sheets of equal-length rows,
// with number cells and string cells mixed the way a real export mixes them.
#include <nlohmann/json.hpp>
#include <string>

namespace fg::test {

inline nlohmann::json SheetRow(std::initializer_list<nlohmann::json> cells, size_t width) {
    nlohmann::json row = nlohmann::json::array();
    for (const auto& c : cells) row.push_back(c);
    while (row.size() < width) row.push_back("");
    return row;
}

/// Sheet 0: prices in column 1 end after three rows (a number below the gap is not read), coin
/// rewards in column 5 after five, stats in columns 9 and 10 run for all twenty unit kinds.
/// Sheet 1: three levels, the first with the spaced enemy cell " 3, 2 ,1, 2 ".
/// Sheet 3: two skills at columns 1/2 and 6/7, three level rows with the cost cells "150",
/// " 2 ads" and "".
inline nlohmann::json SheetBody() {
    nlohmann::json economy = nlohmann::json::array();
    economy.push_back(SheetRow({"kind", "price", "", "", "", "reward", "", "", "", "atk", "hp"}, 11));
    for (int r = 1; r <= 20; ++r) {
        nlohmann::json price = "";
        if (r == 1) price = 100;
        if (r == 2) price = "115";
        if (r == 3) price = " 130.9 ";
        if (r == 5) price = 999;  // below the first empty price cell
        nlohmann::json reward = r <= 5 ? nlohmann::json(std::to_string(60 + 10 * r)) : nlohmann::json("");
        economy.push_back(SheetRow({r, price, "", "", "", reward, "", "", "", r * 10, std::to_string(r * 100)}, 11));
    }
    nlohmann::json levels = nlohmann::json::array();
    levels.push_back(SheetRow({"level", "enemy"}, 4));
    levels.push_back(SheetRow({1, " 3, 2 ,1, 2 ", "11,1,5,1", ""}, 4));
    levels.push_back(SheetRow({2, "1,1,1,1", "", "20,4,5,1"}, 4));  // the empty cell ends the list
    levels.push_back(SheetRow({3, "20,4,5,3,ignored", "1 , 1 , 2 , 1", "2,2,2,1"}, 4));
    nlohmann::json unused = nlohmann::json::array({SheetRow({"notes"}, 1)});
    nlohmann::json skills = nlohmann::json::array();
    skills.push_back(SheetRow({"", "CALL DOWN", "", "", "", "", "FREEZING FIELD", ""}, 8));
    skills.push_back(SheetRow({"level", "value", "cost", "", "", "", "value", "cost"}, 8));
    skills.push_back(SheetRow({0, 40, "150", "", "", "", "1.5", " 2 ads"}, 8));
    skills.push_back(SheetRow({1, "65.5", " 2 ads", "", "", "", 2, ""}, 8));
    skills.push_back(SheetRow({2, 90, "", "", "", "", "2.5", "400"}, 8));
    nlohmann::json body = nlohmann::json::array();
    for (const auto& sheet : {economy, levels, unused, skills}) body.push_back({{"GoogleSheetData", sheet}});
    return body;
}

}  // namespace fg::test
