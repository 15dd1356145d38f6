#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace fg {

/// The sheet data manager's designer settings: where the design spreadsheet's JSON export is
/// fetched from, and whether the frame-rate counter is drawn.
struct SheetSourceDataSO {
    /// A label for designers; not read.
    std::string title;
    std::string urlLevelDatas;
    /// Draws the frame-rate counter (test builds); off in the shipped data.
    bool isTest = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SheetSourceDataSO, title, urlLevelDatas, isTest)

}  // namespace fg
