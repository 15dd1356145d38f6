/*
 * Takes over the fetched grid after checking only that it is an array; rows and cells are checked
 * when a sheet is read.
 */
#include "game/data/GSheetData.hpp"

namespace fg {

void from_json(const nlohmann::json& j, GSheetData& s) {
    const nlohmann::json& grid = j.at("GoogleSheetData");
    if (!grid.is_array()) {
        throw nlohmann::json::type_error::create(302, "\"GoogleSheetData\" is not an array of rows", &j);
    }
    // Assigned last, so a throw above leaves the target unchanged.
    s.GoogleSheetData = grid;
}

}  // namespace fg
