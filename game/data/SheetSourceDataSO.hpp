#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace fg {

/// Where the design spreadsheet's JSON export is fetched from.
struct SheetSourceDataSO {
    /// A label for designers; not read.
    std::string title;
    std::string urlLevelDatas;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SheetSourceDataSO, title, urlLevelDatas)

}  // namespace fg
