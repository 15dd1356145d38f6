#pragma once
#include <nlohmann/json.hpp>

namespace fg {

/// One sheet of the design spreadsheet as fetched: a grid of cells (rows x columns).
struct GSheetData {
    nlohmann::json GoogleSheetData = nlohmann::json::array();
};

/// Reads {"GoogleSheetData": [[...], ...]}; throws nlohmann::json::exception on another shape.
void from_json(const nlohmann::json& j, GSheetData& s);

}  // namespace fg
