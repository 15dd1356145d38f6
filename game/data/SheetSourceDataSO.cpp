/*
 * Converts the settings to and from JSON; a missing title reads as empty, while a missing
 * urlLevelDatas throws.
 */
#include "game/data/SheetSourceDataSO.hpp"

#include <nlohmann/json.hpp>

namespace fg {

void to_json(nlohmann::json& j, const SheetSourceDataSO& s) {
    j = {{"title", s.title}, {"urlLevelDatas", s.urlLevelDatas}};
}

void from_json(const nlohmann::json& j, SheetSourceDataSO& s) {
    s.title = j.value("title", std::string());
    j.at("urlLevelDatas").get_to(s.urlLevelDatas);
}

}  // namespace fg
