#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace fg {

/// Where the design spreadsheet's JSON export is fetched from.
struct SheetSourceDataSO {
    /// A label for designers; not read.
    std::string title;
    std::string urlLevelDatas;
};

void to_json(nlohmann::json& j, const SheetSourceDataSO& s);
void from_json(const nlohmann::json& j, SheetSourceDataSO& s);

}  // namespace fg
